/*
 * Builds the general preferences page as four sections stacked in one scrolling column, with a
 * hidden error line under them. Plain preferences are bound to the settings store by the shared
 * control makers. The login item and the language have their own handlers, because those changes
 * can fail or need a restart. Lowering the history or pin limit trims what is kept, but not before
 * editing of the number box has settled. The services object is held by reference and has to
 * outlive the page and its controls.
 */
#include "settings/GeneralSettingsView.h"

#include "app/AppSettings.h"
#include "app/LaunchAtLogin.h"
#include "app/WarningAlert.h"
#include "capture/CaptureHistoryStore.h"
#include "capture/ScreenCaptureService.h"
#include "settings/PreferenceControls.h"
#include "settings/SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace SettingsForm;

namespace {

// Each language is named in itself and left untranslated, so that a reader who cannot follow the
// current interface still finds their own. Only the "follow the system" entry is translated,
// through QCoreApplication because a free function has no tr().
QString languageName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system:
        return QCoreApplication::translate("GeneralSettingsView", "跟随系统");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("简体中文");
    case AppLanguage::traditionalChinese:
        return QStringLiteral("繁體中文");
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::japanese:
        return QStringLiteral("日本語");
    case AppLanguage::german:
        return QStringLiteral("Deutsch");
    case AppLanguage::french:
        return QStringLiteral("Français");
    case AppLanguage::spanish:
        return QStringLiteral("Español");
    }
    // Reached only by a value outside the enumerators, which then shows as an empty entry.
    return {};
}

} // namespace

GeneralSettingsView::GeneralSettingsView(SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , services_(services) {
    QVBoxLayout* page = makeScrollingPage(*this);
    buildGeneralSection(*page);
    buildHistorySection(*page);
    buildPinSection(*page);
    buildPermissionSection(*page);
    // Made after the sections, although changeLaunchAtLogin uses it: the handlers run on later
    // user input, so the label exists by then.
    error_ = caption(QString(), page->parentWidget());
    setTextColour(*error_, failureColour);
    error_->hide();
    page->addWidget(error_);
    page->addStretch();
}

void GeneralSettingsView::buildGeneralSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("通用"), parent);
    launchAtLogin_ = new QCheckBox(tr("开机启动"), parent);
    // Set before the signal is connected; otherwise opening the page with the login item on would
    // count as a request to enable it.
    launchAtLogin_->setChecked(services_.loginItem.isEnabled());
    section->addWidget(launchAtLogin_);
    connect(launchAtLogin_, &QCheckBox::toggled, this, &GeneralSettingsView::changeLaunchAtLogin);

    language_ = new QComboBox(parent);
    for (const AppLanguage language : allCases<AppLanguage>())
        language_->addItem(languageName(language), toRaw(language));
    // Uses the enumerator's number as the row, and changeLanguage casts the row back. This holds
    // only while allCases lists the languages in numeric order from 0; a gap or another order
    // would select and store the wrong language.
    language_->setCurrentIndex(static_cast<int>(services_.settings.appLanguage()));
    addLabelledRow(*section, tr("语言"), language_);
    // Unlike currentIndexChanged, activated fires for a choice by the user only, so selecting a
    // row from code never brings up the restart alert.
    connect(language_, &QComboBox::activated, this, &GeneralSettingsView::changeLanguage);

    UserDefaults& defaults = services_.settings.defaults();
    primarySaveAction_ =
        makeChoicePicker(defaults, QLatin1StringView(SettingKeys::primarySaveAction.name),
                         toRaw(SettingKeys::primarySaveAction.fallback),
                         {{QStringLiteral("clipboard"), tr("保存到剪贴板")},
                          {QStringLiteral("local"), tr("保存到本地")}},
                         parent);
    addLabelledRow(*section, tr("回车键默认动作"), primarySaveAction_);
    // The first string of each pair is what gets stored and the second is only its label. Renaming
    // a raw value would leave pickers with that stored choice without a selection.
    doubleClickAction_ =
        makeChoicePicker(defaults, QLatin1StringView(SettingKeys::doubleClickAction.name),
                         toRaw(SettingKeys::doubleClickAction.fallback),
                         {{QStringLiteral("clipboard"), tr("保存到剪贴板")},
                          {QStringLiteral("saveFile"), tr("保存到文件")},
                          {QStringLiteral("clipboardAndFile"), tr("保存到剪贴板与文件")},
                          {QStringLiteral("ocr"), tr("识别文字")},
                          {QStringLiteral("translate"), tr("识别并翻译")},
                          {QStringLiteral("none"), tr("无操作")}},
                         parent);
    addLabelledRow(*section, tr("双击动作"), doubleClickAction_);
    section->addWidget(makeBoolSwitch(services_.settings, SettingKeys::playCaptureSound,
                                      tr("截图完成时播放声音"), parent));
}

