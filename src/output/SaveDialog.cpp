/*
 * Asks for a save path in two ways that share one setup: the first blocks in exec() and returns
 * the path, the second returns at once and answers through a callback. There a shared flag ties
 * two signals together, so that one answer gives one call.
 */
#include "output/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

void setUp(QFileDialog& dialog, SaveFormat format, const QString& proposedPath) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop, and one tests can drive.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Completes a name typed without an extension: if toRaw gives "png", "shot" comes back as
    // "shot.png".
    dialog.setDefaultSuffix(toRaw(format));
    dialog.selectFile(QFileInfo(proposedPath).fileName());
}

} // namespace

std::optional<QString> askImageSavePath(const QString& title, SaveFormat format,
                                        const QString& proposedPath) {
    QFileDialog dialog(nullptr, title, proposedPath, fileDialogFilter(format));
    setUp(dialog, format, proposedPath);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void askImageSavePathOver(QWidget* parent, const QString& title, SaveFormat format,
                          const QString& proposedPath,
                          std::function<void(std::optional<QString>)> chosen) {
    auto* dialog = new QFileDialog(parent, title, QFileInfo(proposedPath).absolutePath(),
                                   fileDialogFilter(format));
    // Nobody keeps the pointer, so the dialog deletes itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    setUp(*dialog, format, proposedPath);
    dialog->setWindowModality(Qt::WindowModal);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen, answered](const QString& path) {
                         *answered = true;
                         chosen(path.isEmpty() ? std::nullopt : std::optional(path));
                     });
    // Finished follows acceptance as well as cancelling; this relies on fileSelected having set
    // the flag first, or a chosen path would be followed by none.
    QObject::connect(dialog, &QDialog::finished, dialog, [chosen, answered](int) {
        if (!*answered)
            chosen(std::nullopt);
    });
    dialog->open();
}
