// One payment QR code with its caption: the code drawn sharp (no smoothing) on a white margin.
// The page makes one only for a code it has: a square nobody can scan is never shown.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

class SponsorQrCode : public QWidget {
    Q_OBJECT
public:
    static constexpr int codeSize = 148;
    static constexpr int margin = 8;
    static constexpr int outerSize = codeSize + 2 * margin;

    explicit SponsorQrCode(QImage image, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class SponsorQrItem : public QWidget {
    Q_OBJECT
public:
    SponsorQrItem(const QImage& image, const QString& caption, QWidget* parent = nullptr);

    [[nodiscard]] SponsorQrCode* code() const { return code_; }
    [[nodiscard]] QLabel* captionLabel() const { return caption_; }

private:
    SponsorQrCode* code_;
    QLabel* caption_;
};
