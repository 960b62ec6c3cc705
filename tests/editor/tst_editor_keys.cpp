/*
 * Tests the editor's keyboard handling on live widgets. The dispatch tests send key presses to a
 * canvas, a text field or another window and compare the commands the key filter hands over with
 * the expected list. The escape test puts one thing at a time in the way, such as a tool, a
 * selection or an open popover, and checks that the first Escape clears it and the second finds
 * nothing left. The zoom test applies zoom commands straight to a canvas and compares scales.
 */
#include "annotation/CanvasFixture.h"
#include "app/HotKeyStore.h"
#include "editor/emoji/EmojiPicker.h"
#include "editor/keys/EditorEscape.h"
#include "editor/keys/EditorKeyFilter.h"
#include "editor/keys/EditorZoom.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "platform/CarbonKeys.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(EditorKeyCommand)

namespace {

// A window that stands for an editor (a canvas and a line edit in it) beside a window that
// is not the editor's, with the filter in place and recording what it hands over.
struct KeyFixture {
    KeyFixture()
        : document(quadrantImage(200, 150))
        , defaults(settingsPath())
        , store(defaults) {
        // A layout installed on the window makes it the parent of the widgets added below, so the
        // window deletes the canvas and the field.
        auto* layout = new QVBoxLayout(&editor);
        canvas = new EditorCanvasView(document, defaults);
        canvas->setFixedSize(400, 300);
        canvas->setFocusPolicy(Qt::StrongFocus);
        field = new QLineEdit;
        layout->addWidget(canvas);
        layout->addWidget(field);
        foreignField = new QLineEdit(&foreign);
        // The first callback tells the filter which windows belong to the editor, and here only
        // one does. The second receives each command that was recognized and reports it as
        // handled.
        filter = std::make_unique<EditorKeyFilter>(
            store, [this](const QWidget* window) { return window == &editor; },
            [this](EditorKeyCommand command) {
                handled.append(command);
                return true;
            });
        editor.show();
        foreign.show();
    }

    // Turns a focus name from the table into the widget that gets the key. Any name not listed
    // falls through to the canvas, so a misspelled one would quietly test the canvas.
    QWidget* target(const QString& name) {
        if (name == u"field")
            return field;
        if (name == u"foreign")
            return &foreign;
        if (name == u"canvasText") {
            canvas->setTool(EditorCanvasTool::text);
            // The text box exists only while text is being edited, so editing has to begin before
            // the widget can be returned.
            canvas->beginTextEditing(std::nullopt, {40, 40});
            return canvas->textEditor();
        }
        return canvas;
    }

    // The order matters on destruction, which runs from the bottom up: the filter goes before the
    // store it was given, and the editor window deletes the canvas while the document and defaults
    // that the canvas was built on still exist.
    EditorDocument document;
    UserDefaults defaults;
    HotKeyStore store;
    QWidget editor;
    QWidget foreign;
    EditorCanvasView* canvas = nullptr;
    QLineEdit* field = nullptr;
    QLineEdit* foreignField = nullptr;
    std::unique_ptr<EditorKeyFilter> filter;
    QList<EditorKeyCommand> handled;
};

// The key must have a key code, since the optional is dereferenced unchecked. The command mask is
// what a press with Qt's ControlModifier matches, as the Ctrl+W rows show.
HotKeyShortcut ctrl(Qt::Key key) {
    return {*keyCodeForQtKey(key), Carbon::commandMask};
}

} // namespace

class EditorKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dispatch_data();
    void dispatch();
    void passedKeysReachTheirWidget();
    void filterGoesWithItsOwner();
    void escape_data();
    void escape();
    void zoomCommands();
};

