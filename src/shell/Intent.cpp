/*
 * Maps intents to their command-line words and to titles for people. One static table holds the
 * words and both lookups scan it, so the two directions cannot disagree. Titles come from a
 * separate switch, which takes some of them from the hot key actions.
 */
#include "shell/Intent.h"

#include "app/HotKeyAction.h"

#include <QCoreApplication>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Intent)
};

} // namespace

const QList<std::pair<QString, Intent>>& intentCommands() {
    // Built on the first call and kept until exit, so the returned reference stays valid. A new
    // intent needs a row here as well as a title below, or intentNamed() never finds it.
    static const QList<std::pair<QString, Intent>> commands{
        {QStringLiteral("capture-area"), Intent::captureArea},
        {QStringLiteral("capture-window"), Intent::captureWindow},
        {QStringLiteral("capture-fullscreen"), Intent::captureFullScreen},
        {QStringLiteral("capture-delayed-window"), Intent::captureDelayedWindow},
        {QStringLiteral("capture-delayed-fullscreen"), Intent::captureDelayedFullScreen},
        {QStringLiteral("annotate-clipboard"), Intent::annotateClipboard},
        {QStringLiteral("ocr-clipboard"), Intent::ocrClipboard},
        {QStringLiteral("start-recording"), Intent::startRecording},
        {QStringLiteral("stop-recording"), Intent::stopRecording},
    };
    return commands;
}

std::optional<Intent> intentNamed(const QString& name) {
    for (const auto& [word, intent] : intentCommands()) {
        // The match is exact and case-sensitive: "ocr-clipboard" is found, "OCR-clipboard" is not.
        if (word == name)
            return intent;
    }
    return std::nullopt;
}

QString intentName(Intent intent) {
    for (const auto& [word, candidate] : intentCommands()) {
        if (candidate == intent)
            return word;
    }
    return {};
}

QString intentTitle(Intent intent) {
    switch (intent) {
    case Intent::captureArea:
        return Texts::tr("区域截图");
    case Intent::captureWindow:
        return Texts::tr("窗口截图");
    case Intent::captureFullScreen:
        return Texts::tr("全屏截图");
    // Taken from the hot key action, so both places show the same words.
    case Intent::captureDelayedWindow:
        return title(HotKeyAction::delayedWindowCapture);
    case Intent::captureDelayedFullScreen:
        return title(HotKeyAction::delayedFullScreenCapture);
    case Intent::annotateClipboard:
        return title(HotKeyAction::clipboardCapture);
    case Intent::ocrClipboard:
        return Texts::tr("识别剪贴板文字");
    case Intent::startRecording:
        return Texts::tr("开始录屏");
    case Intent::stopRecording:
        return Texts::tr("停止录屏");
    }
    return {};
}
