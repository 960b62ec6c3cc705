#include "imaging/ParallelPng.h"

#include <QByteArrayView>
#include <QThread>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Below this much raw pixel data a band's thread costs more than it saves.
constexpr qsizetype minimumBandBytes = 256 * 1024;
// Large IDAT chunks are valid, but some readers buffer a whole chunk: keep them modest.
constexpr qsizetype idatChunkBytes = 1 << 20;
// Rows are filtered and deflated in runs of this many; each run's share of zero bytes after
// filtering picks how it is deflated.
constexpr int rowsPerRun = 16;
// Below this share of zero bytes the rows are noise to deflate's search for repeats (a photo,
// a video frame): long searches find little there, and looking for runs alone compresses them
// as well or better in a third of the time. Interface and text rows, mostly zeros once
// filtered, keep the full search.
constexpr double noisyZeroShare = 0.5;

enum Filter : unsigned char { none = 0, sub = 1, up = 2, average = 3, paeth = 4 };

unsigned char paethPredictor(int left, int above, int upperLeft) {
    const int estimate = left + above - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft)
        return static_cast<unsigned char>(left);
    if (toAbove <= toUpperLeft)
        return static_cast<unsigned char>(above);
    return static_cast<unsigned char>(upperLeft);
}

// The sum of the bytes read as signed, as absolute values. |b| of a byte read as signed is the
// smaller of b and 256 - b read as unsigned, a byte-wide minimum that vectorises fully; sums
// are kept in 32 bits over blocks that cannot overflow them, where 64-bit sums took the
// compiler four widenings a byte.
std::uint64_t absoluteSum(const unsigned char* bytes, qsizetype length) {
    constexpr qsizetype block = qsizetype(1) << 24;
    std::uint64_t total = 0;
    for (qsizetype start = 0; start < length; start += block) {
        const qsizetype end = std::min(length, start + block);
        std::uint32_t sum = 0;
        for (qsizetype i = start; i < end; ++i) {
            const unsigned char byte = bytes[i];
            sum += std::min(byte, static_cast<unsigned char>(-byte));
        }
        total += sum;
    }
    return total;
}

// Filters one row with every filter type and keeps the one whose bytes, read as signed,
// sum to the least: the usual heuristic, and what keeps our files as small as libpng's.
// `above` is the row above, all zeros for the image's first row. One plain loop per filter
// so that the compiler can vectorise all but Paeth. Writes the filter byte and the row.
void filterRow(const unsigned char* row, const unsigned char* above, qsizetype length, int bpp,
               std::array<std::vector<unsigned char>, 5>& scratch, unsigned char* out) {
    unsigned char* subRow = scratch[sub].data();
    unsigned char* upRow = scratch[up].data();
    unsigned char* averageRow = scratch[average].data();
    unsigned char* paethRow = scratch[paeth].data();
    for (qsizetype i = 0; i < bpp; ++i) {
        subRow[i] = row[i];
        upRow[i] = static_cast<unsigned char>(row[i] - above[i]);
        averageRow[i] = static_cast<unsigned char>(row[i] - (above[i] >> 1));
        paethRow[i] = static_cast<unsigned char>(row[i] - above[i]);
    }
    for (qsizetype i = bpp; i < length; ++i)
        subRow[i] = static_cast<unsigned char>(row[i] - row[i - bpp]);
    for (qsizetype i = bpp; i < length; ++i)
        upRow[i] = static_cast<unsigned char>(row[i] - above[i]);
    for (qsizetype i = bpp; i < length; ++i)
        averageRow[i] = static_cast<unsigned char>(row[i] - ((row[i - bpp] + above[i]) >> 1));
    for (qsizetype i = bpp; i < length; ++i)
        paethRow[i] = static_cast<unsigned char>(
            row[i] - paethPredictor(row[i - bpp], above[i], above[i - bpp]));

    std::array<std::uint64_t, 5> cost{absoluteSum(row, length), absoluteSum(subRow, length),
                                      absoluteSum(upRow, length), absoluteSum(averageRow, length),
                                      absoluteSum(paethRow, length)};
    const auto best =
        static_cast<std::size_t>(std::min_element(cost.begin(), cost.end()) - cost.begin());
    out[0] = static_cast<unsigned char>(best);
    std::memcpy(out + 1, best == none ? row : scratch[best].data(),
                static_cast<std::size_t>(length));
}

struct Band {
    int firstRow = 0;
    int rowCount = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 0;
    uLong filteredLength = 0;
    bool ok = false;
};

struct DeflateEnd {
    void operator()(z_stream* stream) const {
        deflateEnd(stream);
        delete stream;
    }
};

// Rows of the source in the file's pixel layout, with the row above them so that the first
// can be filtered against it as a single-threaded encoder would. Converted a run at a time: a
// whole band's copy is fresh memory (a 4K screen's bands, 25 MB) whose first touch costs more
// than the conversion on virtual machines.
QImage runPixels(const QImage& source, int firstRow, int rowCount, QImage::Format target) {
    const int from = std::max(firstRow - 1, 0);
    const QImage view(source.constScanLine(from), source.width(), firstRow + rowCount - from,
                      source.bytesPerLine(), source.format());
    return view.convertToFormat(target);
}

