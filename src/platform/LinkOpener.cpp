#include "platform/LinkOpener.h"

#include <QProcess>

void openInBrowser(const QUrl& url, std::function<void(bool opened)> done) {
    // Not parented to a window: closing the settings must not kill a handler still starting
    // the browser. It deletes itself when it ends.
    auto* handler = new QProcess;
    handler->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(handler, &QProcess::finished, handler,
                     [handler, done](int code, QProcess::ExitStatus status) {
                         done(status == QProcess::NormalExit && code == 0);
                         handler->deleteLater();
                     });
    QObject::connect(handler, &QProcess::errorOccurred, handler,
                     [handler, done](QProcess::ProcessError error) {
                         // Any other error is followed by finished().
                         if (error != QProcess::FailedToStart)
                             return;
                         done(false);
                         handler->deleteLater();
                     });
    handler->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}
