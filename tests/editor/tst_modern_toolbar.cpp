/*
 * Builds toolbars from small JSON settings and checks what they lay out, how they are spaced and
 * what they report. Each test hands JSON to a ToolbarSettingsFixture, passes its settings with a
 * mode to a ModernToolbar, and then reads the layout or clicks the buttons. The helpers flatten a
 * finished layout into one string, so a single comparison covers order, grouping and enabled
 * state. Clicks come back through the onTool, onAction and onZoom callbacks, which the tests point
 * at local lists or counters. The fixture is declared ahead of the toolbar and so outlives it.
 */
#include "editor/toolbar/ModernToolbar.h"

#include "ToolbarSettingsFixture.h"
#include "editor/toolbar/ModernToolButton.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

// Needed for the mode and tool columns of the tables below, which hold their cells as meta-type
// values.
Q_DECLARE_METATYPE(ModernToolbarMode)
Q_DECLARE_METATYPE(EditorCanvasTool)

namespace {

// The list is indexed by the tool's number, so its order must follow the enum and not the order on
// screen: emoji comes last, as 13. A number outside the list gives an empty string.
QString toolName(EditorCanvasTool tool) {
    static const QStringList names{"select",   "rectangle", "ellipse",   "line",      "arrow",
                                   "freehand", "text",      "highlight", "spotlight", "mosaic",
                                   "step",     "watermark", "crop",      "emoji"};
    return names.value(toRaw(tool));
}

// Indexed by the action's number, 0 to 9. A new action needs its name at the matching place, or
// the layout strings below will name the wrong button.
QString actionName(ModernToolbarAction action) {
    static const QStringList names{"undo",  "redo", "saveLocal", "pin",        "cancel",
                                   "check", "ocr",  "translate", "rotateLeft", "rotateRight"};
    return names.value(toRaw(action));
}

QString zoomName(int tag) {
    static const QStringList names{"zoomOut", "zoomIn", "fit"};
    return names.value(tag, QStringLiteral("?"));
}

// Finds a widget's name by identity in the tool and action maps. Whatever is in neither is taken
// for a zoom button, named by its tag, or for a label, named by its text, such as "100%".
QString buttonName(const ModernToolbar& toolbar, QWidget* widget) {
    QString name;
    for (const auto& [tool, button] : toolbar.toolButtons())
        if (button == widget)
            name = toolName(tool);
    for (const auto& [action, button] : toolbar.actionButtons())
        if (button == widget)
            name = actionName(action);
    // The tag is read last because the numbers overlap: 0 is select among tools, undo among
    // actions and zoomOut among zoom commands. Asking the tag first would mix the three up.
    if (name.isEmpty()) {
        if (auto* button = qobject_cast<ModernToolButton*>(widget))
            name = zoomName(button->tag());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            name = label->text();
        else
            name = QStringLiteral("?");
    }
    // The ":off" suffix puts the enabled state into the layout string, so a button in the right
    // place but wrongly disabled still fails the comparison.
    return widget->isEnabled() ? name : name + QStringLiteral(":off");
}

// The arranged widgets left to right: names joined by "," and "|" for a separator.
QString layoutString(const ModernToolbar& toolbar) {
    QString text;
    // Starts as true so that the first name gets no comma in front, just like a name that follows
    // a separator.
    bool afterSeparator = true;
    for (int i = 0; i < toolbar.layout()->count(); ++i) {
        // Entries that are pure spacing have no widget and are skipped; the spacing test measures
        // the gaps instead.
        QWidget* widget = toolbar.layout()->itemAt(i)->widget();
        if (!widget)
            continue;
        // A separator is written wherever it stands, without tidying up. One left at the end would
        // show as a trailing "|" and two in a row as "||", so stray separators fail the
        // comparison.
        if (toolbar.separators().contains(widget)) {
            text += u'|';
            afterSeparator = true;
            continue;
        }
        if (!afterSeparator)
            text += u',';
        text += buttonName(toolbar, widget);
        afterSeparator = false;
    }
    return text;
}

// The capture toolbar with no preferences stored: twenty items in six groups, with undo and redo
// disabled until the owner enables them. Watermark, crop, zoom and rotation are not offered here.
const QString defaultCapture = QStringLiteral(
    "select|rectangle,ellipse,line,arrow|freehand,text,emoji|highlight,spotlight,mosaic,step|"
    "ocr,translate|saveLocal,pin,undo:off,redo:off,cancel,check");

// The editor window adds watermark, crop, the zoom group with its percentage label, and rotation.
// Undo and redo start enabled.
const QString editorLayout = QStringLiteral(
    "select|rectangle,ellipse,line,arrow|freehand,text,emoji|highlight,spotlight,mosaic,step,"
    "watermark,crop|ocr,translate|zoomOut,100%,zoomIn,fit|rotateLeft,rotateRight|"
    "saveLocal,pin,undo,redo,cancel,check");

// A JSON list of the same twenty names that defaultCapture shows. It is spliced into larger JSON
// texts, so it must stay a complete array. An item added to the capture toolbar has to be added
// here too, or "everything hidden" would leave it visible.
const QByteArray allHidden =
    R"(["select","rectangle","ellipse","line","arrow","freehand","text","emoji","highlight",)"
    R"("spotlight","mosaic","step","ocr","translate","saveLocal","pin","undo","redo","cancel",)"
    R"("check"])";

} // namespace

class ModernToolbarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows pair a settings text and a mode with the layout string they must produce. A
    // separator name in the settings means a line after that item.
    void layoutFromSettings_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ModernToolbarMode>("mode");
        QTest::addColumn<QString>("expected");

        const auto capture = ModernToolbarMode::capture;
        QTest::newRow("defaults, capture") << QByteArray("{}") << capture << defaultCapture;
        QTest::newRow("defaults, in-place editor keeps undo and redo enabled")
            << QByteArray("{}") << ModernToolbarMode::inlineEditor
            << QString(defaultCapture).replace(QStringLiteral(":off"), QString());
        // "bogus" is unknown, the second "check" is a repeat, and "Select" fails because names are
        // case-sensitive. That leaves check and ocr in front; the remaining items follow in their
        // default order, select first among them.
        QTest::newRow("unknown and repeated names dropped, the rest appended")
            << QByteArray(R"({"screenshotToolbarOrder":["check","bogus","ocr","check","Select"],
                              "screenshotToolbarSeparators":["check"]})")
            << capture
            << QStringLiteral("check|ocr,select,rectangle,ellipse,line,arrow,freehand,text,emoji,"
                              "highlight,spotlight,mosaic,step,translate,saveLocal,pin,undo:off,"
                              "redo:off,cancel");
        // An empty string also proves that no separator stays behind when the items around it are
        // gone.
        QTest::newRow("everything hidden")
            << (QByteArray(R"({"screenshotToolbarHiddenItems":)") + allHidden + "}") << capture
            << QString();
        // Of the four separators asked for, just the one after pin is drawn. Redo and rectangle
        // are hidden and take theirs with them, and cancel has become the last visible item
        // because check is hidden.
        QTest::newRow("separator on the last visible and on a hidden item")
            << QByteArray(R"({"screenshotToolbarHiddenItems":["check","redo","rectangle"],
                              "screenshotToolbarSeparators":["redo","cancel","rectangle","pin"]})")
            << capture
            << QStringLiteral("select,ellipse,line,arrow,freehand,text,emoji,highlight,spotlight,"
                              "mosaic,step,ocr,translate,saveLocal,pin|undo:off,cancel");
        // An empty list is a valid choice of no separators and differs from a missing key, which
        // gives the defaults.
        QTest::newRow("separators stored empty")
            << QByteArray(R"({"screenshotToolbarSeparators":[]})") << capture
            << QString(defaultCapture).replace(u'|', u',');
        // A plain string where a list is expected counts as nothing stored, even though "select"
        // is a valid item name.
        QTest::newRow("separators not a list of names fall back to the defaults")
            << QByteArray(R"({"screenshotToolbarSeparators":"select"})") << capture
            << defaultCapture;
        // The settings hide all the capture items and drop the separators, yet the layout is
        // complete: standaloneEditor takes neither preference into account.
        QTest::newRow("editor window ignores the preferences")
            << (QByteArray(R"({"screenshotToolbarHiddenItems":)") + allHidden +
                R"(,"screenshotToolbarSeparators":[]})")
            << ModernToolbarMode::standaloneEditor << editorLayout;
    }

    void layoutFromSettings() {
        QFETCH(QByteArray, json);
        QFETCH(ModernToolbarMode, mode);
        QFETCH(QString, expected);

        const ToolbarSettingsFixture fixture(json);
        const ModernToolbar toolbar(mode, fixture.settings());
        QCOMPARE(layoutString(toolbar), expected);
        // Select is the starting tool in each of these rows, even where its own button is hidden.
        QCOMPARE(toolbar.selectedTool(), EditorCanvasTool::select);
        QCOMPARE(toolbar.zoomLabel() != nullptr, mode == ModernToolbarMode::standaloneEditor);
    }

    void everythingHiddenLeavesOnlyTheInsets() {
        const ToolbarSettingsFixture fixture(QByteArray(R"({"screenshotToolbarHiddenItems":)") +
                                             allHidden + "}");
        ModernToolbar toolbar(ModernToolbarMode::inlineEditor, fixture.settings());
        // With no items the hint is the margins alone: 8 + 8 wide and 5 + 5 high.
        QCOMPARE(toolbar.sizeHint(), QSize(16, 10));
        // The owners call these whatever the layout holds.
        toolbar.setUndoEnabled(true);
        toolbar.setRedoEnabled(false);
        // Selecting a tool that has no button must be harmless, and looking it up gives a null
        // pointer, so callers have to check the result before they use it.
        toolbar.selectTool(EditorCanvasTool::emoji);
        QCOMPARE(toolbar.toolButton(EditorCanvasTool::emoji), nullptr);
    }

    // Measures the real geometry in pixels, which the layout strings leave out.
    void spacing() {
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::capture, fixture.settings());
        // The toolbar is never shown here, so nothing would trigger the layout. Setting the size
        // and activating the layout by hand gives the children their final positions.
        toolbar.resize(toolbar.sizeHint());
        toolbar.layout()->activate();
        const QRect select = toolbar.toolButton(EditorCanvasTool::select)->geometry();
        const QRect separator = toolbar.separators().first()->geometry();
        const QRect rectangle = toolbar.toolButton(EditorCanvasTool::rectangle)->geometry();
        const QRect ellipse = toolbar.toolButton(EditorCanvasTool::ellipse)->geometry();
        QCOMPARE(select.topLeft(), QPoint(8, 5));
        QCOMPARE(select.size(), QSize(34, 34));
        // QRect::right() is the last pixel inside, left + width - 1, hence the extra - 1 in these
        // gaps. Select covers 8 to 41 and the separator stands at 48: 48 - 41 - 1 = 6.
        QCOMPARE(separator.left() - select.right() - 1, 6);
        QCOMPARE(rectangle.left() - separator.right() - 1, 6);
        // Buttons within a group are 2 apart, against 6 on either side of a separator.
        QCOMPARE(ellipse.left() - rectangle.right() - 1, 2);
        QCOMPARE(separator.size(), QSize(1, 18));
        QCOMPARE(separator.center().y(), select.center().y());
        // A button's 34 plus 5 above and 5 below.
        QCOMPARE(toolbar.sizeHint().height(), 44);
    }

    // Items are ordered for people, tools are numbered for files: the n-th button must
    // report the tool of the n-th item, not tool n.
    void clickReportsTheItemsTool_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<EditorCanvasTool>("expected");
        QTest::newRow("select") << 0 << EditorCanvasTool::select;
        // Position counts the items on screen from 0. Emoji stands right after text at 7, although
        // its tool number is 13; a toolbar that used the position as the tool would report
        // highlight here.
        QTest::newRow("emoji is item 7, tool 13") << 7 << EditorCanvasTool::emoji;
        QTest::newRow("highlight is item 8, tool 7") << 8 << EditorCanvasTool::highlight;
        QTest::newRow("step") << 11 << EditorCanvasTool::step;
    }

    void clickReportsTheItemsTool() {
        QFETCH(int, position);
        QFETCH(EditorCanvasTool, expected);
        // The separators are switched off so that the layout alternates strictly between a button
        // and a gap, which the index computed below depends on.
        const ToolbarSettingsFixture fixture(R"({"screenshotToolbarSeparators":[]})");
        ModernToolbar toolbar(ModernToolbarMode::capture, fixture.settings());
        QList<EditorCanvasTool> reported;
        toolbar.onTool = [&](EditorCanvasTool tool) { reported.append(tool); };
        toolbar.show();
        // The clicks are sent to a window that is really on screen, so wait until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));

        // Every second layout entry is a button: item 7 is entry 14. The cast gives null if the
        // entry is a gap or another widget, and the check below stops the test before the click.
        auto* button =
            qobject_cast<ModernToolButton*>(toolbar.layout()->itemAt(2 * position)->widget());
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The second click lands on the tool that is already selected. It must be reported again
        // and must not switch the tool off.
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(reported, QList<EditorCanvasTool>({expected, expected}));
        QCOMPARE(toolbar.selectedTool(), expected);
        // Exactly one button may look active, so the others are checked as well as the one
        // clicked.
        for (const auto& [tool, toolButton] : toolbar.toolButtons())
            QCOMPARE(toolButton->isActive(), tool == expected);
    }

    // Uses the editor window's toolbar because it has the zoom buttons and the rotation actions,
    // and because undo and redo start enabled there; a disabled button would not react to the
    // click.
    void actionAndZoomClicks() {
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::standaloneEditor, fixture.settings());
        QList<ModernToolbarAction> actions;
        QList<ModernToolbarZoomCommand> zooms;
        toolbar.onAction = [&](ModernToolbarAction action) { actions.append(action); };
        toolbar.onZoom = [&](ModernToolbarZoomCommand command) { zooms.append(command); };
        toolbar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar));

        // Pins the count first: the loop below would pass without checking anything if the map
        // were empty.
        QCOMPARE(toolbar.actionButtons().size(), 10u);
        for (const auto& [action, button] : toolbar.actionButtons()) {
            // Cleared before each click, so the comparison proves one report per click and not
            // just that the action turned up at some point.
            actions.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(actions, QList<ModernToolbarAction>{action});
        }
        // Zoom buttons are found by what they say they do.
        const QList<std::pair<QString, ModernToolbarZoomCommand>> zoomButtons{
            {"缩小", ModernToolbarZoomCommand::zoomOut},
            {"放大", ModernToolbarZoomCommand::zoomIn},
            {"适应窗口", ModernToolbarZoomCommand::fit}};
        for (const auto& [title, command] : zoomButtons) {
            ModernToolButton* found = nullptr;
            for (auto* button : toolbar.findChildren<ModernToolButton*>())
                if (button->toolTip() == title)
                    found = button;
            // Checked before the click, with the tooltip as the message, so a renamed button fails
            // by name and not through a null pointer.
            QVERIFY2(found, qPrintable(title));
            zooms.clear();
            QTest::mouseClick(found, Qt::LeftButton);
            QCOMPARE(zooms, QList<ModernToolbarZoomCommand>{command});
        }
        // Neither actions nor zoom commands may change the selected tool.
        QCOMPARE(toolbar.selectedTool(), EditorCanvasTool::select);
    }

    // The tags lie just outside the valid ranges on either side: tools run from 0 to 13, actions
    // from 0 to 9 and zoom commands from 0 to 2.
    void tagsThatNameNothingReportNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tag");
        QTest::newRow("tool -1") << "tool" << -1;
        QTest::newRow("tool 14") << "tool" << 14;
        QTest::newRow("action -1") << "action" << -1;
        QTest::newRow("action 10") << "action" << 10;
        QTest::newRow("zoom 3") << "zoom" << 3;
        QTest::newRow("zoom -1") << "zoom" << -1;
    }

    void tagsThatNameNothingReportNothing() {
        QFETCH(QString, kind);
        QFETCH(int, tag);
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::standaloneEditor, fixture.settings());
        // Crop is chosen so that the selection differs from the default. If a bad tag fell back to
        // tool 0, the last check would see select and not crop.
        toolbar.selectTool(EditorCanvasTool::crop);
        int calls = 0;
        toolbar.onTool = [&](EditorCanvasTool) { ++calls; };
        toolbar.onAction = [&](ModernToolbarAction) { ++calls; };
        toolbar.onZoom = [&](ModernToolbarZoomCommand) { ++calls; };
        // The click handlers are called directly, since no button in the layout carries such a
        // tag.
        if (kind == "tool")
            toolbar.toolClicked(tag);
        else if (kind == "action")
            toolbar.actionClicked(tag);
        else
            toolbar.zoomClicked(tag);
        QCOMPARE(calls, 0);
        QCOMPARE(toolbar.selectedTool(), EditorCanvasTool::crop);
    }

    // A button can be absent for two reasons, and both give null: the mode does not offer the
    // tool, or the user has hidden it.
    void toolButtonLookup_data() {
        QTest::addColumn<ModernToolbarMode>("mode");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<bool>("present");
        const QByteArray none("{}");
        QTest::newRow("watermark, capture")
            << ModernToolbarMode::capture << none << EditorCanvasTool::watermark << false;
        QTest::newRow("crop, in-place")
            << ModernToolbarMode::inlineEditor << none << EditorCanvasTool::crop << false;
        QTest::newRow("crop, editor window")
            << ModernToolbarMode::standaloneEditor << none << EditorCanvasTool::crop << true;
        QTest::newRow("emoji hidden by the user")
            << ModernToolbarMode::inlineEditor
            << QByteArray(R"({"screenshotToolbarHiddenItems":["emoji"]})")
            << EditorCanvasTool::emoji << false;
        QTest::newRow("emoji shown")
            << ModernToolbarMode::inlineEditor << none << EditorCanvasTool::emoji << true;
    }

    void toolButtonLookup() {
        QFETCH(ModernToolbarMode, mode);
        QFETCH(QByteArray, json);
        QFETCH(EditorCanvasTool, tool);
        QFETCH(bool, present);
        const ToolbarSettingsFixture fixture(json);
        ModernToolbar toolbar(mode, fixture.settings());
        ModernToolButton* button = toolbar.toolButton(tool);
        QCOMPARE(button != nullptr, present);
        // The tag must be the tool's number, because a click is turned back into a tool through
        // it.
        if (button)
            QCOMPARE(button->tag(), toRaw(tool));
    }

    // Undo and redo start disabled in capture mode and change just when the owner says so.
    void undoAndRedoFollowTheOwner() {
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::capture, fixture.settings());
        // at() throws if the action has no button, so a missing button cannot pass unnoticed.
        ModernToolButton* undo = toolbar.actionButtons().at(ModernToolbarAction::undo);
        ModernToolButton* redo = toolbar.actionButtons().at(ModernToolbarAction::redo);
        // Disabled buttons are drawn at 0.35 opacity and enabled ones at full, so the look has to
        // follow the enabled state.
        QCOMPARE(undo->look().opacity, 0.35);
        toolbar.setUndoEnabled(true);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QCOMPARE(undo->look().opacity, 1.0);
        toolbar.setRedoEnabled(true);
        // The reverse of the first step: redo on while undo goes off, which shows that neither
        // flag drags the other along.
        toolbar.setUndoEnabled(false);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
    }
};

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(ModernToolbarTest)
#include "tst_modern_toolbar.moc"
