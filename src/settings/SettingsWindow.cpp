/*
 * Builds a two-pane window in which the current sidebar row decides the page on the right. A
 * click, a call to setPage and a posted page request all end in setPage, which goes through the
 * row change so that highlight and page agree, then drops the old page widget and makes a new one.
 * page_ and hotkeySection_ outlive the page widgets and feed the next one made. A label above the
 * page shows failed settings writes, fed by an observer that lasts from the constructor to the
 * destructor.
 */
#include "settings/SettingsWindow.h"

#include "app/AppSettings.h"
#include "app/GlobalHotKeys.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "settings/AboutSettingsView.h"
#include "settings/CaptureToolbarSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/HotkeysSettingsView.h"
#include "settings/RecordingSettingsView.h"
#include "settings/SaveSettingsView.h"
#include "settings/SettingsForm.h"
#include "settings/SponsorSettingsView.h"
#include "settings/TranslationSettingsView.h"
#include "settings/WheelScrollsPage.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

// Theme icon names, used when the services bring no pageIcon function. The switch has no default,
// so a compiler that warns about unhandled enumerators can point out a page added without a name;
// the empty name at the end stands for a value outside the enum.
QString iconName(SettingsPage page) {
    switch (page) {
    case SettingsPage::general:
        return QStringLiteral("preferences-system");
    case SettingsPage::captureToolbar:
        return QStringLiteral("view-list-icons");
    case SettingsPage::save:
        return QStringLiteral("document-save");
    case SettingsPage::hotkeys:
        return QStringLiteral("preferences-desktop-keyboard");
    case SettingsPage::translation:
        return QStringLiteral("preferences-desktop-locale");
    case SettingsPage::recording:
        return QStringLiteral("media-record");
    case SettingsPage::sponsor:
        return QStringLiteral("emblem-favorite");
    case SettingsPage::about:
        return QStringLiteral("help-about");
    }
    return {};
}

// The order of the sidebar rows. A row is turned into a page by its index here, but a page into a
// row by its enum value, so the two agree only while the pages are listed by value, starting at 0
// and without gaps.
constexpr auto allPages = allCases<SettingsPage>();

// The window manager's title bar and borders, unknown until the window is shown.
constexpr QMargins frameAllowance(8, 40, 8, 8);
// Below this the sidebar and a page's controls no longer fit side by side.
constexpr QSize smallestSize(420, 300);

} // namespace

QString SettingsWindow::pageTitle(SettingsPage page) {
    switch (page) {
    case SettingsPage::general:
        return tr("通用");
    case SettingsPage::captureToolbar:
        return tr("工具条");
    case SettingsPage::save:
        return tr("保存");
    case SettingsPage::hotkeys:
        return tr("快捷键");
    case SettingsPage::translation:
        return tr("翻译");
    case SettingsPage::recording:
        return tr("录制");
    case SettingsPage::sponsor:
        return tr("赞助");
    case SettingsPage::about:
        return tr("关于");
    }
    return {};
}

SettingsWindow::SettingsWindow(SettingsServices& services, SettingsPage page, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , services_(services)
    , page_(page)
    , sidebar_(new QListWidget(this))
    , detail_(new QVBoxLayout)
    , writeError_(new QLabel(this)) {
    setWindowTitle(tr("设置"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize fitted = screen ? fittedSize(screen->availableGeometry().size())
                                : QSize(contentWidth, contentHeight);
    // The minimum gives way on a very small screen: a free area of 328 by 240 fits a window of 312
    // by 192, and a fixed minimum of 420 by 300 would push the window back over the edge.
    setMinimumSize(smallestSize.boundedTo(fitted));
    setMaximumSize(contentWidth, contentHeight);
    resize(fitted);

    sidebar_->setFixedWidth(sidebarWidth);
    sidebar_->setFrameShape(QFrame::NoFrame);
    sidebar_->setIconSize(QSize(16, 16));
    sidebar_->setSpacing(3);
    for (const SettingsPage entry : allPages) {
        const QColor ink = sidebar_->palette().color(QPalette::Text);
        auto* row = new QListWidgetItem(services_.pageIcon ? services_.pageIcon(entry, ink)
                                                           : QIcon::fromTheme(iconName(entry)),
                                        pageTitle(entry));
        row->setData(Qt::UserRole, static_cast<int>(entry));
        sidebar_->addItem(row);
    }
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidebar_);
    row->addWidget(divider);
    detail_->setContentsMargins(0, 0, 0, 0);
    row->addLayout(detail_, 1);

    // Every page writes its changes at once; a write that fails (a read-only folder, a full
    // disk) must not look like a change made.
    writeError_->setTextFormat(Qt::PlainText);
    writeError_->setWordWrap(true);
    writeError_->setContentsMargins(16, 8, 16, 8);
    SettingsForm::setTextColour(*writeError_, SettingsForm::failureColour);
    detail_->addWidget(writeError_);
    UserDefaults& defaults = services_.settings.defaults();
    // Read once before observing, so a failure that already stands when the window opens is shown
    // too.
    showWriteOutcome(defaults.lastError());
    writeObserver_ =
        defaults.observeWrites([this](const QString& error) { showWriteOutcome(error); });

    // The index is -1 when the list has no current row; the page shown then stays.
    connect(sidebar_, &QListWidget::currentRowChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(allPages.size()))
            setPage(allPages[static_cast<std::size_t>(index)]);
    });
    services_.notifications.observe(QString::fromLatin1(Notifications::settingsPageRequested), this,
                                    [this](const QVariant& object) {
                                        // Qt also converts plain integers to an enum, so
                                        // canConvert alone would let a number through; the exact
                                        // type is required as well, and other payloads are
                                        // ignored.
                                        if (object.canConvert<SettingsPage>() &&
                                            object.metaType() ==
                                                QMetaType::fromType<SettingsPage>())
                                            setPage(object.value<SettingsPage>());
                                    });
    // The page must exist before the row is set. Setting the row calls setPage through the
    // connection above, which returns at once because page_ already has its widget; in the
    // opposite order setPage would make one page and this line a second.
    pageView_ = makePageView();
    detail_->addWidget(pageView_);
    sidebar_->setCurrentRow(static_cast<int>(page_));
    // A hot key lost in a keyboard change may be free again by now: the window opening is when
    // the user looks for it, whichever page comes first.
    if (services_.globalHotKeys)
        services_.globalHotKeys->retryRefused();
}

