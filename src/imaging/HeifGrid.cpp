#include "imaging/HeifGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdint>

namespace {

// Apple's 48-megapixel photos are 192 tiles of 512 by 512.
constexpr qsizetype maxTiles = 4096;

// Bounds-checked big-endian reads over one box's contents.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes)
        : bytes_(bytes) {}

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] bool atEnd() const { return position_ >= bytes_.size(); }

    std::uint64_t read(int size) {
        if (!ok_ || bytes_.size() - position_ < size) {
            ok_ = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | std::uint8_t(bytes_[position_++]);
        return value;
    }

    // The next box: its type and contents; nothing at the end or when it runs past the end.
    std::optional<std::pair<QByteArray, QByteArrayView>> nextBox() {
        if (atEnd())
            return std::nullopt;
        const qsizetype start = position_;
        std::uint64_t size = read(4);
        const QByteArray type = bytes_
                                    .sliced(std::min(position_, bytes_.size()),
                                            std::min<qsizetype>(4, bytes_.size() - position_))
                                    .toByteArray();
        read(4);
        if (size == 1)
            size = read(8);
        else if (size == 0)
            size = std::uint64_t(bytes_.size() - start);
        const qsizetype header = position_ - start;
        if (!ok_ || size < std::uint64_t(header) || size > std::uint64_t(bytes_.size() - start)) {
            ok_ = false;
            return std::nullopt;
        }
        position_ = start + qsizetype(size);
        return std::pair{type, bytes_.sliced(start + header, qsizetype(size) - header)};
    }

private:
    QByteArrayView bytes_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

struct Meta {
    std::uint32_t primary = 0;
    QList<std::uint32_t> tiles;
    QList<std::pair<std::uint64_t, std::uint64_t>> sizes; // ipco's "ispe" by index - 1
    QHash<std::uint32_t, QList<int>> properties;          // item to ipco indices
    // The size of the picture the primary grid's tiles are put together in, when its
    // descriptor could be read: libheif makes that picture before it decodes a tile.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> canvas;
    QHash<std::uint32_t, QByteArray> items; // from "iinf": id to type
    // A box that real files hold once appears twice: this reader and libheif might pick
    // different ones, so the check could judge a decoy while libheif decodes the real thing.
    bool ambiguous = false;
};

// Whether the box type was seen before; remembers it otherwise.
bool repeated(QList<QByteArray>& seen, const QByteArray& type) {
    if (seen.contains(type))
        return true;
    seen.append(type);
    return false;
}

void readReferences(QByteArrayView iref, Meta& meta) {
    Cursor cursor(iref);
    const int idSize = cursor.read(1) == 0 ? 2 : 4;
    cursor.read(3);
    while (auto box = cursor.nextBox()) {
        Cursor reference(box->second);
        const auto from = std::uint32_t(reference.read(idSize));
        const auto count = reference.read(2);
        if (box->first != "dimg" || from != meta.primary)
            continue;
        for (std::uint64_t i = 0; i < count && reference.ok(); ++i)
            meta.tiles.append(std::uint32_t(reference.read(idSize)));
    }
}

void readProperties(QByteArrayView iprp, Meta& meta) {
    Cursor cursor(iprp);
    QList<QByteArray> seen;
    while (auto box = cursor.nextBox()) {
        if ((box->first == "ipco" || box->first == "ipma") && repeated(seen, box->first)) {
            meta.ambiguous = true;
            return;
        }
        if (box->first == "ipco") {
            Cursor properties(box->second);
            while (auto property = properties.nextBox()) {
                Cursor contents(property->second);
                contents.read(4);
                const auto width = contents.read(4);
                const auto height = contents.read(4);
                meta.sizes.append(property->first == "ispe" && contents.ok()
                                      ? std::pair{width, height}
                                      : std::pair<std::uint64_t, std::uint64_t>{0, 0});
            }
        } else if (box->first == "ipma") {
            Cursor associations(box->second);
            const auto version = associations.read(1);
            const bool wideIndex = (associations.read(3) & 1) != 0;
            const auto entries = associations.read(4);
            for (std::uint64_t i = 0; i < entries && associations.ok(); ++i) {
                const auto item = std::uint32_t(associations.read(version < 1 ? 2 : 4));
                const auto count = associations.read(1);
                QList<int>& indices = meta.properties[item];
                for (std::uint64_t j = 0; j < count && associations.ok(); ++j) {
                    const auto index = associations.read(wideIndex ? 2 : 1);
                    indices.append(int(index & (wideIndex ? 0x7fff : 0x7f)));
                }
            }
        }
    }
}

// The bytes of an item's first extent, from the file or from "idat"; nothing when "iloc" does
// not say or points outside them.
std::optional<QByteArrayView> itemData(QByteArrayView iloc, QByteArrayView idat,
                                       QByteArrayView file, std::uint32_t item) {
    Cursor cursor(iloc);
    const auto version = cursor.read(1);
    cursor.read(3);
    const auto sizes = cursor.read(2);
    const int offsetSize = int(sizes >> 12), lengthSize = int((sizes >> 8) & 0xf);
    const int baseOffsetSize = int((sizes >> 4) & 0xf);
    const int indexSize = version == 1 || version == 2 ? int(sizes & 0xf) : 0;
    const auto count = cursor.read(version < 2 ? 2 : 4);
    for (std::uint64_t i = 0; i < count && cursor.ok(); ++i) {
        const auto id = std::uint32_t(cursor.read(version < 2 ? 2 : 4));
        const auto method = version == 1 || version == 2 ? cursor.read(2) & 0xf : 0;
        cursor.read(2);
        const auto base = cursor.read(baseOffsetSize);
        const auto extents = cursor.read(2);
        for (std::uint64_t e = 0; e < extents && cursor.ok(); ++e) {
            cursor.read(indexSize);
            const auto offset = base + cursor.read(offsetSize);
            const auto length = cursor.read(lengthSize);
            if (id != item || e > 0 || !cursor.ok())
                continue;
            // libheif reads an "idat" extent from the file at the box's contents, whether or
            // not it ends inside the box: so does this.
            const QByteArrayView from = method == 0 ? file
                                        : method == 1 && !idat.isNull()
                                            ? file.sliced(idat.data() - file.data())
                                            : QByteArrayView();
            if (method > 1 || offset > std::uint64_t(from.size()) ||
                length > std::uint64_t(from.size()) - offset)
                return std::nullopt;
            return from.sliced(qsizetype(offset),
                               length == 0 ? from.size() - qsizetype(offset) : qsizetype(length));
        }
    }
    return std::nullopt;
}

// The items "iinf" names, each with its four-letter type ("grid", "hvc1", ...; empty where
// the entry is too old to say).
QHash<std::uint32_t, QByteArray> readItems(QByteArrayView iinf) {
    QHash<std::uint32_t, QByteArray> items;
    Cursor cursor(iinf);
    const auto version = cursor.read(1);
    cursor.read(3);
    cursor.read(version == 0 ? 2 : 4);
    while (auto entry = cursor.nextBox()) {
        Cursor infe(entry->second);
        const auto entryVersion = infe.read(1);
        infe.read(3);
        if (entry->first != "infe")
            continue;
        const auto id = std::uint32_t(infe.read(entryVersion < 3 ? 2 : 4));
        infe.read(2);
        const auto type = entryVersion >= 2 ? infe.read(4) : 0;
        if (infe.ok())
            items.insert(id, type == 0
                                 ? QByteArray()
                                 : QByteArray::fromStdString({char(type >> 24), char(type >> 16),
                                                              char(type >> 8), char(type)}));
    }
    return items;
}

// A grid's descriptor: version, flags (bit 0: 32-bit sizes), rows and columns less one, then
// the output width and height.
std::optional<std::pair<std::uint64_t, std::uint64_t>> gridCanvas(QByteArrayView descriptor) {
    Cursor cursor(descriptor);
    cursor.read(1);
    const int size = (cursor.read(1) & 1) != 0 ? 4 : 2;
    cursor.read(2);
    const auto width = cursor.read(size);
    const auto height = cursor.read(size);
    if (!cursor.ok())
        return std::nullopt;
    return std::pair{width, height};
}

std::optional<Meta> readMeta(QByteArrayView file) {
    Cursor top(file);
    std::optional<Meta> found;
    while (auto box = top.nextBox()) {
        if (box->first != "meta")
            continue;
        if (found) {
            found->ambiguous = true;
            return found;
        }
        Meta& meta = found.emplace();
        Cursor children(box->second.sliced(std::min<qsizetype>(4, box->second.size())));
        QByteArrayView iref, iloc, idat, iinf;
        QList<QByteArray> seen;
        while (auto child = children.nextBox()) {
            if ((child->first == "pitm" || child->first == "iref" || child->first == "iprp" ||
                 child->first == "iloc" || child->first == "idat" || child->first == "iinf") &&
                repeated(seen, child->first)) {
                meta.ambiguous = true;
                return found;
            }
            if (child->first == "pitm") {
                Cursor pitm(child->second);
                meta.primary = std::uint32_t(pitm.read(1) == 0 ? (pitm.read(3), pitm.read(2))
                                                               : (pitm.read(3), pitm.read(4)));
            } else if (child->first == "iref") {
                iref = child->second;
            } else if (child->first == "iprp") {
                readProperties(child->second, meta);
            } else if (child->first == "iloc") {
                iloc = child->second;
            } else if (child->first == "idat") {
                idat = child->second;
            } else if (child->first == "iinf") {
                iinf = child->second;
            }
        }
        // The references are read last: they are filtered by the primary item.
        readReferences(iref, meta);
        meta.items = readItems(iinf);
        const auto descriptor = itemData(iloc, idat, file, meta.primary);
        if (descriptor && meta.items.value(meta.primary) == "grid")
            meta.canvas = gridCanvas(*descriptor);
    }
    return found;
}

} // namespace

