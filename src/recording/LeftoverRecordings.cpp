#include "recording/LeftoverRecordings.h"

#include "app/SaveDirectories.h"
#include "app/WarningAlert.h"
#include "platform/FileLock.h"
#include "platform/FileMove.h"
#include "platform/PrivateFiles.h"
#include "recording/RecordedContent.h"
#include "recording/RecordingDelivery.h"
#include "recording/RecordingLog.h"
#include "recording/WavFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LeftoverRecordings)
};

const QStringList movieSuffixes{QStringLiteral("mp4"), QStringLiteral("mov")};
// How often a folder whose recorder is still finishing is looked at again.
constexpr auto busyFolderRecheck = std::chrono::milliseconds(250);

// Its content once the recording has been named at a start.
const QByteArray namedOnce = QByteArrayLiteral("named");

QString lockFileIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(recorderLockFileName));
}

QString keptMarkerIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".kept-by-user"));
}

bool isBookkeeping(const QFileInfo& file) {
    return file.fileName() == QLatin1StringView(recorderLockFileName) ||
           file.filePath() == keptMarkerIn(file.path());
}

// The files worth handing over in one recording's folder: the WAV alone when there is one
// (a sound recording stopped before or during its conversion), else every plain file.
QFileInfoList recordingsIn(const QString& folder) {
    QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    files.removeIf(&isBookkeeping);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0) {
            for (const QFileInfo& other : files) {
                if (other != file)
                    QFile::remove(other.filePath());
            }
            return {file};
        }
    }
    return files;
}

void showRecoveryMessage(const QString& heading, const QString& text) {
    showWarningAlert(heading, text);
}

// A folder the user was told holds a recording they did not save: named at the first start
// after that, then left alone; removed once the user has taken the recording away.
void noteKeptFolder(const QString& folder, LeftoverRecovery& recovery) {
    QFile marker(keptMarkerIn(folder));
    const QFileInfoList files = recordingsIn(folder);
    if (files.isEmpty()) {
        marker.remove();
        removeFinishedRecordingFolder(folder);
        return;
    }
    if (!marker.open(QIODevice::ReadWrite) || marker.readAll() == namedOnce)
        return;
    for (const QFileInfo& file : files)
        recovery.notSaved << file.filePath();
    marker.seek(0);
    marker.write(namedOnce);
}

} // namespace

QString recordingsFolder() {
    return QDir(privateCacheFolder()).filePath(QStringLiteral("recordings"));
}

void keepRecordingWhereItIs(const QString& file) {
    QFile marker(keptMarkerIn(QFileInfo(file).path()));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qCWarning(lcRecording) << "a recording the user keeps could not be marked as kept";
}

void removeFinishedRecordingFolder(const QString& folder) {
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    if (left == QStringList{QString::fromLatin1(recorderLockFileName)})
        QFile::remove(lockFileIn(folder));
    QDir().rmdir(folder); // only when it is empty now
}

