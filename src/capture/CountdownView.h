// The countdown badge's content: the seconds left in large digits over a hint line. A click
// anywhere on it cancels.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CountdownView : public QWidget {
    Q_OBJECT
public:
    explicit CountdownView(QWidget* parent = nullptr);

    // The badge's rounded rectangle, this far inside the view.
    static constexpr qreal cornerRadius = 16;
    static constexpr qreal inset = 2;

    [[nodiscard]] static QString defaultHint();

    void setRemaining(int seconds);
    [[nodiscard]] int remaining() const { return remaining_; }
    void setHint(const QString& hint);
    [[nodiscard]] QString hint() const { return hint_; }

    std::function<void()> onCancel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int remaining_ = 3;
    QString hint_;
};