std::optional<QString> checkGridTiles(QByteArrayView file, qint64 maxBytes, qint64 bytesPerPixel) {
    const auto meta = readMeta(file);
    if (meta && meta->ambiguous)
        return QCoreApplication::translate("ImageFiles", "无法读取这个 HEIC 图片。");
    if (!meta)
        return std::nullopt;
    const QString tooLarge = QCoreApplication::translate("ImageFiles", "图片太大，无法打开。");
    const qint64 budgetPixels = maxBytes / bytesPerPixel;
    // Each side fits in 32 bits, so the product cannot overflow. Judged whatever the tiles
    // look like: libheif makes the picture before it finds that a tile is missing.
    if (meta->canvas && meta->canvas->first * meta->canvas->second > std::uint64_t(budgetPixels))
        return tooLarge;
    // libheif stops the whole program on an image made of an item that is not there, and it
    // reads references this reader cannot: an image made of others whose references cannot be
    // read here is not handed to it.
    const QString unreadable =
        QCoreApplication::translate("ImageFiles", "无法读取这个 HEIC 图片。");
    static const QList<QByteArray> madeOfOthers{"grid", "iden", "iovl"};
    if (meta->tiles.isEmpty())
        return madeOfOthers.contains(meta->items.value(meta->primary))
                   ? std::optional<QString>(unreadable)
                   : std::nullopt;
    if (!meta->items.isEmpty() &&
        std::any_of(meta->tiles.begin(), meta->tiles.end(),
                    [&](std::uint32_t tile) { return !meta->items.contains(tile); }))
        return unreadable;
    if (meta->tiles.size() > maxTiles)
        return tooLarge;
    qint64 pixels = 0;
    for (const std::uint32_t tile : meta->tiles) {
        for (const int index : meta->properties.value(tile)) {
            if (index < 1 || index > meta->sizes.size())
                continue;
            const auto [width, height] = meta->sizes[index - 1];
            // Each side fits in 32 bits, so one product cannot overflow; the sum is checked as
            // it grows.
            pixels +=
                qint64(std::min<std::uint64_t>(width * height, std::uint64_t(budgetPixels) + 1));
            if (pixels > budgetPixels)
                return tooLarge;
        }
    }
    return std::nullopt;
}
