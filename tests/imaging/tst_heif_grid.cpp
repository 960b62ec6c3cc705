/*
 * Builds small HEIF files byte by byte and checks which of them checkGridTiles refuses, and with
 * which message. Helpers for numbers and boxes nest into a builder for a file whose primary item
 * is a grid; a second builder makes the grid's descriptor, and another function adds it to the
 * finished file by growing its last box. The data rows combine these into ordinary, oversized,
 * damaged and duplicated structures. No picture is decoded, as the files hold structure and no
 * image data.
 */
#include "imaging/HeifGrid.h"

#include <QTest>

namespace {

// Big-endian, as HEIF stores numbers: be(0x4400, 2) gives the bytes 44 00. Bits above the given
// size are dropped, so the value must fit.
QByteArray be(quint64 value, int size) {
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xff));
    return bytes;
}

// The size field counts its own 8-byte header, so an empty box says 8. The type must have four
// characters.
QByteArray box(const char* type, const QByteArray& payload) {
    return be(quint64(8 + payload.size()), 4) + QByteArray(type, 4) + payload;
}

// One byte of version and three of flags come before the payload, which puts the contents 12 bytes
// into the box.
QByteArray fullBox(const char* type, int version, int flags, const QByteArray& payload) {
    return box(type, be(quint64(version), 1) + be(quint64(flags), 3) + payload);
}

struct Tile {
    quint32 id;
    quint32 width;
    quint32 height;
};

// A HEIF "meta" box whose primary item 1 is a grid referencing the tile ids in order (a tile
// may be named many times); each distinct tile gets an "ispe" of its own size. Item 99 also
// references every tile, as a thumbnail grid might. A decoy box, when given, follows the box
// of its type in "meta" (a "meta" decoy follows the whole "meta").
QByteArray gridFile(const QList<Tile>& tiles, const QList<quint32>& references, int irefVersion = 0,
                    int ipmaVersion = 0, bool wideIndex = false, const QByteArray& decoy = {}) {
    // A box's type stands in bytes 4 to 7, after its size. With no decoy this is empty and matches
    // no type, so after() adds nothing anywhere.
    const QByteArray decoyType = decoy.mid(4, 4);
    const auto after = [&](const char* type) { return decoyType == type ? decoy : QByteArray(); };
    // Version 0 of "iref" has 16-bit item ids, version 1 has 32-bit ones. The reference count
    // takes 16 bits in both, so a list can't exceed 65,535.
    const int idSize = irefVersion == 0 ? 2 : 4;
    QByteArray dimg = be(1, idSize) + be(quint64(references.size()), 2);
    for (const quint32 id : references)
        dimg += be(id, idSize);
    QByteArray other = be(99, idSize) + be(quint64(references.size()), 2);
    for (const quint32 id : references)
        other += be(id, idSize);
    // Item 99's references stand first, so a reader has to look at the source id and can't just
    // take the first "dimg" as the primary's.
    const QByteArray iref = fullBox("iref", irefVersion, 0, box("dimg", other) + box("dimg", dimg));

    QByteArray ipco;
    QByteArray ipma = be(quint64(tiles.size()), 4);
    int index = 0;
    for (const Tile& tile : tiles) {
        ipco += box("hvcC", QByteArray(4, '\0'));
        ipco += fullBox("ispe", 0, 0, be(tile.width, 4) + be(tile.height, 4));
        // Properties are numbered from 1 through the whole "ipco", two per tile: the first tile
        // has 1 and 2, the second 3 and 4. The "ispe" is the even one.
        index += 2;
        ipma += be(tile.id, ipmaVersion < 1 ? 2 : 4) + be(2, 1);
        // The top bit marks the property as essential and the rest is its index, so the second
        // tile's entries are the bytes 83 04, or 80 03 00 04 when wide. Narrow indices have 7
        // bits, enough for 63 tiles.
        ipma +=
            wideIndex ? be(quint64(0x8000 | (index - 1)), 2) : be(quint64(0x80 | (index - 1)), 1);
        ipma += wideIndex ? be(quint64(index), 2) : be(quint64(index), 1);
    }
    const QByteArray iprp =
        box("iprp", box("ipco", ipco) + after("ipco") +
                        fullBox("ipma", ipmaVersion, wideIndex ? 1 : 0, ipma) + after("ipma"));
    const QByteArray meta = fullBox("meta", 0, 0,
                                    fullBox("pitm", 0, 0, be(1, 2)) + after("pitm") + iref +
                                        after("iref") + iprp + after("iprp"));
    return box("ftyp", QByteArray("heic") + be(0, 4) + "mif1heic") + meta + after("meta");
}

