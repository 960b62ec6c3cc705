// Receiving a worker's result on an object's thread, for as long as the object lives.
// QFuture::then(context, …) asserts when its context is gone before the future finishes; a
// watcher owned by the object simply goes with it.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

// Runs handler(result) on the context's thread once the future has a result. A future that
// ends without one (cancelled, its promise dropped) runs nothing, nor does one that finishes
// after the context is gone.
template <typename T, typename Handler>
void whenFinished(const QFuture<T>& future, QObject* context, Handler handler) {
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handler = std::move(handler)]() mutable {
                         watcher->deleteLater();
                         const QFuture<T> finished = watcher->future();
                         if (!finished.isCanceled() && finished.resultCount() > 0)
                             handler(finished.result());
                     });
    watcher->setFuture(future);
}

// As whenFinished, for an object of the interface thread, but like QFuture::then(context, …):
// a future already finished there runs the handler within this call, so a caller that counts on
// the result being in before it goes on keeps doing so. The continuation's own context is the
// application, which outlives every future, and the object is only looked at once it runs.
template <typename T, typename Handler>
void thenWhileAlive(const QFuture<T>& future, QObject* object, Handler handler) {
    QFuture<T>(future).then(QCoreApplication::instance(),
                            [object = QPointer<QObject>(object),
                             handler = std::move(handler)](const T& result) mutable {
                                if (object)
                                    handler(result);
                            });
}
