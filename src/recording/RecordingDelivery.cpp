/*
 * Brings a finished recording to its final place and tells the user how that went. deliver has
 * three routes: a broken-off recording is saved without a question, a chosen folder is tried next,
 * and the save dialog serves when there is no such folder or the move into it failed. A file that
 * cannot be moved stays where it is, and the user is told the path. Mind the two meanings of an
 * empty optional: from the move functions it is success, from deliver it means that nothing was
 * delivered.
 */
#include "recording/RecordingDelivery.h"

#include "app/WarningAlert.h"
#include "app/hud/Toast.h"
#include "platform/FileMove.h"
#include "platform/Workspace.h"
#include "recording/KeptRecordingMessage.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingLog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

QString freeDestination(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString candidate = dir.filePath(fileName);
    const QFileInfo info(fileName);
    // completeBaseName keeps inner dots: "a.b.mp4" splits into "a.b" and ".mp4", so the number
    // lands before the last extension.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // With "clip.mp4" and "clip-2.mp4" taken, the result is "clip-3.mp4". exists() follows links
    // and is false for a broken one, so isSymLink() is needed to count that name as taken too. The
    // name is only free at this moment; the file is not created here.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(base + u'-' + QString::number(n) + suffix);
    return candidate;
}

// Gives the reason of a failure, and nothing on success.
std::optional<QString> moveRecordingFile(const QString& from, const QString& to) {
    return moveFileWithoutReplacing(from, to);
}

