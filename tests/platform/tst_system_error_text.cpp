#include "platform/PrivateFiles.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

class SystemErrorTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reasons users meet when saving, in the interface's words (the Chinese source texts
    // here); the C library and Qt would give them in the system's language or in English.
    void commonReasonsHaveTextsOfTheirOwn_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("expected");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("磁盘空间不足");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("磁盘空间不足");
        QTest::newRow("read-only") << EROFS << QStringLiteral("磁盘是只读的");
        QTest::newRow("permission") << EACCES << QStringLiteral("没有权限");
        QTest::newRow("not found") << ENOENT << QStringLiteral("文件或文件夹不存在");
        QTest::newRow("too long") << ENAMETOOLONG << QStringLiteral("文件名太长");
        QTest::newRow("rare: the C library's words")
            << EXDEV << QString::fromLocal8Bit(std::strerror(EXDEV));
    }

    void commonReasonsHaveTextsOfTheirOwn() {
        QFETCH(int, error);
        QFETCH(QString, expected);
        QCOMPARE(systemErrorText(error), expected);
    }

    void qtsTextsAreReworded_data() {
        QTest::addColumn<QString>("qtText");
        QTest::addColumn<QString>("expected");
        // Qt's own English text, whatever the system's language.
        QTest::newRow("Qt's English")
            << QStringLiteral("No space left on device") << QStringLiteral("磁盘空间不足");
        QTest::newRow("the C library's text")
            << QString::fromLocal8Bit(std::strerror(EROFS)) << QStringLiteral("磁盘是只读的");
        QTest::newRow("Qt's own text for a folder")
            << QStringLiteral("file to open is a directory") << QStringLiteral("这是一个文件夹");
        QTest::newRow("a text of Qt's alone")
            << QStringLiteral("Unknown error") << QStringLiteral("Unknown error");
    }

    void qtsTextsAreReworded() {
        QFETCH(QString, qtText);
        QFETCH(QString, expected);
        QCOMPARE(fileErrorText(qtText), expected);
    }

    // `vistrel ocr` handed a folder tells why in the interface's words.
    void openingAFolderIsWordedInTheInterfaceLanguage() {
        QFile folder(QDir::homePath());
        QVERIFY(!folder.open(QIODevice::ReadOnly));
        QCOMPARE(fileErrorText(folder.errorString()), QStringLiteral("这是一个文件夹"));
    }

    // What a failed save shows, from real failures underneath.
    void aFailedWriteIsWordedInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("missing folder")
            << home + QStringLiteral("/missing/shot.png") << QStringLiteral("文件或文件夹不存在");
        QTest::newRow("name too long") << home + u'/' + QString(300, u'n') + QStringLiteral(".png")
                                       << QStringLiteral("文件名太长");
        QTest::newRow("a file in the folder's place")
            << home + QStringLiteral("/plain.txt/shot.png")
            << QStringLiteral("路径中有一项不是文件夹");
    }

    void aFailedWriteIsWordedInTheInterfaceLanguage() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFile plain(QDir::homePath() + QStringLiteral("/plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The reason comes with the path it stopped at, so an alert names the file.
        QCOMPARE(
            writePrivateFile(path, "data"),
            std::optional<QString>(
                QStringLiteral("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path), expected)));
    }
};

QTEST_GUILESS_MAIN(SystemErrorTextTest)
#include "tst_system_error_text.moc"
