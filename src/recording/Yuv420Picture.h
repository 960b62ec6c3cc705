// A picture in the movie's colour, 8-bit YUV 4:2:0 in one block of memory. The capture thread
// converts each screen frame into one as it is grabbed, so frames wait for the encoder in 40 %
// of the screen pixels' size and the conversion runs beside the encoding instead of before it.
#pragma once

#include "recording/ColourConversion.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>

class Yuv420Picture {
public:
    // `size` is even in both directions.
    explicit Yuv420Picture(QSize size)
        : size_(size)
        , bytes_(new std::uint8_t[byteCount(size)]) {}

    [[nodiscard]] static std::size_t byteCount(QSize size) {
        return std::size_t(size.width()) * std::size_t(size.height()) * 3 / 2;
    }

    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] const std::uint8_t* bytes() const { return bytes_.get(); }
    [[nodiscard]] std::size_t byteCount() const { return byteCount(size_); }

    // The planes lie one after another, each row as wide as its plane.
    [[nodiscard]] YuvPlanes planes() {
        const auto offset = planeOffsets();
        std::uint8_t* bytes = bytes_.get();
        return {bytes,
                offset.yStride,
                bytes + offset.u,
                offset.chromaStride,
                bytes + offset.v,
                offset.chromaStride};
    }
    [[nodiscard]] const std::uint8_t* plane(int index) const {
        const auto offset = planeOffsets();
        return bytes_.get() + (index == 0 ? 0 : index == 1 ? offset.u : offset.v);
    }
    [[nodiscard]] int stride(int index) const {
        return index == 0 ? planeOffsets().yStride : planeOffsets().chromaStride;
    }

private:
    struct Offsets {
        std::ptrdiff_t u;
        std::ptrdiff_t v;
        int yStride;
        int chromaStride;
    };
    [[nodiscard]] Offsets planeOffsets() const {
        const std::ptrdiff_t luma = std::ptrdiff_t(size_.width()) * size_.height();
        return {luma, luma + luma / 4, size_.width(), size_.width() / 2};
    }

    QSize size_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};
