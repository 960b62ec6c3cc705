// The HUD messages: one transient message that hides itself, and one progress message that
// stays until its owner hides it. A new message of either kind replaces the old one of the same
// kind at once; the two kinds are independent. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <functional>
#include <optional>

class ToastPanel;

struct ToastTiming {
    std::chrono::milliseconds fadeIn{120};
    // From the show to the start of the fade-out.
    std::chrono::milliseconds hideAfter{1600};
    std::chrono::milliseconds fadeOut{200};
};

class ToastPresenter : public QObject {
    Q_OBJECT
public:
    // fades: whether opacity takes effect (a compositor runs); without, panels show and hide
    // at once. allGone: called each time the last message on screen has gone, by its time or
    // by its owner, and no other replaced it: the job that showed it has left no trace.
    ToastPresenter(ToastTiming timing, bool fades, std::function<void()> allGone = {});
    ~ToastPresenter() override;

    // Created on first use: the usual timing, fading while a compositor runs (also one that
    // starts or stops later).
    static ToastPresenter& shared();

    // A compositor started or stopped: messages on screen are drawn again in the new way, in
    // place and with their time left unchanged.
    void setFades(bool fades);

    // hideAfter: how long the message stays before it fades; the usual time when not given.
    void showToast(const QString& message, const std::optional<QRectF>& anchor = std::nullopt,
                   std::optional<std::chrono::milliseconds> hideAfter = std::nullopt);

    // The same for a message the user must not miss (a problem found on the way): when
    // another message replaces it before its time is up, it shows again once that one's time
    // is up; while an ordinary message is on screen, it waits for that one's time to be up.
    void showLastingToast(const QString& message,
                          const std::optional<QRectF>& anchor = std::nullopt);

    // Replaces any progress message; the token identifies this one for hideProgressToast.
    [[nodiscard]] QUuid showProgressToast(const QString& message,
                                          const std::optional<QRectF>& anchor = std::nullopt);

    // With a token, hides the progress message only if it is still the one that token names,
    // so the late end of an old operation never removes a newer message. Without, hides any.
    void hideProgressToast(const std::optional<QUuid>& token = std::nullopt);

    // The panel of the last transient message (hidden once its time is up, kept until the next
    // message replaces it) and of the progress message on screen.
    [[nodiscard]] ToastPanel* currentToast() const;
    [[nodiscard]] ToastPanel* progressPanel() const;

private:
    void hideCurrentToast();
    void redraw(QPointer<ToastPanel>& panel);
    // A panel made to be shown, its going watched.
    ToastPanel* newPanel(const QString& message, bool withSpinner,
                         const std::optional<QRectF>& anchor);
    void noticeIfAllGone();

    ToastTiming timing_;
    bool fades_;
    std::function<void()> allGone_;
    QPointer<ToastPanel> currentToast_;
    QTimer pendingHide_;
    // The lasting message on screen, and one replaced before its time, to show again.
    struct Lasting {
        QString message;
        std::optional<QRectF> anchor;
    };
    std::optional<Lasting> currentLasting_;
    std::optional<Lasting> replacedLasting_;
    QPointer<ToastPanel> progressPanel_;
    std::optional<QUuid> progressToken_;
};
