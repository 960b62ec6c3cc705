/*
 * Builds the recording preferences page and keeps its microphone status current. Most controls are
 * bound straight to a stored preference, and the hot-keys row only calls back to whoever opened
 * the page. The microphone check runs on a worker thread and is started by showing the page,
 * returning to the program, switching the microphone on or pressing the check button. Checks can
 * overlap, so each takes a number and only the latest one may set the status.
 */
#include "settings/RecordingSettingsView.h"

#include "app/AppSettings.h"
#include "app/HotKeyAction.h"
#include "app/HotKeyShortcut.h"
#include "settings/PreferenceControls.h"
#include "settings/SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace SettingsForm;

RecordingSettingsView::RecordingSettingsView(SettingsServices& services,
                                             std::function<void()> onOpenHotkeys, QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , onOpenHotkeys_(std::move(onOpenHotkeys)) {
    // Asked before the sections are built, because buildMicrophoneSection decides from the answer
    // whether to make the sound settings button.
    if (services_.soundSettingsProgram)
        soundSettingsProgram_ = services_.soundSettingsProgram();
    QVBoxLayout* page = makeScrollingPage(*this);
    buildSoundSection(*page);
    buildFlowSection(*page);
    buildFormatSections(*page);
    buildMicrophoneSection(*page);
    buildHotkeysSection(*page);
    page->addStretch();
    // The user may have changed the input device in another program, so coming back checks again.
    // A hidden page skips this, since showEvent checks when it is next shown.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && isVisible())
                    refreshMicrophoneStatus();
            });
}

void RecordingSettingsView::buildSoundSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("录屏声音"), parent);
    systemAudio_ = makeBoolSwitch(services_.settings, SettingKeys::recordSystemAudio,
                                  tr("录制系统声音"), parent);
    section->addWidget(systemAudio_);
    microphone_ =
        makeBoolSwitch(services_.settings, SettingKeys::recordMicrophone, tr("录制麦克风"), parent);
    section->addWidget(microphone_);
    // Switching the microphone on is when the user wants to know it will be heard.
    connect(microphone_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            refreshMicrophoneStatus();
    });
    section->addWidget(caption(tr("录屏默认保存为 MP4（H.264），录音格式可在下方选择，"
                                  "输出目录可在「保存」页分别设置。"),
                               parent));
}

void RecordingSettingsView::buildFlowSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("录制流程"), parent);
    UserDefaults& defaults = services_.settings.defaults();
    // The number in each pair is the stored delay in seconds. A stored 7 matches none of 0, 3, 5
    // and 10, so the picker shows no selection and the 7 stays until the user picks.
    delay_ = makeIntChoicePicker(
        defaults, QLatin1StringView(SettingKeys::recordingDelaySeconds.name),
        SettingKeys::recordingDelaySeconds.fallback,
        {{0, tr("立即开始")}, {3, tr("3 秒")}, {5, tr("5 秒")}, {10, tr("10 秒")}}, parent);
    addLabelledRow(*section, tr("延迟开始"), delay_);
    // The raw strings are the stored values, so they must stay as they are when the labels change.
    finishedAction_ =
        makeChoicePicker(defaults, QLatin1StringView(SettingKeys::recordingFinishedAction.name),
                         toRaw(SettingKeys::recordingFinishedAction.fallback),
                         {{QStringLiteral("none"), tr("无操作")},
                          {QStringLiteral("autoPlay"), tr("自动播放")},
                          {QStringLiteral("openPath"), tr("打开所在文件夹")}},
                         parent);
    addLabelledRow(*section, tr("录制完成后"), finishedAction_);
    section->addWidget(caption(tr("延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时"
                                  "即可取消。“自动播放”会用系统默认播放器打开录制文件。"),
                               parent));
}

