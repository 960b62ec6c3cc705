#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class PrivateFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createsFolderAndFileWithPrivateModes() {
        const QString folder = QDir::homePath() + QStringLiteral("/a/b/private");
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt);
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(ensurePrivateFolder(folder), std::nullopt); // again: still fine

        const QString file = folder + QStringLiteral("/shot.png");
        QCOMPARE(writePrivateFile(file, "data"), std::nullopt);
        QCOMPARE(modeOf(file), mode_t(0600));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("data"));
    }

    void refusesUnsafeFolders_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink to a folder") << "link";
        QTest::newRow("group-readable folder") << "open";
        QTest::newRow("a file") << "file";
    }

    void refusesUnsafeFolders() {
        QFETCH(QString, kind);
        const QString base = QDir::homePath() + u'/' + kind;
        const QString target = base + QStringLiteral("-target");
        QDir().mkpath(target);
        QFile planted(target + QStringLiteral("/keep.txt"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        const QString path = base + QStringLiteral("/folder");
        QDir().mkpath(base);
        if (kind == QLatin1StringView("link")) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1StringView("open")) {
            QDir().mkpath(path);
            ::chmod(QFile::encodeName(path).constData(), 0755);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(ensurePrivateFolder(path).has_value());
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/keep.txt")));
    }

    void runtimeFolderIsNeverSharedTmp() {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QVERIFY(privateRuntimeFolder().startsWith(QString::fromLocal8Bit(saved)));
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(privateRuntimeFolder(), qEnvironmentVariable("XDG_CACHE_HOME") + "/vistrel");
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

QTEST_GUILESS_MAIN(PrivateFilesTest)
#include "tst_private_files.moc"