qsizetype zeroBytes(const unsigned char* bytes, qsizetype length) {
    qsizetype zeros = 0;
    for (qsizetype i = 0; i < length; ++i)
        zeros += bytes[i] == 0 ? 1 : 0;
    return zeros;
}

void encodeBand(const QImage& source, QImage::Format target, int bytesPerPixel, int level,
                Band& band) {
    const qsizetype rowLength = qsizetype(source.width()) * bytesPerPixel;
    const qsizetype filteredRowLength = rowLength + 1;
    // One deflate call takes a 32-bit length; no run of rows of a real image comes close.
    if (filteredRowLength * rowsPerRun > std::numeric_limits<uInt>::max() / 2)
        return;
    band.filteredLength = static_cast<uLong>(filteredRowLength * band.rowCount);

    std::unique_ptr<z_stream, DeflateEnd> stream(new z_stream{});
    // Raw deflate: the zlib header and checksum are written once for the joined stream.
    int strategy = Z_FILTERED;
    if (deflateInit2(stream.get(), level, Z_DEFLATED, -15, 8, strategy) != Z_OK) {
        stream.release();
        return;
    }
    // Room for the worst case, so deflate never waits for output space; each change of
    // strategy ends a block, which may cost a few bytes more.
    const qsizetype runs = band.rowCount / rowsPerRun + 1;
    band.deflated.resize(static_cast<qsizetype>(deflateBound(stream.get(), band.filteredLength)) +
                         runs * 16 + 16);
    stream->next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream->avail_out = static_cast<uInt>(band.deflated.size());

    std::array<std::vector<unsigned char>, 5> scratch;
    for (auto& buffer : scratch)
        buffer.resize(static_cast<std::size_t>(rowLength));
    const std::vector<unsigned char> zeros(static_cast<std::size_t>(rowLength));
    std::vector<unsigned char> filtered(static_cast<std::size_t>(filteredRowLength * rowsPerRun));
    uLong adler = adler32_z(0, nullptr, 0);
    for (int first = 0; first < band.rowCount; first += rowsPerRun) {
        const int count = std::min(rowsPerRun, band.rowCount - first);
        const int firstRow = band.firstRow + first;
        const QImage pixels = runPixels(source, firstRow, count, target);
        const int skip = firstRow > 0 ? 1 : 0;
        qsizetype zeroCount = 0;
        for (int y = 0; y < count; ++y) {
            const int line = y + skip;
            unsigned char* out = filtered.data() + filteredRowLength * y;
            filterRow(pixels.constScanLine(line),
                      line > 0 ? pixels.constScanLine(line - 1) : zeros.data(), rowLength,
                      bytesPerPixel, scratch, out);
            zeroCount += zeroBytes(out + 1, rowLength);
        }
        const qsizetype length = filteredRowLength * count;
        const int wanted =
            zeroCount < qsizetype(double(rowLength * count) * noisyZeroShare) ? Z_RLE : Z_FILTERED;
        if (wanted != strategy) {
            if (deflateParams(stream.get(), level, wanted) != Z_OK)
                return;
            strategy = wanted;
        }
        adler = adler32_z(adler, filtered.data(), static_cast<std::size_t>(length));
        stream->next_in = filtered.data();
        stream->avail_in = static_cast<uInt>(length);
        // A full flush ends the band on a byte boundary without the final-block bit, so the
        // next band's blocks can follow it directly; only the last band finishes the stream.
        const bool lastRun = first + count == band.rowCount;
        const int flush = !lastRun ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_FULL_FLUSH;
        const int result = deflate(stream.get(), flush);
        const int expected = flush == Z_FINISH ? Z_STREAM_END : Z_OK;
        if (result != expected || stream->avail_in != 0 || stream->avail_out == 0)
            return;
    }
    band.adler = adler;
    band.deflated.resize(static_cast<qsizetype>(stream->total_out));
    band.ok = true;
}

// Appends the check of the chunk whose type starts at typeAt: its type and data.
void appendCrc(QByteArray& file, qsizetype typeAt) {
    const auto* start = reinterpret_cast<const Bytef*>(file.constData() + typeAt);
    std::array<char, 4> crc{};
    qToBigEndian(static_cast<quint32>(crc32_z(crc32_z(0, nullptr, 0), start,
                                              static_cast<std::size_t>(file.size() - typeAt))),
                 crc.data());
    file.append(crc.data(), 4);
}

// Appends the chunk's length and type; its data follow, then appendCrc.
qsizetype appendChunkStart(QByteArray& file, const char* type, qsizetype length) {
    std::array<char, 4> size{};
    qToBigEndian(static_cast<quint32>(length), size.data());
    file.append(size.data(), 4);
    const qsizetype typeAt = file.size();
    file.append(type, 4);
    return typeAt;
}

