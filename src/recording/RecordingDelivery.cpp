#include "recording/RecordingDelivery.h"

#include "app/hud/Toast.h"
#include "platform/Workspace.h"
#include "recording/RecordingLog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

QString freeDestination(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    QString candidate = dir.filePath(fileName);
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(base + u'-' + QString::number(n) + suffix);
    return candidate;
}

std::optional<QString> moveRecordingFile(const QString& from, const QString& to) {
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return QCoreApplication::translate("RecordingDelivery", "目标文件已存在。");
    QFile file(from);
    // QFile::rename falls back to copy and remove across file systems, and refuses to replace
    // an existing file.
    if (!file.rename(to))
        return file.errorString();
    return std::nullopt;
}

RecordingDelivery::RecordingDelivery(Services services)
    : services_(std::move(services)) {}

RecordingDelivery::Services RecordingDelivery::systemServices() {
    Services services;
    services.askSaveLocation = [](const QString& folder, const QString& name,
                                  const QString& extension) -> std::optional<QString> {
        QFileDialog dialog(nullptr, QString(), QDir(folder).filePath(name));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(QStringLiteral("*.") + extension);
        dialog.setDefaultSuffix(extension);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.activateWindow();
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    };
    services.showFailureAlert = &RecordingDelivery::showFailureAlert;
    services.open = [](const QString& path) { openWithDefaultApplication(path); };
    services.reveal = &revealInFileManager;
    services.toast = [](const QString& message) { showToast(message); };
    return services;
}

void RecordingDelivery::showFailureAlert(const QString& description) {
    QMessageBox box(QMessageBox::Warning,
                    QApplication::translate("RecordingController", "录制失败"),
                    QApplication::translate("RecordingController", "录制失败"));
    box.setInformativeText(description);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QApplication::translate("RecordingController", "好"), QMessageBox::AcceptRole);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.activateWindow();
    box.exec();
}

std::optional<QString> RecordingDelivery::deliver(const Request& request) {
    const QString name = QFileInfo(request.file).fileName();
    if (request.folderChosen) {
        const QString destination = freeDestination(request.folder, name);
        if (!moveRecordingFile(request.file, destination)) {
            runFinishAction(destination, request.finishAction);
            return destination;
        }
        qCInfo(lcRecording) << "the chosen folder took no recording; asking where to save";
    }
    const auto chosen = services_.askSaveLocation(request.folder, name, request.extension);
    if (!chosen || chosen->isEmpty()) {
        QFile::remove(request.file);
        return std::nullopt;
    }
    if (const auto error = moveRecordingFile(request.file, *chosen)) {
        services_.showFailureAlert(
            QCoreApplication::translate("RecordingDelivery", "%1\n录制文件仍保存在：%2")
                .arg(*error, request.file));
        return std::nullopt;
    }
    runFinishAction(*chosen, request.finishAction);
    return *chosen;
}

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
