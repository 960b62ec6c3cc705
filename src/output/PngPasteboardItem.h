// The clipboard item of an image copy whose PNG and temporary file may still be being made on
// workers: it names "image/png" and the file targets at once. The PNG is handed out as soon as
// it is made, the file targets once the file is written; from then on the PNG is read back from
// the file when asked for and no longer kept in memory.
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
    // `made` gives the PNG again with its file, written after `png` gave it.
    PngPasteboardItem(QFuture<std::optional<QByteArray>> png,
                      QFuture<std::optional<PasteboardImage>> made);

    [[nodiscard]] bool isReadyFor(const QString& format) const override;
    [[nodiscard]] QStringList formats() const override;

    // Take the made PNG, and the file, in and say so; each waits for its worker when it has
    // not finished (a reader in this process asked early). Main thread; once each, later
    // calls do nothing. Taking the file takes the PNG first.
    void takePng();
    void takeFile();

protected:
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QFuture<std::optional<QByteArray>> png_;
    QFuture<std::optional<PasteboardImage>> made_;
    bool pngTaken_ = false;
    bool fileTaken_ = false;
    std::shared_ptr<ClipboardPngFile> pngFile_;
};
