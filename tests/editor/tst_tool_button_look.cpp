/*
 * Checks the colours and opacity of a toolbar button at two levels. A table of states goes through
 * toolButtonLook with a fixed light palette, and the result is compared with colours built from
 * the same values. ModernToolButton objects then show that enter and leave events change the look
 * and that the painted pixels agree with it. The palette and the expected constants repeat the
 * same numbers, so they have to be changed together.
 */
#include "editor/toolbar/ModernToolButton.h"

#include "editor/toolbar/ToolbarColors.h"

#include <QEnterEvent>
#include <QTest>

// Lets the optional tint travel through a QTest data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(std::optional<ToolbarTint>)

namespace {

// Distinct colours, so a look that takes the wrong role shows.
QPalette lightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, QColor(16, 32, 48));
    palette.setColor(QPalette::Highlight, QColor(0, 90, 200));
    return palette;
}

// Takes the colour by value, so the shared constants below keep their full opacity.
QColor alpha(QColor color, qreal value) {
    color.setAlphaF(static_cast<float>(value));
    return color;
}

// label and highlight repeat WindowText and Highlight of lightPalette(). label must stay above
// secondary: constants in one file are initialised in the order they are written, and secondary is
// computed from it.
const QColor label(16, 32, 48);
const QColor secondary = alpha(label, 0.6);
const QColor highlight(0, 90, 200);
const QColor red(255, 59, 48);
const QColor green(52, 199, 89);

// Sends the event straight to the widget, so the result does not depend on where the real pointer
// is. sendEvent() returns after delivery, and the caller can check the new state at once.
void hover(QWidget& widget, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &leave);
    }
}

} // namespace

class ToolButtonLookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void look_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<std::optional<ToolbarTint>>("tint");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("glyph");
        QTest::addColumn<qreal>("opacity");

        const std::optional<ToolbarTint> none;
        const QColor clear = Qt::transparent;
        const QColor white = Qt::white;
        QTest::newRow("idle") << false << false << true << none << clear << secondary << 1.0;
        QTest::newRow("hovered") << false << true << true << none << alpha(label, 0.09) << label
                                 << 1.0;
        QTest::newRow("active") << true << false << true << none << highlight << white << 1.0;
        QTest::newRow("active stays filled under the pointer")
            << true << true << true << none << highlight << white << 1.0;
        // Disabling dims through the opacity alone: the fill and the white glyph keep their
        // colours, and 0.35 is applied when painting.
        QTest::newRow("active and disabled keeps the fill, dimmed")
            << true << false << false << none << highlight << white << 0.35;
        // A disabled button ignores the pointer in its look: no 0.09 wash, and the glyph stays
        // secondary instead of rising to the full label colour.
        QTest::newRow("hovered and disabled stays clear")
            << false << true << false << none << clear << secondary << 0.35;
        QTest::newRow("cancel idle")
            << false << false << true << std::optional(ToolbarTint::red) << clear << red << 1.0;
        QTest::newRow("cancel hovered") << false << true << true << std::optional(ToolbarTint::red)
                                        << alpha(red, 0.14) << red << 1.0;
        QTest::newRow("confirm hovered")
            << false << true << true << std::optional(ToolbarTint::green) << alpha(green, 0.14)
            << green << 1.0;
        QTest::newRow("confirm hovered and disabled")
            << false << true << false << std::optional(ToolbarTint::green) << clear << green
            << 0.35;
    }
    void look() {
        QFETCH(bool, active);
        QFETCH(bool, hovered);
        QFETCH(bool, enabled);
        QFETCH(std::optional<ToolbarTint>, tint);
        QFETCH(QColor, background);
        QFETCH(QColor, glyph);
        QFETCH(qreal, opacity);

        const ToolButtonLook look =
            toolButtonLook({active, hovered, enabled, tint}, lightPalette());
        // rgba() packs each channel into 8 bits, so tiny differences in how a fractional alpha was
        // computed do not matter. A clear background must match Qt::transparent, which is black
        // with alpha 0.
        QCOMPARE(look.background.rgba(), background.rgba());
        QCOMPARE(look.tint.rgba(), glyph.rgba());
        QCOMPARE(look.opacity, opacity);
    }

    void tintsFollowDarkPalettes() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QVERIFY(isDarkPalette(dark));
        QVERIFY(!isDarkPalette(lightPalette()));
        // Pins only that the dark tints differ from the light ones, not which colours they are.
        QVERIFY(toolbarTintColor(ToolbarTint::red, dark) != red);
        QVERIFY(toolbarTintColor(ToolbarTint::green, dark) != green);
    }

    // The pointer's entry and exit reach the look through real events.
    void pointerEnterAndLeave_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("whileInside");
        QTest::newRow("plain") << false << true << alpha(label, 0.09);
        QTest::newRow("active") << true << true << highlight;
        // The disabled button still reports isHovered() as true below; it is the look that leaves
        // the hover out.
        QTest::newRow("disabled") << false << false << QColor(Qt::transparent);
    }
    void pointerEnterAndLeave() {
        QFETCH(bool, active);
        QFETCH(bool, enabled);
        QFETCH(QColor, whileInside);
        ModernToolButton button(EditorCanvasTool::text, toRaw(EditorCanvasTool::text),
                                std::nullopt);
        button.setPalette(lightPalette());
        button.setActive(active);
        button.setEnabled(enabled);
        const QColor outside = button.look().background;
        QVERIFY(!button.isHovered());

        hover(button, true);
        QVERIFY(button.isHovered());
        QCOMPARE(button.look().background.rgba(), whileInside.rgba());
        hover(button, false);
        QVERIFY(!button.isHovered());
        QCOMPARE(button.look().background.rgba(), outside.rgba());
    }

    // What the look says is what the button paints: the filled active button, and the dimmed
    // glyph of a disabled one.
    void paintsItsLook() {
        ModernToolButton button(EditorCanvasTool::rectangle, toRaw(EditorCanvasTool::rectangle),
                                std::nullopt);
        button.setPalette(lightPalette());
        // The pixel positions below are chosen for this size: 17 is the middle of 34, and (17, 2)
        // lies near the top edge.
        QCOMPARE(button.size(), QSize(34, 34));

        button.setActive(true);
        QImage active(button.size(), QImage::Format_ARGB32);
        active.fill(Qt::transparent);
        // Passing DrawChildren alone leaves out DrawWindowBackground, which is among the default
        // flags. Otherwise the palette's window colour would fill the image and the checks for
        // alpha 0 would fail.
        button.render(&active, {}, {}, QWidget::DrawChildren);
        QCOMPARE(active.pixelColor(17, 2).rgb(), highlight.rgb());         // fill above the glyph
        QCOMPARE(active.pixelColor(9, 17).rgb(), QColor(Qt::white).rgb()); // the frame's side
        QCOMPARE(qAlpha(active.pixel(0, 0)), 0);                           // rounded corner

        button.setActive(false);
        button.setEnabled(false);
        QImage disabled(button.size(), QImage::Format_ARGB32);
        disabled.fill(Qt::transparent);
        button.render(&disabled, {}, {}, QWidget::DrawChildren);
        QCOMPARE(qAlpha(disabled.pixel(17, 2)), 0);
        const int glyphAlpha = qAlpha(disabled.pixel(9, 17));
        // The secondary colour's alpha and the disabled opacity multiply: 255 * 0.6 * 0.35 =
        // 53.55, rounded to 54. The margin of 3 accepts 51 to 57, which leaves room for rounding
        // in the painting steps.
        QVERIFY2(qAbs(glyphAlpha - qRound(255 * 0.6 * 0.35)) <= 3,
                 qPrintable(QString::number(glyphAlpha)));
    }
};

QTEST_MAIN(ToolButtonLookTest)
#include "tst_tool_button_look.moc"
