#include "ocr/RecognitionWatch.h"

#include "ocr/OCRError.h"

#include <QCoreApplication>
#include <QFutureWatcher>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OCRService)
};

QString failureText(const QString& reason) {
    return reason.isEmpty() ? Texts::tr("文字识别失败。") : reason;
}

} // namespace

void whenRecognized(const QFuture<OCRResult>& future, QObject* owner,
                    std::function<void(const OCRResult& result)> succeeded,
                    std::function<void(const QString& message)> failed) {
    // A watcher goes with its owner and then reports nothing; continuations with a context
    // would assert once the context has gone.
    auto* watcher = new QFutureWatcher<OCRResult>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                     [watcher, succeeded = std::move(succeeded), failed = std::move(failed)] {
                         watcher->deleteLater();
                         QFuture<OCRResult> ended = watcher->future();
                         try {
                             ended.waitForFinished();
                             if (ended.resultCount() > 0)
                                 succeeded(ended.result());
                         } catch (const OCRError& error) {
                             failed(failureText(error.message()));
                         } catch (...) {
                             failed(failureText({}));
                         }
                     });
    watcher->setFuture(future);
}
