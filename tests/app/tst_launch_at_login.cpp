/*
 * Turns launch at login on and off and inspects the desktop entry this leaves in the autostart
 * folder. The central check is a round trip: the Exec line is read back, its escaping is undone as
 * a session manager would do it, and the result must equal the program path given. Failures are
 * provoked with files and folders standing in the wrong place. Because the tests share one entry
 * path, cleanup() clears it after each of them.
 */
#include "app/LaunchAtLogin.h"
#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

QString entryPath() {
    return autostartEntryPath(QStringLiteral("vistrel.desktop"));
}

// Gives the text after the first "Exec=" (5 bytes), or an empty string if the file or the line is
// missing, which then fails the comparison with the program path.
QString execValue() {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return {};
}

// The Exec value as the program a session manager would start: string escapes undone, "%%"
// back to "%", then the double-quote rules of the Exec key, which are the shell's.
QString startedProgram(const QString& exec) {
    QString unescaped;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        // Undoes one level of backslashes: \s becomes a space, \n a line break, and any other
        // escaped character stands for itself. A lone backslash at the very end is kept.
        if (exec[i] == u'\\' && i + 1 < exec.size()) {
            const QChar next = exec[++i];
            unescaped += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next;
        } else {
            unescaped += exec[i];
        }
    }
    unescaped.replace(QStringLiteral("%%"), QStringLiteral("%"));
    QProcess shell;
    // The program is printed, not run. printf '%s' joins its arguments without a separator, so a
    // badly quoted "/opt/My Apps" would come back as "/opt/MyApps" and fail the comparison.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + unescaped});
    shell.waitForFinished();
    return QString::fromUtf8(shell.readAllStandardOutput());
}

} // namespace

class LaunchAtLoginTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one. The whole folder goes,
    // because the failure test leaves a folder where the entry file belongs.
    void cleanup() {
        QFile::remove(entryPath());
        QDir(QFileInfo(entryPath()).absolutePath()).removeRecursively();
    }

    void writesAValidEntryThatStartsTheProgram_data() {
        QTest::addColumn<QString>("executable");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/vistrel");
        QTest::newRow("space and percent") << QStringLiteral("/opt/My Apps/100% vistrel");
        QTest::newRow("shell characters") << QStringLiteral("/opt/a$b`c\"d'e;f&g(h)/vistrel");
        // "%f" is a field code that a launcher would replace with a file name, so the entry has to
        // hold "%%f"; the backslash has to survive both the string escapes and the shell quoting.
        QTest::newRow("backslash and field code") << QStringLiteral("/opt/a\\b/%f/vistrel");
        QTest::newRow("Chinese") << QStringLiteral("/home/用户/程序/vistrel");
    }
    void writesAValidEntryThatStartsTheProgram() {
        QFETCH(QString, executable);
        QVERIFY(!isLaunchAtLoginEnabled());
        setLaunchAtLogin(true, executable);
        QVERIFY(isLaunchAtLoginEnabled());
        QCOMPARE(entryPath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/autostart/vistrel.desktop"));

        QProcess validate;
        // Needs the desktop-file-validate tool; if it cannot be started, waitForFinished() returns
        // false and the test fails.
        validate.start(QStringLiteral("desktop-file-validate"), {entryPath()});
        QVERIFY(validate.waitForFinished());
        const QByteArray report =
            validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !report.contains("error"), report.constData());

        QCOMPARE(startedProgram(execValue()), executable);
    }

    void enablingAgainReplacesTheEntry() {
        setLaunchAtLogin(true, QStringLiteral("/old/vistrel"));
        setLaunchAtLogin(true, QStringLiteral("/new/vistrel"));
        QCOMPARE(startedProgram(execValue()), QStringLiteral("/new/vistrel"));
        const QStringList left = QDir(QFileInfo(entryPath()).absolutePath()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("vistrel.desktop")}); // no temporary file left
    }

    void disablingRemovesTheEntry() {
        setLaunchAtLogin(true, QStringLiteral("/usr/bin/vistrel"));
        setLaunchAtLogin(false);
        QVERIFY(!QFile::exists(entryPath()));
        setLaunchAtLogin(false); // nothing to remove is no failure
        QVERIFY(!isLaunchAtLoginEnabled());
    }

    void failuresAreThrownWithTheSystemsReason() {
        // The autostart folder's place is taken by a file: nothing can be written inside.
        const QString folder = QFileInfo(entryPath()).absolutePath();
        // Only the parent is created, so that the blocking file can take the folder's own name.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        try {
            setLaunchAtLogin(true, QStringLiteral("/usr/bin/vistrel"));
            QFAIL("enabling succeeded without a folder to write to");
        } catch (const LaunchAtLoginError& error) {
            // The fixed prefix has 10 characters, so a length above 12 proves that a reason of at
            // least three characters follows it.
            QVERIFY2(error.message().startsWith(QStringLiteral("无法开启登录时启动：")) &&
                         error.message().size() > 12,
                     qPrintable(error.message()));
        }
        // The blocking file has to go first, or the folders below could not be created at the same
        // place.
        QFile::remove(folder);

        // A folder where the entry should be cannot be removed as a file.
        QVERIFY(QDir().mkpath(entryPath() + QStringLiteral("/inside")));
        QVERIFY_THROWS_EXCEPTION(LaunchAtLoginError, setLaunchAtLogin(false));
    }

    // A session manager does not start in the program's folder, so a relative path is refused
    // before any entry is written.
    void refusesARelativeProgramPath() {
        QVERIFY_THROWS_EXCEPTION(LaunchAtLoginError,
                                 setLaunchAtLogin(true, QStringLiteral("vistrel")));
        QVERIFY(!QFile::exists(entryPath()));
    }
};

QTEST_GUILESS_MAIN(LaunchAtLoginTest)
#include "tst_launch_at_login.moc"
