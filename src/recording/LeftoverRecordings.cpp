#include "recording/LeftoverRecordings.h"

#include "app/SaveDirectories.h"
#include "editor/WarningAlert.h"
#include "platform/PrivateFiles.h"
#include "recording/RecordedContent.h"
#include "recording/RecordingDelivery.h"
#include "recording/RecordingLog.h"
#include "recording/WavFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LeftoverRecordings)
};

const QStringList movieSuffixes{QStringLiteral("mp4"), QStringLiteral("mov")};

// The files worth handing over in one recording's folder: the WAV alone when there is one
// (a sound recording stopped before or during its conversion), else every plain file.
QFileInfoList recordingsIn(const QString& folder) {
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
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

void showRecoveryMessage(const QString& text) {
    showWarningAlert(Texts::tr("上次有录制没有保存完"), text);
}

} // namespace

QString recordingsFolder() {
    return QDir(privateCacheFolder()).filePath(QStringLiteral("recordings"));
}

QStringList leftoverRecordingFolders(const QString& root) {
    QStringList folders;
    const QFileInfoList entries = QDir(root).entryInfoList(
        {QStringLiteral("recording-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (QDir(entry.filePath()).isEmpty())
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
        QDir().rmdir(folder); // only when it is empty now
    }
    return recovery;
}

QString describeLeftoverRecovery(const LeftoverRecovery& recovery) {
    QStringList parts;
    if (!recovery.recovered.isEmpty())
        parts << Texts::tr("已保存到：\n%1").arg(recovery.recovered.join(u'\n'));
    if (!recovery.kept.isEmpty())
        parts << Texts::tr("无法移动，仍保存在：\n%1").arg(recovery.kept.join(u'\n'));
    return parts.join(QStringLiteral("\n\n"));
}

void offerLeftoverRecordings(std::function<void(const QString& text)> inform) {
    const QStringList folders = leftoverRecordingFolders(recordingsFolder());
    if (folders.isEmpty())
        return;
    if (!inform)
        inform = &showRecoveryMessage;
    const QString video = resolveSaveDirectory(QStringLiteral("videoSaveDirectoryBookmark"));
    const QString sound = resolveSaveDirectory(QStringLiteral("audioSaveDirectoryBookmark"));
    auto* watcher = new QFutureWatcher<LeftoverRecovery>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, inform] {
        const QString text = describeLeftoverRecovery(watcher->result());
        watcher->deleteLater();
        if (!text.isEmpty())
            inform(text);
    });
    watcher->setFuture(QtConcurrent::run(
        [folders, video, sound] { return recoverLeftoverRecordings(folders, video, sound); }));
}
