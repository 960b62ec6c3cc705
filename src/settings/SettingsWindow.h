// The settings window: a sidebar of the eight pages and the selected page beside it. Each page
// is made afresh whenever it is selected; the hot-key section survives page switches while the
// window is open.
#pragma once

#include "app/HotKeyAction.h"
#include "app/SettingsPage.h"
#include "settings/SettingsServices.h"

#include <QMetaType>
#include <QWidget>

class QLabel;
class QListWidget;
class QVBoxLayout;

Q_DECLARE_METATYPE(SettingsPage)

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int contentWidth = 720;
    static constexpr int contentHeight = 620;
    static constexpr int sidebarWidth = 172;

    // The window's size on a screen whose free area (without panels) is this big: its usual
    // size, made smaller where the screen is smaller (a scaled screen, a small laptop), leaving
    // room for the title bar, so that title bar and bottom are reachable. Pages scroll.
    [[nodiscard]] static QSize fittedSize(QSize available);

    SettingsWindow(SettingsServices& services, SettingsPage page, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    [[nodiscard]] SettingsPage page() const { return page_; }
    void setPage(SettingsPage page);
    [[nodiscard]] HotKeySection hotkeySection() const { return hotkeySection_; }
    // The page widget shown now.
    [[nodiscard]] QWidget* pageView() const { return pageView_; }
    [[nodiscard]] QListWidget* sidebar() const { return sidebar_; }
    // Above every page: shown while the settings cannot be written, with the store's reason.
    [[nodiscard]] QLabel* writeError() const { return writeError_; }

    // The hot-keys page on its recording section (the recording page links here).
    void openRecordingHotkeys();

    [[nodiscard]] static QString pageTitle(SettingsPage page);

private:
    [[nodiscard]] QWidget* makePageView();
    [[nodiscard]] QWidget* newPageView();
    void showWriteOutcome(const QString& error);

    SettingsServices& services_;
    SettingsPage page_;
    HotKeySection hotkeySection_ = HotKeySection::screenshot;
    QListWidget* sidebar_;
    QVBoxLayout* detail_;
    QWidget* pageView_ = nullptr;
    QLabel* writeError_;
    int writeObserver_ = 0;
};
