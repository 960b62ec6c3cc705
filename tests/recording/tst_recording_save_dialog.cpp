// The save dialog a recording is delivered through when no folder takes it, and the message
// that says where the recording stays when it is cancelled.
#include "recording/KeptRecordingMessage.h"
#include "recording/RecordingDelivery.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

    // The whole path of the kept recording stays on screen until the user answers, and the
    // message opens the folder that holds it.
    void keptRecordingMessageStaysAndOpensTheFolder() {
        const QString file = QStringLiteral(
            "/home/someone/.cache/vistrel/recordings/recording-Ab12Cd/Vistrel 2026-12-18.mp4");
        QStringList revealed;
        QPointer<QMessageBox> box =
            showKeptRecordingMessage(file, [&revealed](const QString& path) { revealed << path; });
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->informativeText().contains(file), qPrintable(box->informativeText()));
        QPushButton* open = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("打开所在文件夹"))
                open = qobject_cast<QPushButton*>(button);
        QVERIFY(open);
        open->click();
        QCOMPARE(revealed, QStringList{file});
        QTRY_VERIFY(!box);
    }
};

QTEST_MAIN(RecordingSaveDialogTest)
#include "tst_recording_save_dialog.moc"
