#include "platform/Workspace.h"

#include "platform/LinkOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void openWithDefaultApplication(const QString& path, std::function<void(bool opened)> done) {
    openInBrowser(QUrl::fromLocalFile(path), std::move(done));
}

void revealInFileManager(const QString& path, std::function<void()> failed) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asynchronous: a file manager that is started by the call takes a while to answer.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher,
        [watcher, folder = QFileInfo(path).absolutePath(), failed = std::move(failed)] {
            if (watcher->isError() && !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) &&
                failed)
                failed();
            watcher->deleteLater();
        });
}