// The focus column holds a name for KeyFixture::target. The binding column is empty for the
// defaults or names one of the two changes that dispatch() makes. An expected value of none means
// that nothing may be handed over.
void EditorKeysTest::dispatch_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<EditorKeyCommand>("expected");

    const auto none = Qt::KeyboardModifiers();
    const auto ctrlMod = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    using C = EditorKeyCommand;
    QTest::newRow("escape on the canvas") << int(Qt::Key_Escape) << none << "canvas"
                                          << "" << C::cancel;
    QTest::newRow("ctrl+s saves") << int(Qt::Key_S) << ctrlMod << "canvas"
                                  << "" << C::save;
    QTest::newRow("ctrl+c copies") << int(Qt::Key_C) << ctrlMod << "canvas"
                                   << "" << C::copy;
    QTest::newRow("keypad enter is done") << int(Qt::Key_Enter) << keypad << "canvas"
                                          << "" << C::done;
    // The keypad bit is ignored next to a real modifier too, not just for Enter.
    QTest::newRow("keypad bit on ctrl+z still undoes")
        << int(Qt::Key_Z) << (ctrlMod | Qt::KeypadModifier) << "canvas"
        << "" << C::undo;
    QTest::newRow("ctrl+= zooms in") << int(Qt::Key_Equal) << ctrlMod << "canvas"
                                     << "" << C::zoomIn;
    QTest::newRow("ctrl+shift+= zooms in")
        << int(Qt::Key_Plus) << (ctrlMod | Qt::ShiftModifier) << "canvas"
        << "" << C::zoomIn;
    QTest::newRow("alt+= is no zoom")
        << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::AltModifier) << "canvas"
        << "" << C::none;
    QTest::newRow("ctrl+0 fits") << int(Qt::Key_0) << ctrlMod << "canvas"
                                 << "" << C::zoomToFit;
    QTest::newRow("ctrl+w bound to cancel") << int(Qt::Key_W) << ctrlMod << "canvas"
                                            << "cancel=ctrl+w" << C::cancel;
    // Together with the row before, this shows that a new binding for cancel adds to plain Escape
    // and does not replace it.
    QTest::newRow("escape still cancels when ctrl+w is bound")
        << int(Qt::Key_Escape) << none << "canvas"
        << "cancel=ctrl+w" << C::cancel;
    QTest::newRow("disabled save leaves ctrl+s alone") << int(Qt::Key_S) << ctrlMod << "canvas"
                                                       << "save disabled" << C::none;
    // The field sits in the editor's own window, so the window check alone would let these keys
    // through. While text is being typed, Escape, Return and Ctrl+Z have to stay with the field.
    QTest::newRow("escape in a text field") << int(Qt::Key_Escape) << none << "field"
                                            << "" << C::none;
    QTest::newRow("return in a text field") << int(Qt::Key_Return) << none << "field"
                                            << "" << C::none;
    QTest::newRow("ctrl+z in a text field") << int(Qt::Key_Z) << ctrlMod << "field"
                                            << "" << C::none;
    // The text box belongs to the canvas, where Ctrl+C would otherwise copy the picture; here it
    // must be left to the text.
    QTest::newRow("ctrl+c in the canvas's text box") << int(Qt::Key_C) << ctrlMod << "canvasText"
                                                     << "" << C::none;
    QTest::newRow("escape in the canvas's text box") << int(Qt::Key_Escape) << none << "canvasText"
                                                     << "" << C::none;
    QTest::newRow("ctrl+s in another window") << int(Qt::Key_S) << ctrlMod << "foreign"
                                              << "" << C::none;
}

void EditorKeysTest::dispatch() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focus);
    QFETCH(QString, binding);
    QFETCH(EditorKeyCommand, expected);

    KeyFixture f;
    // The store changes after the filter was built, so these rows pass only if the filter sees
    // later changes to the bindings.
    if (binding == u"cancel=ctrl+w")
        f.store.set(ctrl(Qt::Key_W), HotKeyAction::editorCancel);
    else if (binding == u"save disabled")
        f.store.set(HotKeyShortcut::disabled(), HotKeyAction::editorSave);
    QWidget* receiver = f.target(focus);
    receiver->setFocus();
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
    // Comparing the whole list also catches a key press that is handed over twice, for example
    // while it climbs from a widget to its parents.
    const QList<EditorKeyCommand> expectedList = expected == EditorKeyCommand::none
                                                     ? QList<EditorKeyCommand>{}
                                                     : QList<EditorKeyCommand>{expected};
    QCOMPARE(f.handled, expectedList);
}

void EditorKeysTest::passedKeysReachTheirWidget() {
    KeyFixture f;
    f.field->setFocus();
    QTest::keyClicks(f.field, QStringLiteral("ab"));
    QTest::keyClick(f.field, Qt::Key_Return);
    QCOMPARE(f.field->text(), QStringLiteral("ab"));
    // Return that the line edit lets pass climbs to the window: still not the editor's.
    QVERIFY(f.handled.isEmpty());

    // The same filter must still work once focus returns to the canvas. The list was empty until
    // now, so it has to hold exactly one undo.
    f.canvas->setFocus();
    QTest::keyClick(f.canvas, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.handled, QList<EditorKeyCommand>{EditorKeyCommand::undo});
}

void EditorKeysTest::filterGoesWithItsOwner() {
    KeyFixture f;
    // Destroying the filter must also end its hold on key events: Ctrl+S on the canvas, which
    // saves by default, now records nothing.
    f.filter.reset();
    f.canvas->setFocus();
    QTest::keyClick(f.canvas, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.handled.isEmpty());
}

