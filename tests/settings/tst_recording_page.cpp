/*
 * Checks the recording settings page against the stored defaults, a microphone that the test plugs
 * in and out, and the links that lead away from the page. A test first prepares the fixture and
 * then calls open(), because the view is built from what the fixture holds at that moment. Choices
 * are made through the widgets and read back as raw stored values. Microphone checks finish in the
 * background, so their results are waited for rather than compared at once.
 */
#include "settings/RecordingSettingsView.h"

#include "SettingsFixture.h"
#include "support/EarlierEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using Status = RecordingSettingsView::MicrophoneStatus;

// The view is not built with the page, which leaves room to store values or replace services
// before open().
struct RecordingPage {
    SettingsFixture fixture;
    int hotkeyLinks = 0;
    std::unique_ptr<RecordingSettingsView> view;

    // May be called again: the new view then replaces the old one, and references to the old view
    // or its widgets are no longer valid.
    RecordingSettingsView& open() {
        // The callback keeps a pointer to this page, so the page must stay where it is while the
        // view lives.
        view = std::make_unique<RecordingSettingsView>(fixture.services, [this] { ++hotkeyLinks; });
        view->show();
        return *view;
    }

    // Changing the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so it is emitted by hand. A label that is not found gives -1 and fails the check;
    // that leaves only this helper, and the calling test runs on.
    static void pick(QComboBox* picker, const QString& label) {
        const int index = picker->findText(label);
        QVERIFY(index >= 0);
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
};

} // namespace

class RecordingPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withNothingStoredThePageShowsTheDefaults() {
        RecordingPage page;
        RecordingSettingsView& view = page.open();
        QVERIFY(view.systemAudioSwitch()->isChecked());
        QVERIFY(view.microphoneSwitch()->isChecked());
        QCOMPARE(view.delayPicker()->currentText(), QStringLiteral("立即开始"));
        QCOMPARE(view.finishedActionPicker()->currentText(), QStringLiteral("打开所在文件夹"));
        QCOMPARE(view.codecPicker()->currentText(), QStringLiteral("H.264（兼容性最好）"));
        QCOMPARE(view.containerPicker()->currentText(), QStringLiteral("MP4"));
        QCOMPARE(view.audioFormatPicker()->currentText(), QStringLiteral("M4A（AAC）"));
        // Looking writes nothing.
        for (const char* key : {"recordSystemAudio", "recordMicrophone", "recordingDelaySeconds",
                                "recordingFinishedAction", "recordingCodec"})
            QVERIFY2(!page.fixture.defaults.contains(QLatin1StringView(key)), key);
    }

    void choicesStoreTheirRawValues() {
        RecordingPage page;
        RecordingSettingsView& view = page.open();
        // The label and the stored value differ: this one stores the number 10, and the codec
        // label further down stores "hevc".
        RecordingPage::pick(view.delayPicker(), QStringLiteral("10 秒"));
        RecordingPage::pick(view.finishedActionPicker(), QStringLiteral("自动播放"));
        RecordingPage::pick(view.codecPicker(), QStringLiteral("H.265 / HEVC（体积更小）"));
        RecordingPage::pick(view.containerPicker(), QStringLiteral("MOV"));
        RecordingPage::pick(view.audioFormatPicker(), QStringLiteral("MP3（192 kbps）"));
        // The switch is on when nothing is stored, so one click turns it off and stores false.
        view.systemAudioSwitch()->click();
        const UserDefaults& stored = page.fixture.defaults;
        QCOMPARE(stored.object(QStringLiteral("recordingDelaySeconds")), QVariant(10));
        QCOMPARE(stored.string(QStringLiteral("recordingFinishedAction")),
                 QStringLiteral("autoPlay"));
        QCOMPARE(stored.string(QStringLiteral("recordingCodec")), QStringLiteral("hevc"));
        QCOMPARE(stored.string(QStringLiteral("recordingContainer")), QStringLiteral("mov"));
        QCOMPARE(stored.string(QStringLiteral("recordingAudioFormat")), QStringLiteral("mp3"));
        QCOMPARE(stored.object(QStringLiteral("recordSystemAudio")), QVariant(false));
    }

    void aStoredValueNoOptionNamesLeavesThePickerEmpty_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("delay 7") << "recordingDelaySeconds" << QVariant(7);
        QTest::newRow("delay 2") << "recordingDelaySeconds" << QVariant(2);
        QTest::newRow("codec") << "recordingCodec" << QVariant("av1");
        QTest::newRow("finish action") << "recordingFinishedAction" << QVariant("OpenPath");
    }

    void aStoredValueNoOptionNamesLeavesThePickerEmpty() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        RecordingPage page;
        page.fixture.defaults.setValue(key, value);
        RecordingSettingsView& view = page.open();
        for (QComboBox* picker :
             {view.delayPicker(), view.codecPicker(), view.finishedActionPicker()}) {
            // Tells whether this picker is the one whose key was stored. For
            // "recordingDelaySeconds" that is the delay picker alone: it must have no selection
            // (-1), while the codec and finish action pickers must still show one.
            const bool named = picker == view.delayPicker()   ? key.contains(u"Delay")
                               : picker == view.codecPicker() ? key.contains(u"Codec")
                                                              : key.contains(u"Finished");
            QCOMPARE(picker->currentIndex() == -1, named);
        }
        // Opening the page must not replace the unknown value with an option it knows.
        QCOMPARE(page.fixture.defaults.object(key), value);
    }

    void theMicrophoneStatusIsCheckedWhenItMayHaveChanged() {
        RecordingPage page;
        page.fixture.microphone = false;
        RecordingSettingsView& view = page.open();
        QTRY_COMPARE(view.microphoneStatus(), Status::unavailable);
        QCOMPARE(view.microphoneStatusLabel()->text(), QStringLiteral("未找到可用的麦克风"));

        // Plugged in while another program was active.
        page.fixture.microphone = true;
        // Emitted by hand to stand for the user coming back to the program. The fixture's change
        // alone tells the page nothing.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(view.microphoneStatus(), Status::available);
        QCOMPARE(view.microphoneStatusLabel()->text(), QStringLiteral("可用"));

        // Switching recording the microphone on checks again; switching it off does not.
        page.fixture.microphone = false;
        view.microphoneSwitch()->click();
        // The microphone is gone by now, so a check started by switching off would turn the status
        // to unavailable. Waiting first gives such a check the time to show up before the status
        // is compared.
        QVERIFY(backgroundWorkHasSettled());
        QCOMPARE(view.microphoneStatus(), Status::available);
        // The second click switches it on again, and the check that follows finds the microphone
        // missing.
        view.microphoneSwitch()->click();
        QTRY_COMPARE(view.microphoneStatus(), Status::unavailable);

        page.fixture.microphone = true;
        QTest::mouseClick(view.checkAgainButton(), Qt::LeftButton);
        QTRY_COMPARE(view.microphoneStatus(), Status::available);
    }

    void theSoundSettingsButtonNeedsAProgram() {
        RecordingPage page;
        // With no program to open, the button is not created at all, so callers have to expect
        // null.
        QVERIFY(!page.open().soundSettingsButton());

        page.fixture.services.soundSettingsProgram = [] {
            return std::optional(SoundSettingsProgram{QStringLiteral("/bin/true"), {}});
        };
        // A new view is opened because the service was replaced after the first one had been
        // built.
        RecordingSettingsView& view = page.open();
        QVERIFY(view.soundSettingsButton());
        QVERIFY(view.soundSettingsButton()->isVisible());
    }

    void theHotKeyRowShowsTheBuiltInKeysAndOpensTheHotKeysPage() {
        RecordingPage page;
        // Changed keys do not change the hint: it names the keys a new user has.
        page.fixture.hotKeys.set(HotKeyShortcut::disabled(), HotKeyAction::screenRecording);
        RecordingSettingsView& view = page.open();
        QStringList texts;
        // Gathers the text of every label in the row. The list's contains() then wants one label
        // that equals the whole hint, not just a part of it.
        for (const QLabel* label : view.hotkeysLink()->findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY2(texts.contains(QStringLiteral(
                     "录屏（全屏）Ctrl+Alt+R · 录屏（区域）Ctrl+Alt+Shift+R · 录音 Ctrl+Alt+M")),
                 qPrintable(texts.join(u'|')));
        // The empty space at the row's end is part of it.
        QTest::mouseClick(
            view.hotkeysLink(), Qt::LeftButton, {},
            QPoint(view.hotkeysLink()->width() / 2, view.hotkeysLink()->height() - 3));
        // Exactly one, so a click must not be reported twice, say by the row and by something
        // inside it.
        QCOMPARE(page.hotkeyLinks, 1);
    }
};

QTEST_MAIN(RecordingPageTest)
#include "tst_recording_page.moc"
