// The actions offered to scripts and launchers, each answering with what it did: the
// captures, delayed ones included, opening the clipboard image in the editor, recognising its
// text, and starting and stopping a recording.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class Intent {
    captureArea,
    captureWindow,
    captureFullScreen,
    captureDelayedWindow,
    captureDelayedFullScreen,
    annotateClipboard,
    ocrClipboard,
    startRecording,
    stopRecording,
};

// The command-line word of each intent, in the order the usage lists them.
[[nodiscard]] const QList<std::pair<QString, Intent>>& intentCommands();
[[nodiscard]] std::optional<Intent> intentNamed(const QString& name);
[[nodiscard]] QString intentName(Intent intent);
// "区域截图", …
[[nodiscard]] QString intentTitle(Intent intent);

// What an intent did: its dialog text and, for the text recognition, the text; or why it
// failed, in the user's words.
struct IntentOutcome {
    bool succeeded = false;
    QString dialog;
    QString value;

    [[nodiscard]] static IntentOutcome success(QString dialog, QString value = {}) {
        return {true, std::move(dialog), std::move(value)};
    }
    [[nodiscard]] static IntentOutcome failure(QString message) {
        return {false, std::move(message), {}};
    }
};
