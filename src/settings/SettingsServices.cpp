/*
 * Forwards the autostart switch to the launch-at-login functions and lets the user pick one folder
 * in a modal dialog.
 */
#include "settings/SettingsServices.h"

#include "app/LaunchAtLogin.h"

#include <QCoreApplication>
#include <QFileDialog>

void AutostartLoginItem::setEnabled(bool enabled) {
    setLaunchAtLogin(enabled);
}

bool AutostartLoginItem::isEnabled() const {
    return isLaunchAtLoginEnabled();
}

QString chooseFolderWithDialog(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setDirectory(start);
    dialog.setWindowTitle(QCoreApplication::translate("SaveSettingsView", "选择文件夹"));
    // exec blocks until the dialog closes; the empty result of a cancelled choice makes the save
    // page keep its folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
