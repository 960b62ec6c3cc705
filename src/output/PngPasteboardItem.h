// The clipboard item of an image copy whose PNG and temporary file may still be being made on
// a worker: it names "image/png" and the file targets at once, and holds their data once made.
// With a temporary file, the PNG is read back from it when asked for and not kept in memory.
#pragma once

#include "output/ClipboardPngFile.h"
#include "output/ImagePasteboard.h"
#include "platform/DeferredMimeData.h"

#include <QFuture>

#include <memory>
#include <optional>

class PngPasteboardItem final : public DeferredMimeData {
    Q_OBJECT
public:
    explicit PngPasteboardItem(QFuture<std::optional<PasteboardImage>> making);

    [[nodiscard]] bool isReady() const override { return settled_; }
    [[nodiscard]] QStringList formats() const override;

    // Takes the made data in and says it is ready; waits for the worker when it has not
    // finished (a reader in this process asked early). Main thread; once, later calls do
    // nothing.
    void settle();

protected:
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QFuture<std::optional<PasteboardImage>> making_;
    bool settled_ = false;
    std::shared_ptr<ClipboardPngFile> pngFile_;
};
