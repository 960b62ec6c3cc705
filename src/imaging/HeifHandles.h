// Owning wrappers for libheif's handles, so no return path forgets a release.
#pragma once

#include <libheif/heif.h>

#include <memory>

namespace Heif {

// The release function is part of the type, so the deleter holds no state and a handle is built
// from the raw pointer alone; unique_ptr skips the call when it holds null.
template <auto release> struct Releaser {
    template <typename T> void operator()(T* handle) const { release(handle); }
};

using Context = std::unique_ptr<heif_context, Releaser<heif_context_free>>;
using Encoder = std::unique_ptr<heif_encoder, Releaser<heif_encoder_release>>;
using Image = std::unique_ptr<heif_image, Releaser<heif_image_release>>;
using ImageHandle = std::unique_ptr<heif_image_handle, Releaser<heif_image_handle_release>>;
using EncodingOptions =
    std::unique_ptr<heif_encoding_options, Releaser<heif_encoding_options_free>>;

// Only the main code decides; the subcode and message are not looked at.
[[nodiscard]] inline bool failed(const heif_error& error) {
    return error.code != heif_error_Ok;
}

} // namespace Heif
