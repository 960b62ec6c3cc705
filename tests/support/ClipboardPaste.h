// Another program reading the clipboard in the test X session, as a user's paste does.
#pragma once

#include <QProcess>
#include <QTest>

// xclip asking for one target of the clipboard as soon as it starts, left to wait for the answer.
struct ClipboardPaste {
    explicit ClipboardPaste(const QString& target) {
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-t"), target, QStringLiteral("-o")});
        xclip.waitForStarted();
    }
    ~ClipboardPaste() {
        xclip.kill();
        xclip.waitForFinished();
    }
    ClipboardPaste(const ClipboardPaste&) = delete;
    ClipboardPaste& operator=(const ClipboardPaste&) = delete;

    [[nodiscard]] bool isWaiting() const { return xclip.state() != QProcess::NotRunning; }
    // All it printed once it ended; nothing when it was refused. Read as it comes, so that a
    // large image does not fill the pipe.
    [[nodiscard]] QByteArray answer() {
        QByteArray printed;
        const bool ended = QTest::qWaitFor(
            [&] {
                printed += xclip.readAllStandardOutput();
                return !isWaiting();
            },
            120'000);
        printed += xclip.readAllStandardOutput();
        return ended && xclip.exitCode() == 0 ? printed : QByteArray();
    }

    QProcess xclip;
};
