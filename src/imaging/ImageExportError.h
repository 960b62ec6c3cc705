// Why an image could not be exported, in the words the failure alerts show.
#pragma once

#include "app/SaveFormat.h"

#include <QString>

#include <utility>

class ImageExportError {
public:
    enum class Case { encodingFailed, renderFailed, webpUnavailable, engineUnavailable };

    // The format's name as the user sees it, e.g. "JPG".
    [[nodiscard]] static ImageExportError encodingFailed(const QString& formatName);
    [[nodiscard]] static ImageExportError renderFailed();
    [[nodiscard]] static ImageExportError webpUnavailable();
    // The format's encoder library could not be loaded; `message` names the package.
    [[nodiscard]] static ImageExportError engineUnavailable(const QString& message);

    // The error a caller reports when encodeImage gives nothing for the format: a WebP or HEIC
    // encoder whose library cannot be loaded says which package to install, and WebP counts as
    // unavailable only when the library loaded has no encoder at all.
    [[nodiscard]] static ImageExportError forFailedEncoding(SaveFormat format);

    [[nodiscard]] Case kind() const { return kind_; }
    // The format's name; for engineUnavailable, the loader's message.
    [[nodiscard]] const QString& formatName() const { return formatName_; }
    [[nodiscard]] QString localizedDescription() const;

    friend bool operator==(const ImageExportError&, const ImageExportError&) = default;

private:
    ImageExportError(Case kind, QString formatName)
        : kind_(kind)
        , formatName_(std::move(formatName)) {}

    Case kind_;
    QString formatName_;
};
