#include "settings/HotkeysSettingsView.h"

#include "app/GlobalHotKeys.h"
#include "app/HotKeyManager.h"
#include "platform/GlobalKeyGrabber.h"
#include "settings/ShortcutRecorderView.h"

#include "SettingsFixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <set>

// Makes the enum known to Qt's metatype system, through which addColumn and QFETCH carry the
// section values of the data table.
Q_DECLARE_METATYPE(HotKeySection)

namespace {

// Refuses one key code, as a desktop holding that key would, and keeps what is grabbed.
class FakeGrabber final : public GlobalKeyGrabber {
public:
    // Holds the caller's set by reference: the grabber itself moves into the manager, and the
    // tests still need to see what is grabbed.
    FakeGrabber(std::set<quint32>& grabbed, quint32 refusedKey)
        : grabbed_(grabbed)
        , refusedKey_(refusedKey) {}

    int startListening() override { return succeeded; }
    // Only the key code decides, so a shortcut with other modifiers on the same key is refused
    // too. A refused id never enters the set.
    int grab(quint32 id, quint32 keyCode, quint32) override {
        if (keyCode == refusedKey_)
            return refused;
        grabbed_.insert(id);
        return succeeded;
    }
    // Erasing an id that is not in the set does nothing, so releasing a refused key needs no
    // special case.
    void release(quint32 id) override { grabbed_.erase(id); }

private:
    std::set<quint32>& grabbed_;
    quint32 refusedKey_;
};

// The order of the members matters, as they are destroyed from the last to the first. The view
// goes while the key bindings still exist, and the set outlives the grabber that refers to it.
struct HotkeysPage {
    SettingsFixture fixture;
    std::set<quint32> grabbed;
    HotKeyManager manager;
    GlobalHotKeys globalHotKeys;
    std::unique_ptr<HotkeysSettingsView> view;

    // Refuses the default key of the full-screen capture, so each page starts with one binding
    // that failed.
    explicit HotkeysPage(HotKeySection section = HotKeySection::screenshot)
        : manager(std::make_unique<FakeGrabber>(
                      grabbed, defaultShortcut(HotKeyAction::fullScreenCapture).keyCode),
                  fixture.defaults)
        , globalHotKeys(fixture.hotKeys, manager) {
        // Binds before the view exists, so the refusal has already happened when the page opens
        // and has to be shown without a further change.
        globalHotKeys.registerAll();
        fixture.services.globalHotKeys = &globalHotKeys;
        view = std::make_unique<HotkeysSettingsView>(fixture.services, section);
        view->show();
    }

    [[nodiscard]] HotKeyShortcut stored(HotKeyAction action) const {
        return fixture.hotKeys.shortcut(action);
    }

    // The click starts recording and the key press ends it. The action must belong to the section
    // on show, since recorder() returns null for the others.
    void record(HotKeyAction action, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        ShortcutRecorderView* recorder = view->recorder(action);
        QTest::mouseClick(recorder, Qt::LeftButton);
        QTest::keyClick(recorder, key, modifiers);
    }
};

} // namespace

class HotkeysPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSectionListsItsActions_data() {
        QTest::addColumn<HotKeySection>("section");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("rows");
        QTest::newRow("screenshot")
            << HotKeySection::screenshot << QStringLiteral("截图快捷键") << 5;
        QTest::newRow("recording") << HotKeySection::recording << QStringLiteral("录制快捷键") << 3;
        QTest::newRow("editor") << HotKeySection::editor << QStringLiteral("编辑器快捷键") << 9;
        QTest::newRow("general") << HotKeySection::general << QStringLiteral("通用") << 2;
    }

    void eachSectionListsItsActions() {
        QFETCH(HotKeySection, section);
        QFETCH(QString, header);
        QFETCH(int, rows);
        HotkeysPage page;
        page.view->setSection(section);
        QCOMPARE(HotkeysSettingsView::sectionHeader(section), header);
        int shown = 0;
        for (const HotKeyAction action : allCases<HotKeyAction>()) {
            // The leading :: is needed because the fetched variable named section hides the
            // function of that name.
            const bool inSection = ::section(action) == section;
            // Checks both directions: a row for each action of the section, and none for an action
            // of another.
            QCOMPARE(page.view->recorder(action) != nullptr, inSection);
            if (!inSection)
                continue;
            ++shown;
            QCOMPARE(page.view->recorder(action)->shortcut(), page.stored(action));
            QVERIFY(!page.view->restoreButton(action)->isEnabled());
        }
        // The loop compares the page with ::section() only, and would still pass if both had moved
        // an action elsewhere. The fixed count catches that.
        QCOMPARE(shown, rows);
    }

    void backspaceClearsAndEnablesRestore() {
        HotkeysPage page;
        const HotKeyAction action = HotKeyAction::areaCapture;
        // Backspace alone is a command to the recorder rather than a shortcut. It stores the
        // disabled value, which differs from the default and so enables the restore button.
        page.record(action, Qt::Key_Backspace, Qt::NoModifier);
        QCOMPARE(page.stored(action), HotKeyShortcut::disabled());
        QCOMPARE(page.view->recorder(action)->text(), QStringLiteral("未设置"));
        QVERIFY(page.view->restoreButton(action)->isEnabled());

        page.view->restoreButton(action)->click();
        QCOMPARE(page.stored(action), defaultShortcut(action));
        QVERIFY(!page.view->restoreButton(action)->isEnabled());
    }

    void aClashDisablesTheOtherActionOfTheScope() {
        HotkeysPage page;
        const HotKeyShortcut fullScreen = page.stored(HotKeyAction::fullScreenCapture);
        page.record(HotKeyAction::areaCapture, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        const HotKeyShortcut recorded = page.stored(HotKeyAction::areaCapture);
        // Ctrl+Alt+Q is stored as 12 with the modifier bits 256 | 2048, which is 2304.
        QCOMPARE(recorded, (HotKeyShortcut{12, 256 | 2048}));

        // Recording the full-screen key for an editor action leaves the global keys alone.
        page.view->setSection(HotKeySection::editor);
        page.fixture.hotKeys.set(fullScreen, HotKeyAction::editorSave);
        QCOMPARE(page.stored(HotKeyAction::fullScreenCapture), fullScreen);

        page.view->setSection(HotKeySection::screenshot);
        // Both actions are now in the same scope, so the latest assignment wins: area capture gets
        // the shortcut and full-screen capture, which held it, is disabled.
        page.fixture.hotKeys.set(fullScreen, HotKeyAction::areaCapture);
        QCOMPARE(page.stored(HotKeyAction::fullScreenCapture), HotKeyShortcut::disabled());
        // The change came through the store and hit an action nobody edited, yet its row on the
        // open page has to show it.
        QCOMPARE(page.view->recorder(HotKeyAction::fullScreenCapture)->text(),
                 QStringLiteral("未设置"));
        QVERIFY(page.view->restoreButton(HotKeyAction::fullScreenCapture)->isEnabled());
    }

    void restoringASectionLeavesTheOthers() {
        HotkeysPage page(HotKeySection::recording);
        const HotKeyShortcut custom{0, 256 | 512 | 2048};
        page.fixture.hotKeys.set(custom, HotKeyAction::screenRecording);
        // These three actions are not in the recording section. A button that restored everything
        // would give them their defaults back and fail the checks at the end.
        page.fixture.hotKeys.set(HotKeyShortcut::disabled(), HotKeyAction::areaCapture);
        page.fixture.hotKeys.set(HotKeyShortcut::disabled(), HotKeyAction::editorUndo);
        page.fixture.hotKeys.set(HotKeyShortcut::disabled(), HotKeyAction::openSettings);

        page.view->restoreSectionButton()->click();
        QCOMPARE(page.stored(HotKeyAction::screenRecording),
                 defaultShortcut(HotKeyAction::screenRecording));
        QCOMPARE(page.view->recorder(HotKeyAction::screenRecording)->shortcut(),
                 defaultShortcut(HotKeyAction::screenRecording));
        QCOMPARE(page.stored(HotKeyAction::areaCapture), HotKeyShortcut::disabled());
        QCOMPARE(page.stored(HotKeyAction::editorUndo), HotKeyShortcut::disabled());
        QCOMPARE(page.stored(HotKeyAction::openSettings), HotKeyShortcut::disabled());
    }

    void refusedKeysAreMarked() {
        HotkeysPage page;
        // isHidden() asks about the mark's own state, whereas isVisible() would also depend on its
        // parents being shown.
        QVERIFY(!page.view->refusedMark(HotKeyAction::fullScreenCapture)->isHidden());
        QVERIFY(page.view->refusedMark(HotKeyAction::areaCapture)->isHidden());

        // Another key for it is accepted, and the mark goes once the keys are bound again.
        page.record(HotKeyAction::fullScreenCapture, Qt::Key_W,
                    Qt::ControlModifier | Qt::AltModifier);
        page.globalHotKeys.registerAll();
        QVERIFY(page.view->refusedMark(HotKeyAction::fullScreenCapture)->isHidden());
    }

    void globalKeysAreReleasedWhileRecording() {
        HotkeysPage page;
        // Without this the later check for an empty set could pass just because nothing had been
        // grabbed to begin with.
        QVERIFY(!page.grabbed.empty());
        ShortcutRecorderView* recorder = page.view->recorder(HotKeyAction::windowCapture);
        QTest::mouseClick(recorder, Qt::LeftButton);
        QVERIFY(recorder->isRecording());
        // A key held globally could set off its action instead of reaching the recorder, so all of
        // them are let go for the time of the recording.
        QVERIFY(page.grabbed.empty());
        // The mark of the refused key stays while the keys are released.
        QVERIFY(!page.view->refusedMark(HotKeyAction::fullScreenCapture)->isHidden());

        QTest::keyClick(recorder, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!recorder->isRecording());
        // Finishing the recording binds the keys again by itself; the test makes no call to
        // registerAll() here.
        QVERIFY(!page.grabbed.empty());

        // A page that goes away while recording binds the keys again.
        QTest::mouseClick(page.view->recorder(HotKeyAction::areaCapture), Qt::LeftButton);
        QVERIFY(page.grabbed.empty());
        // Destroys the view in the middle of a recording. No key press will end it, so the view's
        // going has to bring the keys back.
        page.view.reset();
        QVERIFY(!page.grabbed.empty());
    }
};

QTEST_MAIN(HotkeysPageTest)
#include "tst_hotkeys_page.moc"
