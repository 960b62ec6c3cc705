// The guidance shown when the desktop refuses screenshots (an X11 session never does): a small
// floating card that says how to let Vistrel read the screen, checks again on request and,
// where the desktop has a settings page for it, opens that page. One card at a time.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>

class QPushButton;
class QWidget;

class ScreenPermissionOverlayController : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<bool()> hasAccess;
        // Opens the desktop's settings page for screen capture; unset where there is none,
        // and the card then offers no such button.
        std::function<void()> openSettings;
        std::function<void(const QString& message)> showToast;
    };

    explicit ScreenPermissionOverlayController(Services services, QObject* parent = nullptr);
    ~ScreenPermissionOverlayController() override;

    static ScreenPermissionOverlayController& shared();

    // Opens the card, or brings the open one to the front with its status line unchanged.
    void show();
    void openSettingsTapped();
    void recheckTapped();
    void closeTapped();

    [[nodiscard]] QWidget* panel() const { return panel_; }
    [[nodiscard]] QLabel* statusLabel() const { return statusLabel_; }

private:
    void build();

    Services services_;
    QPointer<QWidget> panel_;
    QPointer<QLabel> statusLabel_;
};
