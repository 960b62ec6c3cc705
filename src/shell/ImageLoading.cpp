#include "shell/ImageLoading.h"

#include "app/WhenFinished.h"
#include "imaging/ImageFileReader.h"

#include <QFuture>
#include <QtConcurrentRun>

void loadImageFile(const QString& path, QObject* context,
                   std::function<void(std::variant<QImage, QString>)> done) {
    // A large file may still be decoding when the menu or window that asked for it is gone.
    thenWhileAlive(
        QtConcurrent::run([path] { return readImageFile(path); }), context,
        [done = std::move(done)](const std::variant<QImage, QString>& result) { done(result); });
}
