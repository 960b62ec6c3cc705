/*
 * Asks the user where to save an image and blocks until the dialog closes, returning the chosen
 * path or nothing on cancel.
 */
#include "editor/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> askImageSavePath(const QString& title, SaveFormat format,
                                        const QString& proposedPath) {
    QFileDialog dialog(nullptr, title, proposedPath, fileDialogFilter(format));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt appends this suffix to a name typed without one.
    dialog.setDefaultSuffix(toRaw(format));
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // Acts on the window of Qt's own dialog, chosen above.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