// The dismissed column is what the first handleEscape() must return: true if it had something to
// clear, false if the editor was already bare.
void EditorKeysTest::escape_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("dismissed");
    QTest::newRow("bare select tool") << "select" << false;
    QTest::newRow("rectangle tool") << "rectangle" << true;
    QTest::newRow("a selected mark") << "selection" << true;
    QTest::newRow("crop being drawn") << "crop" << true;
    QTest::newRow("emoji popover open") << "emoji" << true;
    QTest::newRow("options panel shown") << "panel" << true;
}

void EditorKeysTest::escape() {
    QFETCH(QString, setup);
    QFETCH(bool, dismissed);

    QWidget window; // before the fixture, which deletes the canvas it lends the window
    CanvasFixture f;
    ModernToolbar toolbar(ModernToolbarMode::standaloneEditor, &window);
    f.canvas->setParent(&window);
    ToolOptionsPanel panel(*f.canvas, ToolOptionsPanel::Placement::toolWindow);
    // Filled only in the emoji row. The parts below refer to this very pointer, so handleEscape()
    // can close the popover by resetting it.
    std::unique_ptr<EmojiPicker> picker;
    window.resize(1200, 700);
    window.show();

    f.canvas->setTool(EditorCanvasTool::select);
    if (setup == u"rectangle") {
        f.canvas->setTool(EditorCanvasTool::rectangle);
        // The toolbar keeps its own selected tool, so it is set apart from the canvas, and both
        // are checked for the return to select.
        toolbar.selectTool(EditorCanvasTool::rectangle);
    } else if (setup == u"selection") {
        const Annotation mark =
            f.canvas->makeAnnotation(Annotation::Kind::rectangle, {10, 10}, {60, 50});
        f.document.setAnnotations({mark});
        f.document.setSelectedID(mark.id());
    } else if (setup == u"crop") {
        f.canvas->setTool(EditorCanvasTool::crop);
        f.canvas->setPendingCrop(YUpRect{10, 10, 100, 80});
    } else if (setup == u"emoji") {
        picker = std::make_unique<EmojiPicker>();
        picker->show(toolbar.toolButton(EditorCanvasTool::emoji), {});
    } else if (setup == u"panel") {
        panel.show(EditorCanvasTool::rectangle, std::nullopt, &toolbar, &window);
        // Makes sure the panel was really visible, otherwise finding it hidden later would prove
        // nothing.
        QVERIFY(!panel.isHidden());
    }

    const EditorEscapeParts parts{*f.canvas, &toolbar, &panel, picker};
    QCOMPARE(handleEscape(parts), dismissed);
    // From here on the end state is the same for every row, whatever was set up before.
    QCOMPARE(f.canvas->tool(), EditorCanvasTool::select);
    QCOMPARE(toolbar.selectedTool(), EditorCanvasTool::select);
    QVERIFY(!f.document.selectedID());
    QVERIFY(!f.canvas->pendingCrop());
    QVERIFY(picker == nullptr);
    QVERIFY(panel.isHidden());
    // Escape drops the selection but not the mark itself, so the selection row still has its one
    // annotation.
    QCOMPARE(f.document.annotations().size(), setup == u"selection" ? 1 : 0);
    // Once everything is dismissed, the next Escape is the one that closes the editor.
    QVERIFY(!handleEscape(parts));
}

void EditorKeysTest::zoomCommands() {
    CanvasFixture f;
    const double fit = f.canvas->fitScale();
    applyZoomCommand(*f.canvas, ModernToolbarZoomCommand::zoomIn);
    // One step multiplies the scale by 1.25, starting from the scale that fits the picture.
    QCOMPARE(f.canvas->zoomScale(), fit * 1.25);
    applyZoomCommand(*f.canvas, ModernToolbarZoomCommand::zoomIn);
    // This step undoes the one before it, so the scale is back at 1.25 times the fit and not at
    // 1.5625 times.
    applyZoomCommand(*f.canvas, ModernToolbarZoomCommand::zoomOut);
    QCOMPARE(f.canvas->zoomScale(), fit * 1.25);
    applyZoomCommand(*f.canvas, ModernToolbarZoomCommand::fit);
    QCOMPARE(f.canvas->zoomScale(), fit);
    // Fitting also has to bring the pan back to zero, not just the scale.
    QCOMPARE(f.canvas->panOffset(), PanOffset{});
    QCOMPARE(zoomCommandOf(EditorKeyCommand::zoomToFit), ModernToolbarZoomCommand::fit);
    // A command that is not about zoom gives no value, so a caller can tell the two kinds apart.
    QCOMPARE(zoomCommandOf(EditorKeyCommand::save), std::nullopt);
}

QTEST_MAIN(EditorKeysTest)
#include "tst_editor_keys.moc"