namespace {

// A copy to another disk can take a minute for a long recording: it runs on a worker while
// the interface goes on (the delivery itself waits, as it does for the save dialog).
std::optional<QString> moveOffInterfaceThread(const QString& from, const QString& to) {
    QFutureWatcher<std::optional<QString>> watcher;
    QEventLoop loop;
    // Connected before the future is set, so the end of even a very short move is not missed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([from, to] { return moveRecordingFile(from, to); }));
    // A move that is already done needs no loop. Otherwise clicks and keys are held back until it
    // ends, while painting, timers and queued calls go on, so other controller code can run during
    // this wait.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}

QString keptAt(const QString& file) {
    return QCoreApplication::translate("RecordingDelivery", "录制文件仍保存在：%1").arg(file);
}

// Without a file manager or an opener to answer, the click would otherwise do nothing at all.
void revealOrSayWhy(const QString& file) {
    // Worked out beforehand and copied into the callback, which may run after this function has
    // returned.
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    revealInFileManager(file, [folder](bool shown) {
        if (shown)
            return;
        showWarningAlert(
            QApplication::translate("RecordingDelivery", "无法打开所在文件夹"),
            QApplication::translate("RecordingDelivery", "没有文件管理器响应。文件所在的文件夹：%1")
                .arg(folder));
    });
}

// xdg-open reports its failures only by its exit status, which nobody would see.
void openOrSayWhy(const QString& file) {
    openWithDefaultApplication(file, [file](bool opened) {
        if (opened)
            return;
        showWarningAlert(QApplication::translate("RecordingDelivery", "无法打开录制文件"),
                         QApplication::translate("RecordingDelivery",
                                                 "没有应用程序能打开这个文件。文件保存在：%1")
                             .arg(QDir::toNativeSeparators(file)));
    });
}

} // namespace

RecordingDelivery::RecordingDelivery(Services services)
    : services_(std::move(services)) {}

RecordingDelivery::Services RecordingDelivery::systemServices() {
    Services services;
    services.askSaveLocation = [](const QString& folder, const QString& name,
                                  const QString& extension) -> std::optional<QString> {
        // Qt's own "Save As" stays English where no Qt translation matches the interface.
        QFileDialog dialog(nullptr, QCoreApplication::translate("RecordingDelivery", "保存录制"),
                           QDir(folder).filePath(name));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Accepts a name that does not exist yet, as a new recording's usually does not.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(QStringLiteral("*.") + extension);
        // Completes a name typed without an extension: "talk" becomes "talk.mp4" for an mp4
        // recording.
        dialog.setDefaultSuffix(extension);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.activateWindow();
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    };
    services.showFailureAlert = &RecordingDelivery::showFailureAlert;
    services.open = &openOrSayWhy;
    services.reveal = &revealOrSayWhy;
    services.toast = [](const QString& message) { showToast(message); };
    services.showSaveAlert = &RecordingDelivery::showSaveAlert;
    services.showKeptFile = [](const QString& file) {
        showKeptRecordingMessage(file, &revealOrSayWhy);
    };
    services.move = &moveOffInterfaceThread;
    return services;
}

void RecordingDelivery::showFailureAlert(const QString& description) {
    // The translation is looked up under "RecordingController", not this class's name; with
    // another context the existing translation would no longer be found.
    runWarningAlert(QApplication::translate("RecordingController", "录制失败"), description);
}

void RecordingDelivery::showSaveAlert(const QString& description) {
    runWarningAlert(QApplication::translate("RecordingDelivery", "无法保存录制文件"), description);
}

// An empty reason means that the user cancelled, and the message then just shows where the file
// is. With a reason, the alert gives it together with the path. The file is marked as kept before
// either appears, since a message may stay open for long.
void RecordingDelivery::keep(const QString& file, const QString& why) {
    keepRecordingWhereItIs(file);
    if (why.isEmpty())
        services_.showKeptFile(file);
    else
        services_.showSaveAlert(why + u'\n' + keptAt(file));
}

// The fallback moves on the calling thread and blocks it for the length of the copy; the system
// services set the variant that keeps the interface going.
std::optional<QString> RecordingDelivery::move(const QString& from, const QString& to) const {
    return services_.move ? services_.move(from, to) : moveRecordingFile(from, to);
}

// Needs request.failure to be set, as it is read without a check. The folder is used even when the
// user has not chosen it, and no finish action runs for an incomplete recording. Either outcome is
// told in a single alert, the reason first and then the path.
std::optional<QString> RecordingDelivery::deliverBrokenOff(const Request& request) {
    const QString destination = freeDestination(request.folder, QFileInfo(request.file).fileName());
    if (const auto error = move(request.file, destination)) {
        qCWarning(lcRecording) << "a broken-off recording stays in its private folder:" << *error;
        keepRecordingWhereItIs(request.file);
        services_.showFailureAlert(*request.failure + u'\n' + keptAt(request.file));
        return std::nullopt;
    }
    services_.showFailureAlert(
        *request.failure + u'\n' +
        QCoreApplication::translate("RecordingDelivery", "已录制的部分已保存到：%1")
            .arg(destination));
    return destination;
}

std::optional<QString> RecordingDelivery::deliver(const Request& request) {
    if (request.failure)
        return deliverBrokenOff(request);
    const QString name = QFileInfo(request.file).fileName();
    // Only a successful move returns from this block. After a failure the alert explains why, and
    // the code goes on to the dialog, which opens in the same folder.
    if (request.folderChosen) {
        const QString destination = freeDestination(request.folder, name);
        const auto error = move(request.file, destination);
        if (!error) {
            runFinishAction(destination, request.finishAction);
            return destination;
        }
        qCInfo(lcRecording) << "the chosen folder took no recording; asking where to save";
        services_.showSaveAlert(
            QCoreApplication::translate("RecordingDelivery", "无法保存到“%1”：%2\n请另选保存位置。")
                .arg(QDir::toNativeSeparators(request.folder), *error));
    }
    const auto chosen = services_.askSaveLocation(request.folder, name, request.extension);
    if (!chosen || chosen->isEmpty()) {
        // The only copy: cancelling the dialog keeps it where it is.
        keep(request.file, {});
        return std::nullopt;
    }
    // The path from the dialog is taken as it is, without a search for a free name. If this second
    // attempt fails too, the user is not asked again and the file stays in its private folder.
    if (const auto error = move(request.file, *chosen)) {
        keep(request.file, *error);
        return std::nullopt;
    }
    runFinishAction(*chosen, request.finishAction);
    return *chosen;
}

// Runs only after a successful move, with the file's new path. The saved message follows for all
// actions, none included, and does not wait to hear whether opening or revealing worked; those
// report their own failures.
void RecordingDelivery::runFinishAction(const QString& file, RecordingFinishedAction action) {
    switch (action) {
    case RecordingFinishedAction::none:
        break;
    case RecordingFinishedAction::autoPlay:
        services_.open(file);
        break;
    case RecordingFinishedAction::openPath:
        services_.reveal(file);
        break;
    }
    services_.toast(QCoreApplication::translate("RecordingController", "已保存录制文件"));
}