void RecordingSettingsView::buildFormatSections(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    UserDefaults& defaults = services_.settings.defaults();
    QVBoxLayout* video = addSection(page, tr("录屏格式"), parent);
    codec_ = makeChoicePicker(defaults, QLatin1StringView(SettingKeys::recordingCodec.name),
                              toRaw(SettingKeys::recordingCodec.fallback),
                              {{QStringLiteral("h264"), tr("H.264（兼容性最好）")},
                               {QStringLiteral("hevc"), tr("H.265 / HEVC（体积更小）")}},
                              parent);
    addLabelledRow(*video, tr("视频编码"), codec_);
    container_ = makeChoicePicker(defaults, QLatin1StringView(SettingKeys::recordingContainer.name),
                                  toRaw(SettingKeys::recordingContainer.fallback),
                                  {{QStringLiteral("mp4"), QStringLiteral("MP4")},
                                   {QStringLiteral("mov"), QStringLiteral("MOV")}},
                                  parent);
    addLabelledRow(*video, tr("容器格式"), container_);
    video->addWidget(caption(tr("H.265 体积更小，但旧版播放器或部分网站可能不支持；"
                                "系统不支持时会自动回退到 H.264。音频固定为 AAC。"),
                             parent));

    QVBoxLayout* sound = addSection(page, tr("录音格式"), parent);
    // The stored strings are separate from the video container's: each picker writes its own key.
    audioFormat_ = makeChoicePicker(
        defaults, QLatin1StringView(SettingKeys::recordingAudioFormat.name),
        toRaw(SettingKeys::recordingAudioFormat.fallback),
        {{QStringLiteral("m4a"), tr("M4A（AAC）")}, {QStringLiteral("mp3"), tr("MP3（192 kbps）")}},
        parent);
    addLabelledRow(*sound, tr("录音格式"), audioFormat_);
    sound->addWidget(caption(tr("MP3 由 LAME 编码器（libmp3lame）生成，兼容性更广；"
                                "M4A（AAC）由 FFmpeg 的 AAC 编码器生成，体积更小。"),
                             parent));
}

// Lays out the status, the optional settings button and the check button. It starts no check
// itself; that waits for the page to be shown.
void RecordingSettingsView::buildMicrophoneSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("麦克风"), parent);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("麦克风状态"), parent);
    row->addWidget(label);
    row->addStretch();
    microphoneStatus_ = new QLabel(parent);
    microphoneStatus_->setTextFormat(Qt::PlainText);
    row->addWidget(microphoneStatus_);
    // Without a known program there is nothing to open, so no button is made. The click handler
    // can therefore read the value without testing it again.
    if (soundSettingsProgram_) {
        soundSettings_ = new QPushButton(tr("打开声音设置"), parent);
        // In a dialog, a push button is by default an auto-default one, and Return could press it.
        soundSettings_->setAutoDefault(false);
        row->addWidget(soundSettings_);
        connect(soundSettings_, &QPushButton::clicked, this,
                [this] { openSoundSettings(*soundSettingsProgram_); });
    }
    section->addLayout(row);
    checkAgain_ = new QPushButton(tr("重新检测麦克风"), parent);
    checkAgain_->setAutoDefault(false);
    section->addWidget(checkAgain_, 0, Qt::AlignLeft);
    connect(checkAgain_, &QPushButton::clicked, this,
            &RecordingSettingsView::refreshMicrophoneStatus);
    section->addWidget(caption(tr("Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 "
                                  "PipeWire）的默认输入设备，可在系统的声音设置中选择。"),
                               parent));
    // Must come after both the label and the check button exist, because setStatus writes to each
    // of them.
    setStatus(MicrophoneStatus::unknown);
}

