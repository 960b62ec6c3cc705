#include "shell/ImageLoading.h"

#include "imaging/ImageFileReader.h"

#include <QFuture>
#include <QtConcurrentRun>

void loadImageFile(const QString& path, QObject* context,
                   std::function<void(std::variant<QImage, QString>)> done) {
    QtConcurrent::run([path] {
        return readImageFile(path);
    }).then(context, [done = std::move(done)](std::variant<QImage, QString> result) {
        done(std::move(result));
    });
}
