// Opening a file with the desktop's application through xdg-open, and the answer the caller
// gets when none takes it.
#include "platform/Workspace.h"

#include <QFile>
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
    void answersWhetherAnApplicationTookTheFile_data() {
        QTest::addColumn<int>("exitCode"); // -1: no xdg-open at all
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("no application for the type") << 3 << false;
        QTest::newRow("the application failed") << 4 << false;
        QTest::newRow("no opener installed") << -1 << false;
    }

    void answersWhetherAnApplicationTookTheFile() {
        QFETCH(int, exitCode);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        if (exitCode >= 0)
            installOpener(bin.path(), exitCode);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QString file = QStringLiteral("/tmp/a recording “1”.mp4");
        QList<bool> answers;
        openWithDefaultApplication(file, [&answers](bool answer) { answers.append(answer); });
        qputenv("PATH", path);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.constFirst(), opened);
        if (exitCode >= 0) {
            QFile asked(bin.filePath(QStringLiteral("asked")));
            QVERIFY(asked.open(QIODevice::ReadOnly));
            QCOMPARE(QUrl(QString::fromUtf8(asked.readAll())).toLocalFile(), file);
        }
    }
};

QTEST_GUILESS_MAIN(WorkspaceOpenTest)
#include "tst_workspace_open.moc"
