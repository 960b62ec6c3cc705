/*
 * Checks the styles a canvas keeps for each kind of mark and the tool settings they share, from
 * the defaults through loading and setting to saving and reading back. Most tests build a
 * CanvasFixture, drive its canvas through the setters and read the result from styles(),
 * toolSettings(), a new mark or the JSON in the settings file. That file is the state the tests
 * have in common, so stored values have to be written before the fixture is built, because its
 * canvas loads them as it starts. SettingsWrites watches the file from outside to show how many
 * writes a run of changes causes.
 */
#include "CanvasFixture.h"
#include "annotation/EditorCanvasView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

using Reader = std::function<QVariant(const EditorCanvasView&)>;
// Table columns carry their cells as Qt meta types, so the function types need a declaration; the
// macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Reader)
using Step = std::function<void(EditorCanvasView&)>;
Q_DECLARE_METATYPE(Step)

using Key = CanvasStyleKey;

namespace {

// The pointer to member lets one reader serve any field of type double. The QVariant result allows
// numbers, colours and names to share one "expected" column.
QVariant styleField(const EditorCanvasView& canvas, Key key, double CanvasToolStyle::*field) {
    return canvas.styles().at(key).*field;
}

// A file that can't be opened gives the same empty bytes as an empty one, so tests that care
// whether the file is there ask QFile::exists instead.
QByteArray fileBytes() {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing or malformed JSON yields an empty object, where each lookup gives an undefined value and
// the type checks on it fail.
QJsonObject storedJson() {
    return QJsonDocument::fromJson(fileBytes()).object();
}

// Counts the times the settings file is put in place (each write links or renames a finished
// copy to its name), as the kernel reports them.
class SettingsWrites {
public:
    // The kernel reports what happens after the watch is added, so build this after the set-up and
    // before the changes to count. Non-blocking mode lets take() find an empty queue without
    // hanging.
    SettingsWrites()
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        const QString path = QFileInfo(settingsPath()).absolutePath();
        // A watch can be added only to a path that exists, and with init() having removed the file
        // its folder may not be there either.
        QDir().mkpath(path);
        const QByteArray folder = QFile::encodeName(path);
        // The folder is watched, not the file: a watch on the file would stay with the old inode
        // once a new copy takes over the name. A rename arrives as IN_MOVED_TO and a link as
        // IN_CREATE.
        inotify_add_watch(fd_, folder.constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~SettingsWrites() { ::close(fd_); }
    // A copy would share the descriptor, and the second destructor would close it again, perhaps
    // after the number had gone to another file.
    SettingsWrites(const SettingsWrites&) = delete;
    SettingsWrites& operator=(const SettingsWrites&) = delete;

    // The writes since the last call.
    int take() {
        // Events name entries relative to the watched folder, so the bare file name is compared.
        // This also leaves out temporary copies created there under other names.
        const QByteArray name = QFile::encodeName(QFileInfo(settingsPath()).fileName());
        int writes = 0;
        // The bytes are read as inotify_event records, so the buffer needs that type's alignment.
        // The kernel puts only whole records into it.
        alignas(inotify_event) char buffer[16384];
        ssize_t length = 0;
        // Reads until the queue is empty, when the non-blocking read returns -1. Draining it
        // completely is what makes the next call start from zero.
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Some events carry no name, so the length is tested before the name is touched.
                // The name is padded with zero bytes, and the comparison stops at the first one.
                if (event->len > 0 && name == event->name &&
                    (event->mask & (IN_MOVED_TO | IN_CREATE)))
                    ++writes;
                // Records vary in size: the fixed part is 16 bytes, so an event with 32 bytes of
                // padded name moves the pointer on by 48.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int fd_;
};

} // namespace

class CanvasStylesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // what the one before it stored.
    void init() { QFile::remove(settingsPath()); }

    void startsFromTheDefaultsWithNothingStored() {
        CanvasFixture f;
        for (const Key key : allCases<Key>())
            QCOMPARE(f.canvas->styles().at(key), CanvasToolStyle{});
        QCOMPARE(f.canvas->toolSettings(), CanvasToolSettings{});
        // Pins the value itself: comparing with a default-built CanvasToolSettings would still
        // pass if the default changed.
        QCOMPARE(f.canvas->toolSettings().emoji, QStringLiteral("\U0001F600"));
        QCOMPARE(f.canvas->tool(), EditorCanvasTool::rectangle);
        // Loading wrote nothing: no settings file was made.
        QVERIFY(!QFile::exists(settingsPath()));
    }

    // Each row pairs raw file content with a reader for one value. Out-of-range numbers should
    // come back at the nearest limit, while values of the wrong type or an unknown name should
    // leave the default.
    void loadsStoredValuesWithTheirClamps_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QVariant>("expected");
        // The key is captured by value because the reader runs after this function has returned.
        // The explicit Reader type is needed since a cell's type has to match its column.
        const auto lineWidth = [](Key key) {
            return Reader([key](const EditorCanvasView& c) {
                return styleField(c, key, &CanvasToolStyle::lineWidth);
            });
        };
        // The name without a style part sets the base for all the styles, so the step style, which
        // has no width of its own here, shows 20 cut to 12.
        QTest::newRow("base width clamped for every key")
            << QByteArray(R"({"editorTool.lineWidth": 20})") << lineWidth(Key::step)
            << QVariant(12.0);
        QTest::newRow("own width clamped up, others keep the base")
            << QByteArray(R"({"editorTool.lineWidth": 5, "editorTool.style.arrow.lineWidth": 0.5})")
            << lineWidth(Key::arrow) << QVariant(1.0);
        QTest::newRow("the base stays for the other keys")
            << QByteArray(R"({"editorTool.lineWidth": 5, "editorTool.style.arrow.lineWidth": 0.5})")
            << lineWidth(Key::line) << QVariant(5.0);
        // The number 7 would be in range, so getting 3 shows that the type was refused, not that a
        // clamp was applied.
        QTest::newRow("a width stored as text is ignored")
            << QByteArray(R"({"editorTool.style.line.lineWidth": "7"})") << lineWidth(Key::line)
            << QVariant(3.0);
        // Read as a number, true would give 1, which is a valid width; the default of 3 shows that
        // no such conversion takes place.
        QTest::newRow("a width stored as a boolean is ignored")
            << QByteArray(R"({"editorTool.style.line.lineWidth": true})") << lineWidth(Key::line)
            << QVariant(3.0);
        const Reader color = [](const EditorCanvasView& c) {
            return QVariant(c.styles().at(Key::text).color);
        };
        // The order is red, green, blue, alpha, each from 0 to 1, so this is blue at half opacity.
        QTest::newRow("colour of four numbers")
            << QByteArray(R"({"editorTool.style.text.color": [0, 0, 1, 0.5]})") << color
            << QVariant(QColor::fromRgbF(0, 0, 1, 0.5));
        QTest::newRow("colour of three numbers is ignored")
            << QByteArray(R"({"editorTool.style.text.color": [0, 0, 1]})") << color
            << QVariant(QColor::fromRgbF(1, 0, 0, 1));
        QTest::newRow("colour with a string is ignored")
            << QByteArray(R"({"editorTool.style.text.color": [0, "0", 1, 1]})") << color
            << QVariant(QColor::fromRgbF(1, 0, 0, 1));
        const Reader shape = [](const EditorCanvasView& c) {
            return QVariant(toRaw(c.styles().at(Key::mosaic).regionShape));
        };
        QTest::newRow("region shape by name")
            << QByteArray(R"({"editorTool.style.mosaic.regionShape": "brush"})") << shape
            << QVariant(QStringLiteral("brush"));
        // Differs from the row above only in its capital letter, so names are matched with regard
        // to case.
        QTest::newRow("unknown region shape ignored")
            << QByteArray(R"({"editorTool.style.mosaic.regionShape": "Brush"})") << shape
            << QVariant(QStringLiteral("rectangle"));
        const auto setting = [](double CanvasToolSettings::*field) {
            return Reader(
                [field](const EditorCanvasView& c) { return QVariant(c.toolSettings().*field); });
        };
        QTest::newRow("intensity clamped to 40")
            << QByteArray(R"({"editorTool.mosaicIntensity": 400})")
            << setting(&CanvasToolSettings::mosaicIntensity) << QVariant(40.0);
        QTest::newRow("watermark opacity clamped to 0.01")
            << QByteArray(R"({"editorTool.watermarkOpacity": 0})")
            << setting(&CanvasToolSettings::watermarkOpacity) << QVariant(0.01);
        // The angle is clamped, not wrapped: -720 is two full turns and wrapping would give 0.
        QTest::newRow("angle clamped to -180")
            << QByteArray(R"({"editorTool.watermarkAngle": -720})")
            << setting(&CanvasToolSettings::watermarkAngle) << QVariant(-180.0);
        // JSON has no NaN: a hand edit that writes one leaves an unreadable number or a string.
        QTest::newRow("NaN written as text is ignored")
            << QByteArray(R"({"editorTool.emojiSize": "NaN"})")
            << setting(&CanvasToolSettings::emojiSize) << QVariant(48.0);
        QTest::newRow("negative radius raised to 0")
            << QByteArray(R"({"editorTool.style.step.cornerRadius": -5})")
            << Reader([](const EditorCanvasView& c) {
                   return styleField(c, Key::step, &CanvasToolStyle::cornerRadius);
               })
            << QVariant(0.0);
        QTest::newRow("empty emoji ignored")
            << QByteArray(R"({"editorTool.emoji": ""})")
            << Reader([](const EditorCanvasView& c) { return QVariant(c.toolSettings().emoji); })
            << QVariant(QStringLiteral("\U0001F600"));
        // The default is true, so false can only have come from the file.
        QTest::newRow("tiled read when it is a boolean")
            << QByteArray(R"({"editorTool.watermarkTiled": false})")
            << Reader([](const EditorCanvasView& c) {
                   return QVariant(c.toolSettings().watermarkTiled);
               })
            << QVariant(false);
        // Taken as a boolean, 0 would be false, so true shows that the number was passed over.
        QTest::newRow("tiled stored as a number is ignored")
            << QByteArray(R"({"editorTool.watermarkTiled": 0})")
            << Reader([](const EditorCanvasView& c) {
                   return QVariant(c.toolSettings().watermarkTiled);
               })
            << QVariant(true);
    }
    void loadsStoredValuesWithTheirClamps() {
        QFETCH(QByteArray, json);
        QFETCH(Reader, read);
        QFETCH(QVariant, expected);
        QVERIFY(writeSettingsFile(json));
        CanvasFixture f;
        QCOMPARE(read(*f.canvas), expected);
        // Restoring never writes: the hand-edited file is as it was.
        QCOMPARE(fileBytes(), json);
    }

    // What one canvas stores, the next one reads, with the stored types intact.
    void roundTripsThroughTheSettingsFile() {
        {
            // The block ends the first canvas before the file is read. Changes are saved with a
            // delay and nothing below waits for it, so they have to be on disk by the time the
            // fixture is gone.
            CanvasFixture f;
            // The style setters act on the style of the current tool, so this comes first; the
            // setCurrent calls below change the shared settings instead.
            f.canvas->setTool(EditorCanvasTool::arrow);
            f.canvas->setStyleColor(QColor::fromRgbF(0, 0.5f, 1, 1));
            f.canvas->setStyleLineWidth(40);
            f.canvas->setStyleRegionShape(Annotation::RegionShape::ellipse);
            f.canvas->setCurrentMosaicStyle(Annotation::MosaicStyle::blur);
            f.canvas->setCurrentWatermarkTiled(false);
            f.canvas->setCurrentWatermarkText(QStringLiteral("内部资料"));
            f.canvas->setCurrentEmojiSize(64);
            // Set values are stored as given; clamping is for loading.
            QCOMPARE(f.canvas->currentToolStyle().lineWidth, 40.0);
        }
        const QJsonObject json = storedJson();
        // The stored type matters as much as the value, because loading ignores a number kept as
        // text.
        QVERIFY(json.value("editorTool.style.arrow.lineWidth").isDouble());
        QCOMPARE(json.value("editorTool.style.arrow.lineWidth").toDouble(), 40.0);
        QVERIFY(json.value("editorTool.style.arrow.color").isArray());
        QCOMPARE(json.value("editorTool.style.arrow.regionShape").toString(), u"ellipse");
        QVERIFY(json.value("editorTool.watermarkTiled").isBool());
        QCOMPARE(json.value("editorTool.mosaicStyle").toString(), u"blur");
        // Styles that were not touched are left out of the file, so they go on following the base
        // value and the defaults.
        QVERIFY(!json.contains("editorTool.style.line.lineWidth"));

        CanvasFixture next;
        const CanvasToolStyle arrow = next.canvas->styles().at(Key::arrow);
        // The file holds 40, and loading cuts it to the limit of 12.
        QCOMPARE(arrow.lineWidth, 12.0);
        QCOMPARE(arrow.color, QColor::fromRgbF(0, 0.5f, 1, 1));
        QCOMPARE(arrow.regionShape, Annotation::RegionShape::ellipse);
        QCOMPARE(next.canvas->styles().at(Key::line), CanvasToolStyle{});
        QCOMPARE(next.canvas->toolSettings().mosaicStyle, Annotation::MosaicStyle::blur);
        QCOMPARE(next.canvas->toolSettings().watermarkTiled, false);
        QCOMPARE(next.canvas->toolSettings().watermarkText, QStringLiteral("内部资料"));
        QCOMPARE(next.canvas->toolSettings().emojiSize, 64.0);
    }

    // The steps of a slider drag are one write of the settings file, once they stop.
    void theStepsOfADragAreOneWrite_data() {
        QTest::addColumn<Step>("step");
        QTest::newRow("mosaic strength")
            << Step([](EditorCanvasView& canvas) { canvas.setCurrentMosaicIntensity(30); });
        // The steps change a style and the call after them changes a shared setting, so this row
        // shows that both kinds of change go out in the same write.
        QTest::newRow("line width")
            << Step([](EditorCanvasView& canvas) { canvas.setStyleLineWidth(9); });
    }
    void theStepsOfADragAreOneWrite() {
        QFETCH(Step, step);
        CanvasFixture f;
        // The mosaic tool has a style of its own; with a tool that has none, the line width step
        // would change nothing.
        f.canvas->setTool(EditorCanvasTool::mosaic);
        SettingsWrites writes;
        step(*f.canvas);
        step(*f.canvas);
        f.canvas->setCurrentMosaicIntensity(31);
        QCOMPARE(writes.take(), 0); // nothing waits for the disk during the drag
        int written = 0;
        // The macro evaluates its expression repeatedly and each take() empties the count, so the
        // results are added up. The long timeout is just a ceiling: waiting stops at the first
        // write seen.
        QTRY_VERIFY_WITH_TIMEOUT((written += writes.take()) > 0, 20000);
        QCOMPARE(written, 1);
        // The steps set 30 or 9 and the last call sets 31, so the single write has to hold the
        // newest value, not the one that started the delay.
        QCOMPARE(storedJson().value("editorTool.mosaicIntensity").toDouble(), 31.0);
    }

    void styleSettersNeedAStyleKey_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<bool>("selectWatermark");
        QTest::newRow("crop") << EditorCanvasTool::crop << false;
        QTest::newRow("watermark") << EditorCanvasTool::watermark << false;
        QTest::newRow("select without selection") << EditorCanvasTool::select << false;
        // A selected mark normally lends its kind's style to the select tool, but a watermark has
        // none to lend.
        QTest::newRow("select with a watermark") << EditorCanvasTool::select << true;
    }
    void styleSettersNeedAStyleKey() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(bool, selectWatermark);
        CanvasFixture f;
        Annotation watermark(Annotation::Kind::watermark, {0, 0}, {300, 200});
        watermark.setText(QStringLiteral("W"));
        f.document.setAnnotations({watermark});
        // The tool is set before the selection, as changing tools can clear it.
        f.canvas->setTool(tool);
        if (selectWatermark)
            f.document.setSelectedID(watermark.id());
        f.canvas->setStyleLineWidth(9);
        f.canvas->setStyleColor(Qt::blue);
        // Without a key the setters have nothing to change, and currentToolStyle() falls back to
        // the defaults.
        QVERIFY(!f.canvas->currentStyleKey());
        QCOMPARE(f.canvas->currentToolStyle(), CanvasToolStyle{});
        QVERIFY(!QFile::exists(settingsPath()));
    }

    // With an arrow selected, the style setter changes what the next arrow gets, not the arrow.
    void selectToolRestylesTheKindNotTheMark() {
        CanvasFixture f;
        const Annotation arrow(Annotation::Kind::arrow, {10, 10}, {50, 50});
        f.document.setAnnotations({arrow});
        f.canvas->setTool(EditorCanvasTool::select);
        f.document.setSelectedID(arrow.id());
        f.canvas->setStyleColor(Qt::blue);
        QCOMPARE(f.canvas->styles().at(Key::arrow).color, QColor(Qt::blue));
        QCOMPARE(f.document.annotations().front().color(), QColor::fromRgbF(1, 0, 0, 1));
        // A change of style is no edit of the document, so there is nothing to undo.
        QVERIFY(f.document.undoStack().isEmpty());
        // The select tool with an arrow selected and the arrow tool share one style, so the blue
        // set through the first shows up in marks made with the second.
        f.canvas->setTool(EditorCanvasTool::arrow);
        QCOMPARE(f.canvas->makeAnnotation(Annotation::Kind::arrow, {}, {}).color(),
                 QColor(Qt::blue));
    }

    void switchingToolsKeepsOrDropsState_data() {
        QTest::addColumn<EditorCanvasTool>("tool");
        QTest::addColumn<bool>("keepsSelection");
        QTest::addColumn<bool>("keepsCrop");
        QTest::newRow("select") << EditorCanvasTool::select << true << false;
        // The test is already in the crop tool when it applies this row, so choosing the same tool
        // again still drops the selection.
        QTest::newRow("crop") << EditorCanvasTool::crop << false << true;
        QTest::newRow("arrow") << EditorCanvasTool::arrow << false << false;
    }
    void switchingToolsKeepsOrDropsState() {
        QFETCH(EditorCanvasTool, tool);
        QFETCH(bool, keepsSelection);
        QFETCH(bool, keepsCrop);
        CanvasFixture f;
        const Annotation mark(Annotation::Kind::rectangle, {10, 10}, {50, 50});
        f.document.setAnnotations({mark});
        // The selection comes last because entering the crop tool would clear it. Both states are
        // then in place, and the final setTool() is what decides their fate.
        f.canvas->setTool(EditorCanvasTool::crop);
        f.canvas->setPendingCrop(YUpRect{10, 10, 100, 100});
        f.document.setSelectedID(mark.id());
        f.canvas->setTool(tool);
        QCOMPARE(f.document.selectedID().has_value(), keepsSelection);
        QCOMPARE(f.canvas->pendingCrop().has_value(), keepsCrop);
    }

    void makesMarksFromTheToolStyle() {
        CanvasFixture f;
        f.canvas->setTool(EditorCanvasTool::highlight);
        f.canvas->setStyleRegionShape(Annotation::RegionShape::lasso);
        f.canvas->setCurrentMosaicIntensity(22);
        const Annotation highlight = f.canvas->makeAnnotation(Annotation::Kind::highlight, {}, {});
        // The lasso was set just above, so this shows that a highlight does not take its shape
        // from that setting.
        QCOMPARE(highlight.regionShape(), Annotation::RegionShape::rectangle);
        QCOMPARE(highlight.fillOpacity(), 0.35);
        QCOMPARE(highlight.color(), QColor::fromRgbF(1, 0.85f, 0, 1));
        // The mosaic strength is copied into the mark even though a highlight is no mosaic.
        QCOMPARE(highlight.mosaicIntensity(), 22.0);
        f.canvas->setTool(EditorCanvasTool::emoji);
        // An emoji keeps its size in the font size field; 48 is the default emojiSize, not the
        // font size of a text style.
        QCOMPARE(f.canvas->makeAnnotation(Annotation::Kind::emoji, {}, {}).fontSize(), 48.0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(CanvasStylesTest)
#include "tst_canvas_styles.moc"
