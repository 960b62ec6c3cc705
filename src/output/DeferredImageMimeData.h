// The data a drag-out offers while a worker is still making it. Its formats are known at
// once, so the drag starts without waiting for the flattening and the PNG encoding of a large
// picture; the bytes fill in when the worker is done, and a drop target that asks before then
// waits for them.
#pragma once

#include <QByteArray>
#include <QFuture>
#include <QMimeData>
#include <QUrl>

#include <optional>

struct DeferredImage {
    QByteArray png;
    // The private copy for targets that take files; none when it could not be written.
    std::optional<QUrl> file;
};

class DeferredImageMimeData final : public QMimeData {
public:
    // A future giving nothing (the picture could not be made) leaves the data empty.
    explicit DeferredImageMimeData(QFuture<std::optional<DeferredImage>> made);

    [[nodiscard]] QStringList formats() const override;
    [[nodiscard]] bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    void fill(const std::optional<DeferredImage>& image);

    // Waited on from retrieveData(), which is const.
    mutable QFuture<std::optional<DeferredImage>> made_;
    bool filled_ = false;
};