void appendChunk(QByteArray& file, const char* type, const char* data, qsizetype length) {
    const qsizetype typeAt = appendChunkStart(file, type, length);
    file.append(data, length);
    appendCrc(file, typeAt);
}

// The zlib stream, given in pieces, as IDAT chunks written straight into the file: joining
// the pieces first would be one more copy of all of it in fresh memory.
void appendDataChunks(QByteArray& file, const std::vector<QByteArrayView>& stream) {
    qsizetype total = 0;
    for (const QByteArrayView piece : stream)
        total += piece.size();
    std::size_t piece = 0;
    qsizetype offset = 0;
    for (qsizetype at = 0; at < total; at += idatChunkBytes) {
        const qsizetype length = std::min(idatChunkBytes, total - at);
        const qsizetype typeAt = appendChunkStart(file, "IDAT", length);
        for (qsizetype left = length; left > 0;) {
            const QByteArrayView from = stream[piece];
            const qsizetype taken = std::min(left, from.size() - offset);
            file.append(from.data() + offset, taken);
            offset += taken;
            left -= taken;
            if (offset == from.size()) {
                ++piece;
                offset = 0;
            }
        }
        appendCrc(file, typeAt);
    }
}

// CMF for deflate with a 32 KiB window, then FLG with the level hint and the check bits.
std::array<char, 2> zlibHeader(int level) {
    const int levelHint = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    const int cmf = 0x78;
    int flg = levelHint << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    return {static_cast<char>(cmf), static_cast<char>(flg)};
}

int chosenBandCount(const QImage& image, int requested, qsizetype rowBytes) {
    if (requested > 0)
        return std::min(requested, image.height());
    const qsizetype total = rowBytes * image.height();
    const auto byData = static_cast<int>(std::max<qsizetype>(total / minimumBandBytes, 1));
    return std::clamp(std::min(QThread::idealThreadCount(), byData), 1, image.height());
}

} // namespace

std::optional<QByteArray> encodePngInBands(const QImage& image, int zlibLevel, int bandCount) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format target = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int bytesPerPixel = alpha ? 4 : 3;
    // Band views share the source's rows, which needs a format without a colour table.
    const QImage source = image.format() == QImage::Format_Indexed8 ||
                                  image.format() == QImage::Format_Mono ||
                                  image.format() == QImage::Format_MonoLSB
                              ? image.convertToFormat(target)
                              : image;

    const int bands = chosenBandCount(source, bandCount, qsizetype(source.width()) * bytesPerPixel);
    std::vector<Band> work(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        auto& band = work[static_cast<std::size_t>(i)];
        band.firstRow = static_cast<int>(qint64(source.height()) * i / bands);
        band.rowCount = static_cast<int>(qint64(source.height()) * (i + 1) / bands) - band.firstRow;
        band.last = i == bands - 1;
    }
    {
        std::vector<std::jthread> threads;
        threads.reserve(work.size() - 1);
        for (std::size_t i = 1; i < work.size(); ++i)
            threads.emplace_back(
                [&, i] { encodeBand(source, target, bytesPerPixel, zlibLevel, work[i]); });
        encodeBand(source, target, bytesPerPixel, zlibLevel, work[0]);
    }

    qsizetype streamSize = 6;
    for (const auto& band : work) {
        if (!band.ok)
            return std::nullopt;
        streamSize += band.deflated.size();
    }
    const auto header = zlibHeader(zlibLevel);
    std::vector<QByteArrayView> stream{QByteArrayView(header.data(), 2)};
    uLong adler = adler32_z(0, nullptr, 0);
    for (const auto& band : work) {
        stream.emplace_back(band.deflated);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filteredLength));
    }
    std::array<char, 4> checksum{};
    qToBigEndian(static_cast<quint32>(adler), checksum.data());
    stream.emplace_back(checksum.data(), 4);

    QByteArray file;
    file.reserve(streamSize + streamSize / idatChunkBytes * 12 + 128);
    file.append("\x89PNG\r\n\x1a\n", 8);
    std::array<char, 13> ihdr{};
    qToBigEndian(static_cast<quint32>(source.width()), ihdr.data());
    qToBigEndian(static_cast<quint32>(source.height()), ihdr.data() + 4);
    ihdr[8] = 8;             // bits per channel
    ihdr[9] = alpha ? 6 : 2; // truecolour with or without alpha
    appendChunk(file, "IHDR", ihdr.data(), ihdr.size());
    if (source.dotsPerMeterX() > 0 && source.dotsPerMeterY() > 0) {
        std::array<char, 9> phys{};
        qToBigEndian(static_cast<quint32>(source.dotsPerMeterX()), phys.data());
        qToBigEndian(static_cast<quint32>(source.dotsPerMeterY()), phys.data() + 4);
        phys[8] = 1; // per metre
        appendChunk(file, "pHYs", phys.data(), phys.size());
    }
    appendDataChunks(file, stream);
    appendChunk(file, "IEND", nullptr, 0);
    return file;
}