// An "iloc" and an "idat" that hold the primary grid's descriptor: the picture the tiles are
// put together in, with 32-bit sides when `wideSides`.
QByteArray gridDescriptor(quint32 width, quint32 height, bool wideSides = false) {
    const int side = wideSides ? 4 : 2;
    // Version, flags, rows minus one, columns minus one, then the sides: a 2x2 grid. Bit 0 of the
    // flags announces 32-bit sides. The whole takes 8 bytes, or 12 when wide.
    const QByteArray descriptor = be(0, 1) + be(wideSides ? 1 : 0, 1) + be(1, 1) + be(1, 1) +
                                  be(width, side) + be(height, side);
    // 0x4400 declares 4-byte offsets and lengths and no base offset. The single entry is for item
    // 1, with construction method 1, meaning its offset counts from the start of the "idat"
    // contents: offset 0, the descriptor's length.
    const QByteArray iloc = fullBox("iloc", 1, 0,
                                    be(0x4400, 2) + be(1, 2) + be(1, 2) + be(1, 2) + be(0, 2) +
                                        be(1, 2) + be(0, 4) + be(quint64(descriptor.size()), 4));
    QByteArray entries = fullBox("infe", 2, 0, be(1, 2) + be(0, 2) + "grid");
    // Items 2 to 5 are declared as coded tiles whatever tiles the file has; an id outside 1 to 5
    // is unknown to this list.
    for (quint32 tile = 2; tile <= 5; ++tile)
        entries += fullBox("infe", 2, 0, be(tile, 2) + be(0, 2) + "hvc1");
    return fullBox("iinf", 0, 0, be(5, 2) + entries) + iloc + box("idat", descriptor);
}

// A file of gridFile's (its "meta" last) with `extra` boxes added at the end of its "meta".
QByteArray withInMeta(const QByteArray& file, const QByteArray& extra) {
    // The first "meta" in the bytes is the box's type, and its size field is the four bytes before
    // it. The new size runs to the end of the file, so "meta" must be the last box.
    const qsizetype meta = file.indexOf("meta") - 4;
    QByteArray grown = file + extra;
    grown.replace(meta, 4, be(quint64(grown.size() - meta), 4));
    return grown;
}

QList<quint32> repeated(quint32 id, int count) {
    return QList<quint32>(count, id);
}

// 512 MiB at 8 bytes a pixel is 67,108,864 pixels, or 256 tiles of 512 x 512. The rows naming such
// a tile 512 times need twice that.
constexpr qint64 budget = qint64(512) * 1024 * 1024;
constexpr qint64 bytesPerPixel = 8;

} // namespace

class HeifGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkGridTiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral("图片太大，无法打开。");
        const QString unreadable = QStringLiteral("无法读取这个 HEIC 图片。");
        const QList<Tile> fourTiles{{2, 512, 512}, {3, 512, 512}, {4, 512, 512}, {5, 512, 512}};
        QTest::newRow("no meta") << box("ftyp", "heic") << false << QString();
        QTest::newRow("a 2x2 grid") << gridFile(fourTiles, {2, 3, 4, 5}) << false << QString();
        QTest::newRow("32-bit ids and wide property indices")
            << gridFile(fourTiles, {2, 3, 4, 5}, 1, 1, true) << false << QString();
        // 16 x 32 references to one 512 x 512 tile: a 1.5 KB file, a gigabyte of decoding.
        QTest::newRow("one tile named 512 times")
            << gridFile({{2, 512, 512}}, repeated(2, 512)) << true << tooLarge;
        QTest::newRow("the same in 32-bit ids")
            << gridFile({{2, 512, 512}}, repeated(2, 512), 1, 1, true) << true << tooLarge;
        // One of these tiles alone takes 16384 * 16384 * 8 bytes, which is 2 GiB, four times the
        // budget.
        QTest::newRow("tiles far larger than any grid")
            << gridFile({{2, 16384, 16384}, {3, 16384, 16384}}, {2, 3}) << true << tooLarge;
        // 5,000 one-pixel tiles need just 40,000 bytes, so this refusal must come from the number
        // of tiles and not from the budget.
        QTest::newRow("more tiles than any photo has")
            << gridFile({{2, 1, 1}}, repeated(2, 5000)) << true << tooLarge;
        // The sides multiplied by 8 bytes overflow 64 bits; a product that wrapped could look
        // small and slip under the budget.
        QTest::newRow("largest sides")
            << gridFile({{2, 0xffffffff, 0xffffffff}}, {2}) << true << tooLarge;
        const QByteArray big = gridFile({{2, 512, 512}}, repeated(2, 512));
        // The same bytes are refused when whole. Cut by 20, "meta" claims more than is left, and
        // the check raises no objection to such a file.
        QTest::newRow("cut short") << big.left(big.size() - 20) << false << QString();
        QByteArray lying = big;
        // Overwrites the size of "ftyp", so the next box would begin almost 4 GiB on and "meta" is
        // not reached.
        lying.replace(0, 4, be(0xfffffff0, 4));
        QTest::newRow("first box claims more than the file") << lying << false << QString();

        // libheif reads the first of each box, a reader keeping the last would judge the decoy:
        // 4,096 references to one tile hide behind a harmless second box.
        const QList<Tile> oneTile{{2, 512, 512}};
        const QList<quint32> flood = repeated(2, 4096);
        const QByteArray emptyIref = fullBox("iref", 0, 0, {});
        // The flood alone needs 8 GiB, yet the expected message is the unreadable one: the second
        // box must be reported before any size verdict. The other decoy rows expect the same.
        QTest::newRow("decoy iref")
            << gridFile(oneTile, flood, 0, 0, false, emptyIref) << true << unreadable;
        QTest::newRow("decoy pitm")
            << gridFile(oneTile, flood, 0, 0, false, fullBox("pitm", 0, 0, be(7, 2))) << true
            << unreadable;
        QTest::newRow("decoy iprp")
            << gridFile(oneTile, flood, 0, 0, false, box("iprp", {})) << true << unreadable;
        QTest::newRow("decoy ipco")
            << gridFile(oneTile, flood, 0, 0, false, box("ipco", {})) << true << unreadable;
        QTest::newRow("decoy ipma")
            << gridFile(oneTile, flood, 0, 0, false, fullBox("ipma", 0, 0, be(0, 4))) << true
            << unreadable;
        // This decoy stands beside the first "meta" at the top level, so duplicates must be
        // noticed there too, not just inside it.
        QTest::newRow("decoy meta")
            << gridFile(oneTile, flood, 0, 0, false, fullBox("meta", 0, 0, {})) << true
            << unreadable;
        QTest::newRow("one harmless grid") << gridFile(oneTile, {2}) << false << QString();
        const QByteArray grid = gridFile(fourTiles, {2, 3, 4, 5});
        // 1024 x 1024 is exactly what four 512-pixel tiles fill, 8 MiB at 8 bytes a pixel.
        QTest::newRow("grid picture as large as its tiles")
            << withInMeta(grid, gridDescriptor(1024, 1024)) << false << QString();
        // The tiles still need 8 MiB, but the assembled picture would take 28.8 billion bytes, so
        // the descriptor's sides must be judged on their own. 60,000 still fits in 16 bits; the
        // 100,000 of the next row doesn't.
        QTest::newRow("grid picture far larger than its tiles")
            << withInMeta(grid, gridDescriptor(60000, 60000)) << true << tooLarge;
        QTest::newRow("the same with 32-bit sides")
            << withInMeta(grid, gridDescriptor(100000, 100000, true)) << true << tooLarge;
        // With no tiles to read, the message is still the one about size: an oversized picture is
        // reported ahead of missing tiles.
        QTest::newRow("grid picture far larger, its tiles unreadable")
            << withInMeta(gridFile({}, {}), gridDescriptor(60000, 60000)) << true << tooLarge;
        QByteArray notAGrid = withInMeta(grid, gridDescriptor(60000, 60000));
        // The text "grid" occurs once, as the type of item 1, so this changes nothing else. The
        // same 60,000-pixel descriptor must then be ignored.
        notAGrid.replace("grid", "hvc1");
        QTest::newRow("primary image no grid: its data is no descriptor")
            << notAGrid << false << QString();
        // The picture's size is fine here, so the empty reference list is what gets reported,
        // unlike in the row with the huge picture and no tiles.
        QTest::newRow("grid whose tiles cannot be read")
            << withInMeta(gridFile(fourTiles, {}), gridDescriptor(1024, 1024)) << true
            << unreadable;
        // Id 7 is neither among the declared items 1 to 5 nor given a size; one such tile spoils
        // the whole grid.
        QTest::newRow("tile that no item is")
            << withInMeta(gridFile(fourTiles, {2, 3, 4, 7}), gridDescriptor(1024, 1024)) << true
            << unreadable;
        // The four bytes removed are both 16-bit sides. "idat" then claims more than the file
        // holds, and its size is not judged.
        QTest::newRow("descriptor cut short at the end of the file")
            << withInMeta(grid, gridDescriptor(60000, 60000).chopped(4)) << false << QString();
        // Both problems are present, an oversized picture and a second "idat"; the duplicate
        // decides the message.
        QTest::newRow("decoy idat")
            << withInMeta(grid, gridDescriptor(60000, 60000) + box("idat", QByteArray(8, 0)))
            << true << unreadable;
    }

    void checkGridTiles() {
        QFETCH(QByteArray, file);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        // The leading :: is needed because the slot has the same name and would otherwise be found
        // first.
        const auto problem = ::checkGridTiles(file, budget, bytesPerPixel);
        QCOMPARE(problem.has_value(), refused);
        // The optional is dereferenced only for refusals, after the comparison above has confirmed
        // that it holds a message.
        if (refused)
            QCOMPARE(*problem, message);
    }
};

QTEST_GUILESS_MAIN(HeifGridTest)
#include "tst_heif_grid.moc"
