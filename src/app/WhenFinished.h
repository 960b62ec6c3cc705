// Receiving a worker's result on an object's thread, for as long as the object lives.
// QFuture::then(context, …) asserts when its context is gone before the future finishes; a
// watcher owned by the object simply goes with it.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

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
