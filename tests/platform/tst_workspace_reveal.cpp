// Showing a file in the file manager over the session bus, and the word the caller gets when
// nothing answers.
#include "platform/Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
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
        bool failed = false;
        revealInFileManager(QStringLiteral("/tmp/some recording.mp4"),
                            [&failed] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(failed, 30000);
    }

    void fileManagerShowsTheFile() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        FakeFileManager manager;
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportAllSlots));
        bool failed = false;
        const QString file = QStringLiteral("/tmp/some recording.mp4");
        revealInFileManager(file, [&failed] { failed = true; });
        QTRY_COMPARE_WITH_TIMEOUT(manager.shown, QStringList{QUrl::fromLocalFile(file).toString()},
                                  30000);
        // A later call's answer comes after the first one's: once it is in, the first reply has
        // been handled.
        QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
        QDBusPendingCallWatcher later(bus.asyncCall(ping));
        QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 30000);
        QCoreApplication::processEvents();
        QVERIFY(!failed);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }

private:
    QTemporaryDir emptyBin_;
};

QTEST_MAIN(WorkspaceRevealTest)
#include "tst_workspace_reveal.moc"