QStringList leftoverRecordingFolders(const QString& root) {
    QStringList folders;
    const QFileInfoList entries = QDir(root).entryInfoList(
        {QStringLiteral("recording-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // Hidden files count: a folder may hold only its lock or the mark of a kept recording.
        if (QDir(entry.filePath())
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            QDir().rmdir(entry.filePath());
        else
            folders << entry.filePath();
    }
    return folders;
}

LeftoverRecovery recoverLeftoverRecordings(const QStringList& folders, const QString& videoFolder,
                                           const QString& soundFolder) {
    LeftoverRecovery recovery;
    for (const QString& folder : folders) {
        // Held while the folder is recovered, so that no second program recovers it as well.
        FileLock::Attempt attempt = FileLock::Attempt::failed;
        const auto lock = FileLock::tryTake(lockFileIn(folder), &attempt);
        if (attempt == FileLock::Attempt::heldElsewhere) {
            recovery.busy << folder;
            continue;
        }
        if (QFileInfo::exists(keptMarkerIn(folder))) {
            noteKeptFolder(folder, recovery);
            continue;
        }
        for (const QFileInfo& file : recordingsIn(folder)) {
            const bool movie = movieSuffixes.contains(file.suffix().toLower());
            if (file.suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) == 0 &&
                !repairWavHeader(file.filePath()))
                qCWarning(lcRecording) << "left-over WAV has no header we know:" << file.filePath();
            // Ended before its first fragment or sample: nothing to hand over.
            if (!holdsRecordedContent(file.filePath())) {
                QFile::remove(file.filePath());
                continue;
            }
            const QString target = movie ? videoFolder : soundFolder;
            QString problem;
            if (!QFileInfo(target).isDir())
                problem = Texts::tr("找不到文件夹“%1”").arg(target);
            const QString destination = freeDestination(target, file.fileName());
            if (problem.isEmpty()) {
                if (const auto error = moveRecordingFile(file.filePath(), destination))
                    problem = *error;
            }
            if (problem.isEmpty())
                recovery.recovered << destination;
            else
                recovery.kept << QStringLiteral("%1（%2）").arg(file.filePath(), problem);
        }
        removeFinishedRecordingFolder(folder);
    }
    return recovery;
}

QString describeLeftoverRecovery(const LeftoverRecovery& recovery) {
    QStringList parts;
    if (!recovery.recovered.isEmpty())
        parts << Texts::tr("已保存到：\n%1").arg(recovery.recovered.join(u'\n'));
    if (!recovery.kept.isEmpty())
        parts << Texts::tr("无法移动，仍保存在：\n%1").arg(recovery.kept.join(u'\n'));
    if (!recovery.notSaved.isEmpty())
        parts << Texts::tr("没有保存的录制仍保存在：\n%1").arg(recovery.notSaved.join(u'\n'));
    return parts.join(QStringLiteral("\n\n"));
}

QString leftoverRecoveryHeading(const LeftoverRecovery& recovery) {
    if (recovery.recovered.isEmpty() && recovery.kept.isEmpty())
        return Texts::tr("有录制文件没有保存");
    return Texts::tr("上次有录制没有保存完");
}

namespace {

// Recovers the folders off the interface thread, then tells the user; the folders whose
// recorder was still finishing are looked at again a little later, until it has.
using Inform = std::function<void(const QString& heading, const QString& text)>;

void recoverInBackground(const QStringList& folders, const QString& video, const QString& sound,
                         const Inform& inform) {
    auto* watcher = new QFutureWatcher<LeftoverRecovery>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, video, sound, inform] {
                         const LeftoverRecovery recovery = watcher->result();
                         watcher->deleteLater();
                         const QString text = describeLeftoverRecovery(recovery);
                         if (!text.isEmpty())
                             inform(leftoverRecoveryHeading(recovery), text);
                         if (recovery.busy.isEmpty())
                             return;
                         QTimer::singleShot(busyFolderRecheck, QCoreApplication::instance(),
                                            [busy = recovery.busy, video, sound, inform] {
                                                recoverInBackground(busy, video, sound, inform);
                                            });
                     });
    watcher->setFuture(QtConcurrent::run(
        [folders, video, sound] { return recoverLeftoverRecordings(folders, video, sound); }));
}

} // namespace

void offerLeftoverRecordings(Inform inform) {
    const QString video = resolveSaveDirectory(QStringLiteral("videoSaveDirectoryBookmark"));
    const QString sound = resolveSaveDirectory(QStringLiteral("audioSaveDirectoryBookmark"));
    // A delivery to another disk that was killed part way leaves its copy under a hidden name.
    // A copy still being written (by another instance) is locked and stays.
    (void)QtConcurrent::run([video, sound] {
        removeStalePartialCopies(video);
        if (sound != video)
            removeStalePartialCopies(sound);
    });
    const QStringList folders = leftoverRecordingFolders(recordingsFolder());
    if (folders.isEmpty())
        return;
    if (!inform)
        inform = &showRecoveryMessage;
    recoverInBackground(folders, video, sound, inform);
}