void RecordingSettingsView::buildHotkeysSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("快捷键"), parent);
    hotkeys_ = new QPushButton(parent);
    hotkeys_->setFlat(true);
    hotkeys_->setAutoDefault(false);
    hotkeys_->setCursor(Qt::PointingHandCursor);
    auto* face = new QHBoxLayout(hotkeys_);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    auto* heading = new QLabel(tr("录制快捷键"), hotkeys_);
    // Shows the built-in defaults, not what the user has set since.
    auto* hint = caption(defaultShortcutsHint(), hotkeys_);
    lines->addWidget(heading);
    lines->addWidget(hint);
    face->addLayout(lines);
    face->addStretch();
    auto* chevron = new QLabel(QStringLiteral("›"), hotkeys_);
    chevron->setForegroundRole(QPalette::PlaceholderText);
    face->addWidget(chevron);
    // The whole row is the button, the labels on it included.
    for (QLabel* text : {heading, hint, chevron})
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A push button works out its size from its own text and icon and ignores a layout placed on
    // it. Without this minimum the two lines of text would be squeezed into the height of an empty
    // button.
    hotkeys_->setMinimumHeight(face->sizeHint().height());
    section->addWidget(hotkeys_);
    // The callback may be empty, in which case a click does nothing.
    connect(hotkeys_, &QPushButton::clicked, this, [this] {
        if (onOpenHotkeys_)
            onOpenHotkeys_();
    });
}

QString RecordingSettingsView::statusText(MicrophoneStatus status) {
    switch (status) {
    case MicrophoneStatus::checking:
        return tr("检测中…");
    case MicrophoneStatus::available:
        return tr("可用");
    case MicrophoneStatus::unavailable:
        return tr("未找到可用的麦克风");
    case MicrophoneStatus::unknown:
        // Leaves the switch so that this state and any value outside the enumerators share the
        // text below.
        break;
    }
    return tr("未知");
}

// All three shortcuts go into one arg() call, which replaces the markers in a single pass; with
// chained calls, a percent sign and digit in one shortcut's text could be taken for a marker.
QString RecordingSettingsView::defaultShortcutsHint() {
    return tr("录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3")
        .arg(defaultShortcut(HotKeyAction::screenRecording).displayString(),
             defaultShortcut(HotKeyAction::regionRecording).displayString(),
             defaultShortcut(HotKeyAction::audioRecording).displayString());
}

void RecordingSettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshMicrophoneStatus();
}

// Starts a check and returns at once; the answer arrives later through the watcher. Without a
// check function the status is simply unknown.
void RecordingSettingsView::refreshMicrophoneStatus() {
    if (!services_.microphoneAvailable) {
        setStatus(MicrophoneStatus::unknown);
        return;
    }
    // If check 1 is still running when check 2 starts, the counter stands at 2. The answer to
    // check 1 then finds 1 against 2 and is dropped, so a slow old answer cannot overwrite a newer
    // one.
    const int generation = ++checkGeneration_;
    setStatus(MicrophoneStatus::checking);
    // A watcher owned by the page: a page closed before the answer simply never hears it.
    auto* watcher = new QFutureWatcher<bool>(this);
    // Connected before the future is set, so that a check which finishes very quickly is not
    // missed.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation] {
        // Deletion waits for the event loop, so the result can still be read below. A dropped
        // answer frees its watcher too.
        watcher->deleteLater();
        if (generation == checkGeneration_)
            setStatus(watcher->result() ? MicrophoneStatus::available
                                        : MicrophoneStatus::unavailable);
    });
    // The function runs on a thread pool thread, which keeps the page responsive; it must not
    // touch widgets.
    watcher->setFuture(QtConcurrent::run(services_.microphoneAvailable));
}

// Every status change goes through here, which keeps the stored value, the text, its colour and
// the check button in step.
void RecordingSettingsView::setStatus(MicrophoneStatus status) {
    status_ = status;
    microphoneStatus_->setText(statusText(status));
    // Only an available microphone gets the good colour; checking and unknown share the warning
    // colour with unavailable.
    setTextColour(*microphoneStatus_,
                  status == MicrophoneStatus::available ? goodColour : warningColour);
    // Blocks a second press during a check. The other triggers can still start one, which is why
    // the generation count is needed.
    checkAgain_->setEnabled(status != MicrophoneStatus::checking);
    // Sent last, so a listener finds the label and the button already matching. It is also sent
    // when the status is the same as before.
    Q_EMIT microphoneStatusChanged(status);
}
