#include "platform/ProcessMemory.h"

#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Run as a child by the test: makes the switch, then tells what it ended up with.
constexpr const char* childVariable = "VISTREL_TEST_HUGE_PAGES_CHILD";

int runChild(char* argv[]) {
    useHugePagesForLargeBuffers(argv);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("%lld %s\n", static_cast<long long>(::getpid()), tunables ? tunables : "");
    return 0;
}

} // namespace

class ProcessMemoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The process starts itself once more with the switch, as the same process, keeping what
    // the user set; a switch already there is left alone (no second restart, no loop).
    void hugePagesSwitchRestartsTheProcessOnce_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << QStringLiteral("glibc.malloc.hugetlb=1");
        QTest::newRow("the user's own") << QStringLiteral("glibc.malloc.check=0")
                                        << QStringLiteral("glibc.malloc.check=0:"
                                                          "glibc.malloc.hugetlb=1");
        QTest::newRow("already set")
            << QStringLiteral("glibc.malloc.hugetlb=0") << QStringLiteral("glibc.malloc.hugetlb=0");
    }
    void hugePagesSwitchRestartsTheProcessOnce() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        if (given.isEmpty())
            environment.remove(QStringLiteral("GLIBC_TUNABLES"));
        else
            environment.insert(QStringLiteral("GLIBC_TUNABLES"), given);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        const qint64 started = child.processId();
        QVERIFY(child.waitForFinished(30'000));
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(words.size(), 2);
        QCOMPARE(words[0].toLongLong(), started);
        QCOMPARE(QString::fromLatin1(words[1]), expected);
    }

    // Laid out as QImage lays out its own, whatever the pixel size, and usable like any other.
    void imageInHugePagesIsAnOrdinaryImage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("one pixel") << QSize(1, 1) << QImage::Format_RGB32;
        QTest::newRow("odd rows of three bytes") << QSize(3, 5) << QImage::Format_RGB888;
        QTest::newRow("odd rows of one byte") << QSize(5, 3) << QImage::Format_Grayscale8;
        QTest::newRow("4K screen") << QSize(3840, 2160) << QImage::Format_RGB32;
    }
    void imageInHugePagesIsAnOrdinaryImage() {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        const auto paint = [&](QImage& image) {
            image.fill(Qt::white);
            image.setPixelColor(size.width() - 1, size.height() - 1, Qt::black);
        };
        QImage reference(size, format);
        paint(reference);
        QImage image = imageInHugePages(size, format);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), format);
        QCOMPARE(image.bytesPerLine(), reference.bytesPerLine());
        paint(image);
        QCOMPARE(image, reference);
        // A copy outlives the mapping.
        const QImage copy = image.copy();
        image = QImage();
        QCOMPARE(copy, reference);
    }

    void emptySizeGivesANullImage() {
        QVERIFY(imageInHugePages(QSize(0, 10), QImage::Format_RGB32).isNull());
        QVERIFY(imageInHugePages(QSize(), QImage::Format_RGB32).isNull());
    }
};

int main(int argc, char* argv[]) {
    if (std::getenv(childVariable))
        return runChild(argv);
    QCoreApplication application(argc, argv);
    ProcessMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_process_memory.moc"
