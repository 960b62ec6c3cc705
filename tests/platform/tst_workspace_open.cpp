// Opening a file with the desktop's application through xdg-open, or its folder when no file
// manager answers on the session bus, and the answer the caller gets when none takes it.
#include "platform/Workspace.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Installs an xdg-open that notes the file it was given and ends with `exitCode`.
void installOpener(const QString& bin, int exitCode) {
    QFile script(bin + QStringLiteral("/xdg-open"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"%1/asked\"\nexit %2\n")
                     .arg(bin)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class WorkspaceOpenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No file manager of the developer's session is asked to show the test's files.
    void initTestCase() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vistrel-test-bus");
    }

    void answersWhetherAnApplicationTookTheFile_data() {
        QTest::addColumn<bool>("revealing"); // the folder rather than the file
        QTest::addColumn<int>("exitCode");   // -1: no xdg-open at all
        QTest::addColumn<bool>("opened");
        for (const bool revealing : {false, true}) {
            const char* what = revealing ? "folder" : "file";
            QTest::addRow("%s opened", what) << revealing << 0 << true;
            QTest::addRow("%s: no application for the type", what) << revealing << 3 << false;
            QTest::addRow("%s: the application failed", what) << revealing << 4 << false;
            QTest::addRow("%s: no opener installed", what) << revealing << -1 << false;
        }
    }

    void answersWhetherAnApplicationTookTheFile() {
        QFETCH(bool, revealing);
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        if (exitCode >= 0)
            installOpener(bin.path(), exitCode);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        const QString file = QStringLiteral("/tmp/a recording “1”.mp4");
        QList<bool> answers;
        const auto answer = [&answers](bool answered) { answers.append(answered); };
        if (revealing)
            revealInFileManager(file, answer);
        else
            openWithDefaultApplication(file, answer);
        // The opener starts only once the session bus has said no file manager answers.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.constFirst(), opened);
        if (exitCode >= 0) {
            QFile asked(bin.filePath(QStringLiteral("asked")));
            QVERIFY(asked.open(QIODevice::ReadOnly));
            QCOMPARE(QUrl(QString::fromUtf8(asked.readAll())).toLocalFile(),
                     revealing ? QStringLiteral("/tmp") : file);
        }
    }
};

QTEST_GUILESS_MAIN(WorkspaceOpenTest)
#include "tst_workspace_open.moc"
