/*
 * Checks that a sound settings program is looked up in given folders and then started, with small
 * shell scripts standing in for the desktop's real programs. Each test fills its own temporary
 * folder through makeProgram and passes only that folder to the lookup, so what the machine has
 * installed does not matter. A script that runs writes its arguments to a file named started
 * beside itself, which is how the last test sees what the launched process received.
 */
#include "platform/SoundSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void makeProgram(const QString& folder, const QString& name, bool executable = true) {
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started\"\n");
    file.close();
    // setPermissions replaces the whole set, so leaving out ExeOwner gives a file that exists
    // under the right name but cannot be run.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class SoundSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstInstalledProgramIsChosen_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{} << QString() << QStringList{};
        QTest::newRow("volume control")
            << QStringList{"pavucontrol"} << "pavucontrol" << QStringList{};
        QTest::newRow("GNOME only") << QStringList{"gnome-control-center"} << "gnome-control-center"
                                    << QStringList{"sound"};
        // The GNOME program is installed first here and still loses: the order of preference is
        // the lookup's own, not that of installation.
        QTest::newRow("both") << QStringList{"gnome-control-center", "pavucontrol"} << "pavucontrol"
                              << QStringList{};
        QTest::newRow("Qt volume control")
            << QStringList{"pavucontrol-qt"} << "pavucontrol-qt" << QStringList{};
    }

    void theFirstInstalledProgramIsChosen() {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        for (const QString& name : installed)
            makeProgram(folder.path(), name);
        const auto program = findSoundSettingsProgram({folder.path()});
        // An empty chosen name stands for no result at all, as in the "none" row.
        QCOMPARE(program.has_value(), !chosen.isEmpty());
        if (program) {
            QCOMPARE(QFileInfo(program->path).fileName(), chosen);
            QCOMPARE(program->arguments, arguments);
        }
    }

    void aFileThatCannotRunIsNoProgram() {
        QTemporaryDir folder;
        makeProgram(folder.path(), QStringLiteral("pavucontrol"), false);
        QVERIFY(!findSoundSettingsProgram({folder.path()}));
    }

    void openingStartsTheProgramWithItsArguments() {
        QTemporaryDir folder;
        makeProgram(folder.path(), QStringLiteral("gnome-control-center"));
        const auto program = findSoundSettingsProgram({folder.path()});
        QVERIFY(program);
        QVERIFY(openSoundSettings(*program));
        QFile started(folder.filePath(QStringLiteral("started")));
        // The script runs in its own process, and the shell creates the file before echo fills it,
        // so waiting for existence alone could read it empty.
        QTRY_VERIFY(started.exists() && started.size() > 0);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll().trimmed(), QByteArray("sound"));

        // A path with no program behind it must be answered with false.
        QVERIFY(!openSoundSettings({folder.filePath(QStringLiteral("missing")), {}}));
    }
};

QTEST_MAIN(SoundSettingsTest)
#include "tst_sound_settings.moc"
