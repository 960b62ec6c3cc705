#include "platform/FilePages.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const std::size_t pageSize = std::size_t(::sysconf(_SC_PAGESIZE));
constexpr std::size_t pages = 64;

// The resident kB of this process's mappings of the files whose paths end in `name`.
qulonglong residentKbOf(const QByteArray& name) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    qulonglong resident = 0;
    bool inFile = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.contains('-') && !first.endsWith(':'))
            inFile = line.trimmed().endsWith(name);
        else if (inFile && line.startsWith("Rss:"))
            resident += line.mid(4).trimmed().split(' ').value(0).toULongLong();
    }
    return resident;
}

// Whether this process maps a file whose path ends in `name`.
bool mapsFile(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.trimmed().endsWith(name))
            return true;
    return false;
}

// A mapping of a file, unmapped when it goes.
struct FileMap {
    FileMap(const QString& path, int prot, int flags) {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              (prot & PROT_WRITE) && (flags & MAP_SHARED) ? O_RDWR : O_RDONLY);
        if (fd >= 0) {
            void* mapped = ::mmap(nullptr, pages * pageSize, prot, flags, fd, 0);
            bytes = mapped == MAP_FAILED ? nullptr : static_cast<unsigned char*>(mapped);
            ::close(fd);
        }
    }
    ~FileMap() {
        if (bytes)
            ::munmap(bytes, pages * pageSize);
    }
    FileMap(const FileMap&) = delete;
    FileMap& operator=(const FileMap&) = delete;

    unsigned char* bytes = nullptr;
};

unsigned char patternAt(std::size_t page) {
    return static_cast<unsigned char>(page * 7 + 1);
}

// The text's outlines as FreeType reads them from its mapping of the font file: Qt caches
// rendered glyphs, never outlines.
QPainterPath outlineOf(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(QPointF(10, 60), font, text);
    return path;
}

QImage filled(const QPainterPath& path) {
    QImage image(900, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return image;
}

} // namespace

class FilePagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only what can be read back from the file goes: a private page once written is the
    // process's own data, and a file the process may write is left alone.
    void onlyPagesReadFromTheFileGo_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("letGo");
        QTest::newRow("read-only, private") << QStringLiteral("private") << true;
        QTest::newRow("read-only, shared") << QStringLiteral("shared") << true;
        QTest::newRow("written, then made read-only") << QStringLiteral("written") << false;
        QTest::newRow("read-only, the file mapped writable too")
            << QStringLiteral("writable elsewhere") << false;
    }
    void onlyPagesReadFromTheFileGo() {
        QFETCH(QString, kind);
        QFETCH(bool, letGo);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("pages.bin"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (std::size_t page = 0; page < pages; ++page)
                QVERIFY(file.write(QByteArray(qsizetype(pageSize), char(patternAt(page)))) ==
                        qint64(pageSize));
        }
        const bool written = kind == u"written";
        FileMap map(path, written ? PROT_READ | PROT_WRITE : PROT_READ,
                    kind == u"shared" ? MAP_SHARED : MAP_PRIVATE);
        QVERIFY(map.bytes);
        std::unique_ptr<FileMap> writable;
        if (kind == u"writable elsewhere") {
            writable = std::make_unique<FileMap>(path, PROT_READ | PROT_WRITE, MAP_SHARED);
            QVERIFY(writable->bytes);
        }
        unsigned sum = 0;
        for (std::size_t page = 0; page < pages; ++page) {
            if (written)
                map.bytes[page * pageSize] = 0x5a;
            sum += map.bytes[page * pageSize + 1];
        }
        if (written)
            QVERIFY(::mprotect(map.bytes, pages * pageSize, PROT_READ) == 0);
        QVERIFY(sum > 0);
        const QByteArray name = QFile::encodeName(path);
        const qulonglong before = residentKbOf(name);
        QVERIFY(before >= pages * pageSize / 1024);

        dropReadOnlyFilePages();

        if (letGo)
            QCOMPARE(residentKbOf(name), 0ULL);
        else
            QCOMPARE(residentKbOf(name), before);
        for (std::size_t page = 0; page < pages; ++page) {
            QCOMPARE(map.bytes[page * pageSize], written ? 0x5a : patternAt(page));
            QCOMPARE(map.bytes[page * pageSize + 1], patternAt(page));
        }
    }

    // A font no text uses any longer is closed, its file unmapped; drawn again, it is opened
    // again and draws the same. A text laid out with it keeps it.
    void fontsNoLongerUsedAreClosed() {
        const QByteArray fontFile = "NotoSansCJK-Bold.ttc";
        QFont font(QStringLiteral("Noto Sans CJK SC"), 30);
        font.setBold(true);
        const QString text = QStringLiteral("已保存录制文件");
        const auto drawn = [&] {
            QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(QPointF(5, 45), text);
            return image;
        };
        const QImage before = drawn();
        QVERIFY2(mapsFile(fontFile), "the text did not open the bold CJK font");

        closeUnusedFonts();
        QVERIFY(!mapsFile(fontFile));

        QCOMPARE(drawn(), before);
        QVERIFY(mapsFile(fontFile));

        // A text laid out before holds its font and keeps drawing with it.
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const auto drawnLayout = [&] {
            QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            layout.draw(&painter, QPointF(5, 5));
            return image;
        };
        const QImage laidOut = drawnLayout();
        closeUnusedFonts();
        QVERIFY(mapsFile(fontFile));
        QCOMPARE(drawnLayout(), laidOut);
    }

    // Chinese text's font goes out of memory and draws the same once read again.
    void textDrawsTheSameOnceItsFontIsLetGo() {
        const QFont font(QStringLiteral("Noto Sans CJK SC"), 40);
        const QString text = QStringLiteral("识别文字的速度与内存 Vistrel");
        const QPainterPath before = outlineOf(text, font);
        const QByteArray fontFile = "NotoSansCJK-Regular.ttc";
        QVERIFY2(residentKbOf(fontFile) > 0, "the text did not read the CJK font");

        QVERIFY(dropReadOnlyFilePages() > 0);
        QCOMPARE(residentKbOf(fontFile), 0ULL);

        const QPainterPath after = outlineOf(text, font);
        QVERIFY(residentKbOf(fontFile) > 0);
        QCOMPARE(after, before);
        QCOMPARE(filled(after), filled(before));
    }
};

QTEST_MAIN(FilePagesTest)
#include "tst_file_pages.moc"