// The margins take 16 from the width and 48 from the height. A free area of 800 by 600 leaves 784
// by 552, so the window becomes 720 by 552. The lower bound of 1 by 1 keeps a tiny or empty area
// from giving a zero or negative size.
QSize SettingsWindow::fittedSize(QSize available) {
    const QSize room = available.shrunkBy(frameAllowance).expandedTo(QSize(1, 1));
    return QSize(contentWidth, contentHeight).boundedTo(room);
}

// The observer's lambda holds this window's pointer, so it has to be withdrawn before the window
// is gone. services_ is a reference: the services and their store must outlive the window.
SettingsWindow::~SettingsWindow() {
    services_.settings.defaults().stopObservingWrites(writeObserver_);
}

// An empty error means the last write succeeded. The label then gets a text without a reason, but
// stays hidden.
void SettingsWindow::showWriteOutcome(const QString& error) {
    writeError_->setText(tr("设置未能保存：%1").arg(error));
    writeError_->setVisible(!error.isEmpty());
}

// Works in two passes when the row differs: asked for the save page while the general page is
// shown, the first pass only moves the row, and the nested call, finding the row in place, swaps
// the page. Asking for the page already shown keeps its widget and whatever state it holds.
void SettingsWindow::setPage(SettingsPage page) {
    if (sidebar_->currentRow() != static_cast<int>(page)) {
        // The row change calls back here with the same page.
        sidebar_->setCurrentRow(static_cast<int>(page));
        return;
    }
    if (page == page_ && pageView_)
        return;
    page_ = page;
    if (pageView_) {
        detail_->removeWidget(pageView_);
        // The old page may be the caller: the recording page's link reaches this point through
        // openRecordingHotkeys. Deleting it directly would destroy an object whose handler is
        // still running, so it goes later and is hidden until then.
        pageView_->deleteLater();
        pageView_->hide();
    }
    pageView_ = makePageView();
    detail_->addWidget(pageView_);
}

// The section is set first because newPageView reads it while making the page. If the hot-keys
// page is already open, its sidebar row stays selected and only page_ is altered, which gets
// setPage past both of its early returns.
void SettingsWindow::openRecordingHotkeys() {
    hotkeySection_ = HotKeySection::recording;
    if (page_ == SettingsPage::hotkeys) {
        page_ = SettingsPage::general; // forces the page to be made anew on its new section
    }
    setPage(SettingsPage::hotkeys);
}

// The one place pages come from, so a page added to newPageView gets the wheel handling without
// further work.
QWidget* SettingsWindow::makePageView() {
    QWidget* view = newPageView();
    letWheelScrollPage(*view);
    return view;
}

// Reads page_ and hotkeySection_, so both must be up to date before the call. The window is the
// parent and owner of the result, which is never null: a value outside the enum gives the general
// page.
QWidget* SettingsWindow::newPageView() {
    switch (page_) {
    case SettingsPage::general:
        return new GeneralSettingsView(services_, this);
    case SettingsPage::captureToolbar:
        return new CaptureToolbarSettingsView(services_.settings, this);
    case SettingsPage::save:
        return new SaveSettingsView(services_, this);
    case SettingsPage::hotkeys: {
        auto* view = new HotkeysSettingsView(services_, hotkeySection_, this);
        // The page reports each section change back, so that the next hot-keys page opens on the
        // section last used.
        connect(view, &HotkeysSettingsView::sectionChanged, this,
                [this](HotKeySection section) { hotkeySection_ = section; });
        return view;
    }
    case SettingsPage::translation:
        return new TranslationSettingsView(services_, this);
    case SettingsPage::recording:
        return new RecordingSettingsView(
            services_, [this] { openRecordingHotkeys(); }, this);
    case SettingsPage::sponsor:
        return new SponsorSettingsView(this);
    case SettingsPage::about:
        return new AboutSettingsView(services_.openUrl, this);
    }
    return new GeneralSettingsView(services_, this);
}
