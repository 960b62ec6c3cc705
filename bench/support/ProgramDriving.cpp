/*
 * Runs outside tools for benchmarks, waits for what they cause, and prepares the folders and
 * images they work with. waitFor is the base of the polling waits: waitClosely, settle and
 * pastedPng all end up in it, and it needs an application object for its event loop. toolOutput
 * and runQuietly instead block, for up to 30 seconds; xdotool goes through runQuietly, and
 * dragPointer through xdotool. usePrivateFolders applies to this process the folders
 * privateFoldersEnvironment prepares for a child.
 */
#include "support/ProgramDriving.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

bool waitFor(const std::function<bool()>& done, int timeoutMs, int wakeMs) {
    QElapsedTimer waited;
    waited.start();
    // The timer has no slot; its ticks only end the wait in processEvents. Without them a quiet
    // event loop could sleep past the timeout.
    QTimer wake;
    wake.start(wakeMs);
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition that came true during the last round of events counts even
    // if the time is up. `done` must therefore bear being called again after it has held.
    return done();
}

bool waitClosely(const std::function<bool()>& done, int timeoutMs) {
    return waitFor(done, timeoutMs, 1);
}

void settle(int ms) {
    // The condition never holds, so the full time passes, plus up to about one wake interval.
    waitFor([] { return false; }, ms);
}

std::optional<QByteArray> pastedPng(int timeoutMs,
                                    std::chrono::steady_clock::time_point* writtenAt) {
    // Written to a file rather than read through a pipe: a pipe goes in 64 KB turns of both
    // processes, which under load took longer than the paste itself, and a pasting program
    // has the image once it has read it from the X server.
    QTemporaryFile printed(QDir::tempPath() + QStringLiteral("/pasted-XXXXXX.png"));
    if (!printed.open())
        return std::nullopt;
    QProcess paste;
    // xclip writes through a descriptor of its own, so the position of `printed` stays at the
    // start and readAll below gets the whole file.
    paste.setStandardOutputFile(printed.fileName());
    paste.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-t"), QStringLiteral("image/png")});
    // NotRunning is also the state after a failed start; the file is then empty and refused by the
    // PNG check below.
    if (!waitClosely([&] { return paste.state() == QProcess::NotRunning; }, timeoutMs)) {
        paste.kill();
        paste.waitForFinished();
        return std::nullopt;
    }
    const QByteArray png = printed.readAll();
    if (writtenAt != nullptr) {
        // File times are on the wall clock, so the age of the last write is worked out there and
        // taken off the steady clock: written 30 ms ago becomes now - 30 ms.
        const qint64 sinceWrite =
            QFileInfo(printed.fileName()).lastModified().msecsTo(QDateTime::currentDateTime());
        *writtenAt = std::chrono::steady_clock::now() - std::chrono::milliseconds(sinceWrite);
    }
    static const QByteArray pngEnd("IEND\xae\x42\x60\x82", 8);
    // The two ends show a cut-off or foreign output cheaply; damage in between is left to
    // isWholePng.
    if (paste.exitCode() != 0 || !png.startsWith("\x89PNG") || !png.endsWith(pngEnd))
        return std::nullopt;
    return png;
}

bool isWholePng(const QByteArray& png, QSize size) {
    // A broken chunk or pixel stream fails the whole decode; the program's limit for images
    // from outside would refuse a large one.
    QImageReader::setAllocationLimit(0);
    // A failed decode gives a null image of size 0×0, which does not equal a real size. The lifted
    // limit applies to the whole process and stays lifted afterwards.
    return QImage::fromData(png, "PNG").size() == size;
}

QString toolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // The result is not looked at, so a tool that failed to start and one that printed nothing
    // both give an empty string.
    process.waitForFinished(30'000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool runQuietly(const QString& tool, const QStringList& arguments,
                const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool, arguments);
    // The exit code means something only after a normal exit, so a timeout and a crash are ruled
    // out first.
    return process.waitForFinished(30'000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool xdotool(const QStringList& arguments) {
    return runQuietly(QStringLiteral("xdotool"), arguments);
}

void dragPointer(QPoint from, QPoint to) {
    const auto moveTo = [](QPoint point) {
        xdotool(
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    };
    // Each step is an xdotool run that has ended before the next begins, which keeps press, moves
    // and release in order. From (0, 0) to (100, 40) the pointer passes (50, 20).
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    moveTo((from + to) / 2);
    moveTo(to);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

namespace {
// HOME too: a folder without an XDG variable (the Documents folder recordings and saves go to
// by default) must not be the user's own either.
constexpr const char* privateFolderVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                  "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "HOME"};
} // namespace

QProcessEnvironment privateFoldersEnvironment(const QString& root) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : privateFolderVariables) {
        const QString path = root + u'/' + QString::fromLatin1(variable);
        QDir().mkpath(path);
        // mkpath creates folders with the umask's permissions, so owner-only access is set
        // explicitly; a runtime folder is expected to be closed to others.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QString::fromLatin1(variable), path);
    }
    return environment;
}

void usePrivateFolders(const QString& root) {
    const QProcessEnvironment environment = privateFoldersEnvironment(root);
    // Changes this process's environment, which children started later inherit; call it before
    // anything looks these folders up, as paths already taken do not change.
    for (const char* variable : privateFolderVariables)
        qputenv(variable, QFile::encodeName(environment.value(QString::fromLatin1(variable))));
}

QString writeTextImage(const QString& path, QSize size, int pointSize, const QStringList& lines) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), pointSize));
    // Two and a half times the point size: 12 gives 30 pixels, so baselines fall at 60, 90, 120
    // and the text starts 24 from the left.
    const int lineHeight = pointSize * 5 / 2;
    for (qsizetype line = 0; line < lines.size(); ++line)
        painter.drawText(pointSize * 2, int(2 * lineHeight + line * lineHeight), lines[line]);
    // Painting has to be finished before the image is saved; the suffix of `path` decides the file
    // format.
    painter.end();
    image.save(path);
    return path;
}
