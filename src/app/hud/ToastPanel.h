// The borderless, click-through panel of one HUD message: a dark rounded background with a
// soft shadow, an optional spinner and a short white label. It never takes focus or input and
// stays above every other window of the program.
#pragma once

#include <QPropertyAnimation>
#include <QRectF>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;

class ToastPanel : public QWidget {
    Q_OBJECT
public:
    // Builds the panel and places it near the anchor or the pointer; not yet shown.
    // translucent: a compositor blends the background, the shadow around it and the fades;
    // without one the panel is opaque, without a shadow, its corners cut by a mask.
    ToastPanel(const QString& message, bool withSpinner, const std::optional<QRectF>& anchor,
               bool translucent);

    [[nodiscard]] QString message() const;
    [[nodiscard]] bool hasSpinner() const { return withSpinner_; }
    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    // The dark panel itself in global coordinates; the window is larger by the shadow.
    [[nodiscard]] QRect bodyGeometry() const;
    void moveBodyTo(QPoint topLeft);

    // Shows the panel without activating it; a duration of 0 shows it at full opacity at once.
    void fadeIn(std::chrono::milliseconds duration);
    // Fades out, then hides; a duration of 0 hides at once.
    void fadeOut(std::chrono::milliseconds duration);
    // Hides at once, ending any fade.
    void dismiss();

Q_SIGNALS:
    // The panel went off the screen, faded out or at once.
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void runFade(qreal to, std::chrono::milliseconds duration);

    [[nodiscard]] int shadowMargin() const;
    [[nodiscard]] QRect bodyRect() const;

    QLabel* label_ = nullptr;
    bool withSpinner_ = false;
    bool translucent_ = false;
    QPropertyAnimation fade_;
};
