// The save dialog a recording is delivered through when no folder takes it.
#include "recording/RecordingDelivery.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class RecordingSaveDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Titled in the interface's language (Chinese here, with no translation loaded), in the
    // folder passed in with the recording's name filled in; cancelling chooses nothing.
    void opensInTheFolderWithTheNameAndOurTitle() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString title;
        QString directory;
        QString name;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            const auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            name = field->text();
            dialog->reject();
        });
        const auto chosen = RecordingDelivery::systemServices().askSaveLocation(
            folder.path(), QStringLiteral("Vistrel 录屏.mp4"), QStringLiteral("mp4"));
        QCOMPARE(chosen, std::nullopt);
        QCOMPARE(title, QStringLiteral("保存录制"));
        QCOMPARE(directory, QDir(folder.path()).absolutePath());
        QCOMPARE(name, QStringLiteral("Vistrel 录屏.mp4"));
    }
};

QTEST_MAIN(RecordingSaveDialogTest)
#include "tst_recording_save_dialog.moc"
