// How the toolbar's buttons look and are named, and the shadow that goes with the toolbar.
#include "ToolbarSettingsFixture.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "editor/toolbar/ToolbarColors.h"
#include "editor/toolbar/ToolbarShadow.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <optional>

// Each slot builds its own fixture and toolbar, so no state passes between slots and they can run
// in any order. A failed QCOMPARE or QVERIFY returns from its slot at once, which is why size
// checks stand before indexed access.
class ToolbarAppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titlesAreTooltipsAndAccessibleNames_data() {
        QTest::addColumn<int>("position"); // among the editor window's buttons
        QTest::addColumn<QString>("title");
        QTest::newRow("select")
            << 0
            << "选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）";
        QTest::newRow("rectangle") << 1 << "矩形";
        QTest::newRow("emoji") << 7 << "表情";
        QTest::newRow("watermark") << 12 << "水印";
        QTest::newRow("crop") << 13 << "裁剪";
        QTest::newRow("translate") << 15 << "识别并翻译";
        QTest::newRow("fit") << 18 << "适应窗口";
        QTest::newRow("rotate left") << 19 << "向左旋转 90°";
        QTest::newRow("pin") << 22 << "Pin 到屏幕";
        QTest::newRow("check") << 26 << "完成";
    }

    void titlesAreTooltipsAndAccessibleNames() {
        QFETCH(int, position);
        QFETCH(QString, title);
        // The fixture is declared before the toolbar, so it is destroyed after it and the settings
        // outlive the toolbar they were passed to.
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::standaloneEditor, fixture.settings());
        QList<ModernToolButton*> buttons;
        // Positions count tool buttons only. qobject_cast gives null for a widget of another class
        // and for a null widget, so such layout items are skipped and don't shift the numbers.
        for (int i = 0; i < toolbar.layout()->count(); ++i)
            if (auto* button =
                    qobject_cast<ModernToolButton*>(toolbar.layout()->itemAt(i)->widget()))
                buttons.append(button);
        // Guards the at(position) calls below: the highest position in the rows is 26, the last of
        // 27 buttons.
        QCOMPARE(buttons.size(), 27);
        QCOMPARE(buttons.at(position)->toolTip(), title);
        QCOMPARE(buttons.at(position)->accessibleName(), title);
    }

    void cancelAndCheckAreTinted() {
        const ToolbarSettingsFixture fixture("{}");
        ModernToolbar toolbar(ModernToolbarMode::capture, fixture.settings());
        for (const auto& [action, button] : toolbar.actionButtons()) {
            // Actions other than cancel and check expect an empty optional, so a stray tint fails
            // the test just as a missing one does.
            const std::optional<ToolbarTint> expected =
                action == ModernToolbarAction::cancel  ? std::optional(ToolbarTint::red)
                : action == ModernToolbarAction::check ? std::optional(ToolbarTint::green)
                                                       : std::nullopt;
            QCOMPARE(button->baseTint(), expected);
        }
        for (const auto& [tool, button] : toolbar.toolButtons())
            QCOMPARE(button->baseTint(), std::nullopt);
    }

    // Switching between light and dark recolours every button and the zoom label without
    // any click.
    void paletteChangeRecolours() {
        const ToolbarSettingsFixture fixture("{}");
        QWidget window;
        QPalette light;
        light.setColor(QPalette::Window, QColor(236, 236, 236));
        light.setColor(QPalette::WindowText, QColor(20, 20, 20));
        light.setColor(QPalette::Highlight, QColor(0, 100, 220));
        // Set before the toolbar exists, so its first colours come from the light palette it
        // inherits as a child of the window.
        window.setPalette(light);
        auto* toolbar =
            new ModernToolbar(ModernToolbarMode::standaloneEditor, fixture.settings(), &window);
        ModernToolButton* line = toolbar->toolButton(EditorCanvasTool::line);
        ModernToolButton* cancel = toolbar->actionButtons().at(ModernToolbarAction::cancel);
        QCOMPARE(line->look().tint, secondaryLabelColor(light));
        // Copied now, because the same button is asked for its look again after the switch.
        const QColor lightRed = cancel->look().tint;

        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
        // Qt delivers palette changes to child widgets during this call. No event loop runs before
        // the checks, so recolouring that was merely queued would fail them.
        window.setPalette(dark);

        QCOMPARE(line->look().tint, secondaryLabelColor(dark));
        // No tool is chosen in this test, yet select must already carry the Highlight colour as
        // background: 10,132,255 now, where the light palette had 0,100,220.
        QCOMPARE(toolbar->toolButton(EditorCanvasTool::select)->look().background,
                 QColor(10, 132, 255));
        // The exact dark shade is left open; it just has to differ from the light one.
        QVERIFY(cancel->look().tint != lightRed);
        QCOMPARE(toolbar->zoomLabel()->palette().color(QPalette::WindowText),
                 secondaryLabelColor(dark));
    }

    // The shadow stands beside the toolbar in its parent, just under it, wherever the owner
    // moves it, and goes with it.
    void shadowFollowsTheToolbar() {
        const ToolbarSettingsFixture fixture("{}");
        QWidget surface;
        surface.resize(1000, 300);
        auto* other = new QWidget(&surface);
        auto* toolbar = new ModernToolbar(ModernToolbarMode::capture, fixture.settings(), &surface);
        // Searches afresh on each call, and only among direct children, so it notices when the
        // shadow leaves the surface for another parent.
        const auto shadows = [&surface] {
            return surface.findChildren<ToolbarShadow*>(Qt::FindDirectChildrenOnly);
        };
        QCOMPARE(shadows().size(), 1);
        ToolbarShadow* shadow = shadows().first();
        // isVisible() is true only while all ancestors are shown, so the surface must be on screen
        // before the shadow's visibility is checked.
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));

        toolbar->setGeometry(QRect(QPoint(50, 100), toolbar->sizeHint()));
        const int reach = ToolbarShadow::reach;
        // The toolbar's rectangle grown by reach on all four sides, then moved 2 pixels down: a
        // toolbar top of 100 puts the shadow's top at 102 - reach.
        QCOMPARE(shadow->geometry(),
                 toolbar->geometry().adjusted(-reach, -reach + 2, reach, reach + 2));
        QVERIFY(shadow->isVisible());
        // raise() moves a widget to the end of its parent's children. After the first call the
        // order is shadow, toolbar, other; if the shadow stayed put on the second, it would be
        // shadow, other, toolbar, and the index check would fail.
        other->raise();
        toolbar->raise();
        const QObjectList stacking = surface.children();
        QCOMPARE(stacking.indexOf(shadow) + 1, stacking.indexOf(toolbar));

        QImage image(surface.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        // DrawChildren without the window background leaves the white fill wherever no child
        // paints, so a darker pixel must come from a child.
        surface.render(&image, {}, {}, QWidget::DrawChildren);
        // Four rows under the toolbar's last row, inside the shadow. The white check further down
        // is at bottom + reach + 6, four rows past the shadow's last row at bottom + reach + 2.
        const int below = toolbar->geometry().bottom() + 4;
        QVERIFY(qGray(image.pixel(toolbar->geometry().center().x(), below)) < 250);
        QCOMPARE(image.pixel(toolbar->geometry().center().x(), below + reach + 2),
                 qRgb(255, 255, 255));

        toolbar->hide();
        QVERIFY(!shadow->isVisible());
        toolbar->show();
        QVERIFY(shadow->isVisible());

        auto* holder = new QWidget(&surface);
        // The holder is never shown, so from here the checks are about parentage and not
        // visibility.
        toolbar->setParent(holder);
        QVERIFY(shadows().isEmpty());
        QCOMPARE(holder->findChildren<ToolbarShadow*>(Qt::FindDirectChildrenOnly).size(), 1);
        // The holder still lives, so the shadow can't have vanished through its parent's
        // destruction; it must go with the toolbar.
        delete toolbar;
        QVERIFY(holder->findChildren<ToolbarShadow*>().isEmpty());

        // Without a parent there is no widget to hold a sibling shadow, and the toolbar must not
        // adopt one as its own child instead.
        const ModernToolbar topLevel(ModernToolbarMode::capture, fixture.settings());
        QVERIFY(topLevel.findChildren<ToolbarShadow*>().isEmpty());
    }
};

QTEST_MAIN(ToolbarAppearanceTest)
#include "tst_toolbar_appearance.moc"
