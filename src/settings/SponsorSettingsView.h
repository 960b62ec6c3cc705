// The sponsor page: tipping is voluntary and unlocks nothing. It shows the payment QR codes
// the resources hold (every Linux build is the directly distributed edition, which sells
// nothing in the program itself), none when the build has none.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class SponsorQrItem;

class SponsorSettingsView : public QWidget {
    Q_OBJECT
public:
    // A resource image by its name without extension; a null image when there is none.
    using ImageSource = std::function<QImage(const QString& name)>;

    explicit SponsorSettingsView(QWidget* parent = nullptr, ImageSource images = &resourceImage);

    // The QR codes that could be read ("支付宝", then "微信支付").
    [[nodiscard]] const QList<SponsorQrItem*>& qrItems() const { return qrItems_; }

    // The PNG of that name among the program's resources (":/sponsor/<name>.png").
    [[nodiscard]] static QImage resourceImage(const QString& name);

private:
    void buildQrSection(QWidget* content, QVBoxLayout& page, const ImageSource& images);

    QList<SponsorQrItem*> qrItems_;
};