void GeneralSettingsView::buildHistorySection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("最近截图"), parent);
    historyLimit_ = makeIntStepper(services_.settings, SettingKeys::captureHistoryLimit, 1, parent);
    addLabelledRow(*section, tr("保留数量"), historyLimit_);
    // Captures the services, not the page: the box may go away while the page does.
    whenStepperSettles(historyLimit_, [&services = services_] {
        // Looked up when the action runs, not when the page is built; without a history store only
        // the preference changes.
        if (CaptureHistoryStore* history = services.history)
            history->trimToLimit();
    });
    clearHistory_ = new QPushButton(tr("清空最近截图"), parent);
    section->addWidget(clearHistory_, 0, Qt::AlignLeft);
    connect(clearHistory_, &QPushButton::clicked, this, [this] {
        if (services_.history)
            services_.history->clear();
    });
    section->addWidget(
        caption(tr("截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。"), parent));
}

void GeneralSettingsView::buildPinSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("Pin 窗口"), parent);
    section->addWidget(makeBoolSwitch(services_.settings, SettingKeys::pinClosesEditor,
                                      tr("Pin 后关闭编辑器"), parent));
    section->addWidget(makeBoolSwitch(services_.settings, SettingKeys::pinAlwaysOnTop,
                                      tr("Pin 窗口始终置顶"), parent));
    // One arrow press moves by 10, so 50 becomes 60, held within the key's own range.
    pinLimit_ = makeIntStepper(services_.settings, SettingKeys::pinLibraryLimit, 10, parent);
    addLabelledRow(*section, tr("已关闭 Pin 保留数量"), pinLimit_);
    // Captures the services for the same reason as the history limit: the action can still run
    // while the number box is being destroyed.
    whenStepperSettles(pinLimit_, [&services = services_] {
        if (services.applyPinLibraryLimit)
            services.applyPinLibraryLimit();
    });
    section->addWidget(caption(
        tr("仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。"),
        parent));
    section->addWidget(
        caption(tr("单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。"),
                parent));
}

void GeneralSettingsView::buildPermissionSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("权限"), parent);
    // Asked once while the page is built; the label does not follow a later change.
    const bool granted = ScreenCaptureService::hasAccess();
    auto* state = new QLabel(granted ? tr("已授权") : tr("未授权"), parent);
    QPalette colours = state->palette();
    colours.setColor(QPalette::WindowText,
                     granted ? QColor(0x2e, 0x9e, 0x44) : QColor(0xe6, 0x7e, 0x22));
    state->setPalette(colours);
    addLabelledRow(*section, tr("屏幕录制权限"), state);
    section->addWidget(caption(tr("在 X11 桌面中，截图与录屏无需单独授权；"
                                  "Wayland 会话暂不支持截图。"),
                               parent));
}

// Asks the system for the change, then shows what really holds. If enabling returns without an
// exception but isEnabled() still says false, the switch goes back to off and no error is shown.
// If the call throws, the message appears and the switch shows the state read back.
void GeneralSettingsView::changeLaunchAtLogin(bool enabled) {
    LoginItem& item = services_.loginItem;
    bool shown = enabled;
    try {
        item.setEnabled(enabled);
        error_->clear();
        error_->hide();
        // After a successful disable this is false without asking the login item again.
        shown = enabled && item.isEnabled();
    } catch (const LaunchAtLoginError& failure) {
        showError(failure.message());
        shown = item.isEnabled();
    }
    // Putting the switch back is no new request: the failed change must not run again.
    const QSignalBlocker quiet(launchAtLogin_);
    launchAtLogin_->setChecked(shown);
}

// The language is written first and takes effect at the next start; the alert only offers to make
// that start happen now.
void GeneralSettingsView::changeLanguage(int index) {
    // A negative index means no row is chosen, and casting it would store a value that is no
    // language.
    if (index < 0)
        return;
    services_.settings.setAppLanguage(static_cast<AppLanguage>(index));
    // A restart would come back in the old language: say so instead of offering it.
    if (!services_.settings.defaults().lastError().isEmpty()) {
        showError(tr("语言设置未能保存，重新启动后仍会使用原来的语言。"));
        return;
    }
    // One alert is enough however often the language changes while it is open. The guarded pointer
    // turns null by itself when the closed alert is deleted, so a later change can offer the
    // restart again.
    if (restartAlert_)
        return;
    auto* alert = new QMessageBox(QMessageBox::Information, tr("需要重新启动 App 生效"),
                                  tr("语言设置会在重新启动后生效。"), QMessageBox::NoButton, this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* now = alert->addButton(tr("立即重启"), QMessageBox::AcceptRole);
    alert->addButton(tr("稍后"), QMessageBox::RejectRole);
    alert->setDefaultButton(now);
    connect(now, &QPushButton::clicked, this, &GeneralSettingsView::relaunch);
    restartAlert_ = alert;
    // Returns at once, unlike exec(), so no nested event loop runs inside the picker's handler.
    alert->open();
}

// A missing relaunch callback and one that returns false end the same way: the user is asked to
// restart by hand.
void GeneralSettingsView::relaunch() {
    if (services_.relaunch && services_.relaunch())
        return;
    showWarningAlert(tr("重启失败"), tr("请手动退出并重新打开 Vistrel。"), this);
}

void GeneralSettingsView::showError(const QString& message) {
    error_->setText(message);
    error_->show();
}
