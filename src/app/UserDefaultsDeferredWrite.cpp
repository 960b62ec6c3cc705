// Writes of the settings file that wait for the changes to stop and run on a worker thread.
#include "app/UserDefaults.h"

#include "app/SettingsJson.h"
#include "platform/PrivateFiles.h"

#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

namespace {

std::optional<QString> writeSettingsFile(const QString& path, const QByteArray& text) {
    // A problem with the folder ends the write before the file is touched; nullopt from both steps
    // means success.
    if (auto problem = ensurePrivateFolder(QFileInfo(path).absolutePath()))
        return problem;
    return writePrivateFile(path, text);
}

} // namespace

UserDefaults::~UserDefaults() {
    // Runs while the members still exist, because finishing a write uses them.
    flush();
}

void UserDefaults::setValuesSoon(const QList<std::pair<QString, QVariant>>& values) {
    if (!apply(values))
        return;
    if (!deferredWrite_) {
        deferredWrite_ = std::make_unique<QTimer>();
        deferredWrite_->setSingleShot(true);
        deferredWrite_->setInterval(deferredWriteDelay);
        QObject::connect(deferredWrite_.get(), &QTimer::timeout, deferredWrite_.get(),
                         [this] { writeInBackground(); });
    }
    // Starting a running timer begins its interval again: changes at 0, 100 and 300 ms lead to one
    // write at 700 ms.
    deferredWrite_->start();
}

void UserDefaults::writeInBackground() {
    // Collects an earlier write first, so two never overlap and changesUnderWay_ still belongs to
    // the one being finished.
    finishWriteInBackground();
    const auto text = unreadable_ ? std::nullopt : settingsJsonText(values_);
    if (!text) {
        // Refused or too large: the interface thread says why, as for any other write.
        save();
        return;
    }
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    writeUnderWay_ = promise->future();
    changesUnderWay_ = changes_;
    promise->start();
    // The worker gets copies of the path and text, not the store, so values_ may change meanwhile.
    QThreadPool::globalInstance()->start([promise, path = filePath_, text = *text] {
        promise->addResult(writeSettingsFile(path, text));
        promise->finish();
    });
    writeUnderWay_->then(deferredWrite_.get(),
                         [this](const std::optional<QString>&) { finishWriteInBackground(); });
}

void UserDefaults::finishWriteInBackground() {
    if (!writeUnderWay_)
        return;
    // Emptied before the outcome is handed on, so no write is reported twice.
    QFuture<std::optional<QString>> written = *std::exchange(writeUnderWay_, std::nullopt);
    written.waitForFinished();
    finishWrite(written.result(), changesUnderWay_);
}

void UserDefaults::flush() {
    // Asked before stop(), after which isActive() is false.
    const bool waiting = deferredWrite_ && deferredWrite_->isActive();
    if (deferredWrite_)
        deferredWrite_->stop();
    // The older text must land before save() writes the newer one, or it could replace it.
    finishWriteInBackground();
    if (waiting)
        save();
}
