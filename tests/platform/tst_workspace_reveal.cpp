// Showing a file in the file manager over the session bus, and the word the caller gets when
// nothing answers.
#include "platform/Workspace.h"

#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// A file manager on the bus that notes what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

class WorkspaceRevealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        // No opener to fall back on: the folder cannot be opened either.
        QVERIFY(emptyBin_.isValid());
        qputenv("PATH", QFile::encodeName(emptyBin_.path()));
    }

    void noFileManagerSaysSo() {
        QList<bool> answers;
        revealInFileManager(QStringLiteral("/tmp/some recording.mp4"),
                            [&answers](bool shown) { answers.append(shown); });
        QTRY_COMPARE_WITH_TIMEOUT(answers, QList<bool>{false}, 30000);
    }

    void fileManagerShowsTheFile() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        FakeFileManager manager;
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
        QList<bool> answers;
        const QString file = QStringLiteral("/tmp/some recording.mp4");
        revealInFileManager(file, [&answers](bool shown) { answers.append(shown); });
        QTRY_COMPARE_WITH_TIMEOUT(answers, QList<bool>{true}, 30000);
        QCOMPARE(manager.shown, QStringList{QUrl::fromLocalFile(file).toString()});
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }

private:
    QTemporaryDir emptyBin_;
};

QTEST_MAIN(WorkspaceRevealTest)
#include "tst_workspace_reveal.moc"
