/*
 * Exercises the controls of the options panel: a slider with a text label, a segmented pill, and a
 * colour chip that opens a grid of presets. The controls report through callbacks, which the tests
 * record in lists and compare. The chip's path is the longest: it opens its grid, and the grid's
 * last cell links the chip to one colour dialog shared by all grids. Since that dialog outlives
 * each test, tests that use it hide it again at the end.
 */
#include "editor/options/ColorChipButton.h"
#include "editor/options/ColorGrid.h"
#include "editor/options/PillSegmented.h"
#include "editor/options/ValueSlider.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

class OptionControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sliderLabelText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("text");
        // Halves round away from zero: 2.5 gives 3 here and -2.5 gives -3 in the next row.
        // Rounding to even would give 2 and -2.
        QTest::newRow("half rounds up") << 2.5 << false << "3";
        QTest::newRow("negative half rounds away from zero") << -2.5 << false << "-3";
        QTest::newRow("fraction rounds down") << 12.4 << false << "12";
        QTest::newRow("negative whole") << -30.0 << false << "-30";
        QTest::newRow("percentage") << 0.12 << true << "12%";
        // 0.125 × 100 = 12.5, which rounds to 13 by the same rule.
        QTest::newRow("percentage rounds") << 0.125 << true << "13%";
    }
    void sliderLabelText() {
        QFETCH(double, value);
        QFETCH(bool, percent);
        QFETCH(QString, text);
        // The wide range and the step of 0.001 keep the slider from altering any of the table's
        // values, so the text depends on the formatting alone.
        ValueSlider slider(value, -100, 100, 0.001);
        QLabel label;
        slider.valueLabel = &label;
        // Without a formatter the label shows a plain whole number; percentValueText multiplies by
        // 100 and adds the sign.
        if (percent)
            slider.valueFormatter = percentValueText;
        slider.updateLabel();
        QCOMPARE(label.text(), text);
    }

    // A stored value outside the slider's range is shown and kept, not pinned to an end.
    void sliderWidensItsRangeForAnOutsideValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("shownMinimum");
        QTest::addColumn<double>("shownMaximum");
        QTest::newRow("emoji of 96 under 10-72") << 96.0 << 10.0 << 72.0 << 1.0 << 10.0 << 96.0;
        QTest::newRow("opacity 0.8 under 0.03-0.6") << 0.8 << 0.03 << 0.6 << 0.01 << 0.03 << 0.8;
        // The range widens by whole steps: from 1 with step 1, the next bound that takes in 0.5 is
        // 0.
        QTest::newRow("below the range") << 0.5 << 1.0 << 12.0 << 1.0 << 0.0 << 12.0;
        QTest::newRow("inside") << 5.0 << 1.0 << 12.0 << 1.0 << 1.0 << 12.0;
    }
    void sliderWidensItsRangeForAnOutsideValue() {
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(double, shownMinimum);
        QFETCH(double, shownMaximum);
        ValueSlider slider(value, minimum, maximum, step);
        int reports = 0;
        slider.onValue = [&](double) { ++reports; };
        QCOMPARE(slider.doubleValue(), value);
        // Bounds are compared to within half a step, which forgives floating-point error but still
        // catches a bound that is one step off.
        QVERIFY(qAbs(slider.doubleMinimum() - shownMinimum) < step / 2);
        QVERIFY(qAbs(slider.doubleMaximum() - shownMaximum) < step / 2);
        // The integer position counts steps and can miss the value by part of one: 0.5 with step 1
        // lies between two positions, while doubleValue() still has to give 0.5 exactly.
        QVERIFY(qAbs(slider.value() * step - value) < step);
        QCOMPARE(reports, 0);
    }

    void sliderReportsEachUserMove() {
        ValueSlider slider(3, 1, 12);
        QLabel label;
        slider.valueLabel = &label;
        QList<double> reported;
        slider.onValue = [&](double value) {
            reported.append(value);
            QCOMPARE(label.text(), QString::number(value)); // the label is ahead of the report
        };
        // Actions take the path of a user's move. From 3, two single steps give 4 and 5, and the
        // last action jumps to the maximum of 12.
        slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        slider.triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(reported, (QList<double>{4, 5, 12}));
    }

    void pillShowsItsPresetSegment() {
        PillSegmented pill({"a", "b", "c"});
        pill.setSelectedIndex(1);
        // A preset index is drawn on refresh; the selectedSegment property then marks exactly one
        // button.
        pill.refresh();
        QCOMPARE(pill.buttons().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pill.buttons()[i]->property("selectedSegment").toBool(), i == 1);
    }

    void pillReportsEveryClickEvenOnTheSelectedSegment() {
        PillSegmented pill({"a", "b"});
        QList<int> reported;
        pill.onSelect = [&](int index) { reported.append(index); };
        QTest::mouseClick(pill.buttons()[0], Qt::LeftButton);
        QTest::mouseClick(pill.buttons()[1], Qt::LeftButton);
        // The third click hits the segment that is already selected, and the expected list still
        // has a second 1 for it.
        QTest::mouseClick(pill.buttons()[1], Qt::LeftButton);
        QCOMPARE(reported, (QList<int>{0, 1, 1}));
        QCOMPARE(pill.selectedIndex(), 1);
        QVERIFY(pill.buttons()[1]->property("selectedSegment").toBool());
        QVERIFY(!pill.buttons()[0]->property("selectedSegment").toBool());
    }

    // Cells 0 to 10 are the presets and cell 11 opens the dialog, so -1 and 12 are the nearest
    // indices that name nothing.
    void gridOffersElevenPresetsAndACustomCell() {
        ColorGrid grid;
        QCOMPARE(grid.cells().size(), 12);
        QCOMPARE(ColorGrid::colors()[1], QColor::fromRgbF(1, 0.45f, 0));
        QCOMPARE(ColorGrid::colors()[10], QColor::fromRgbF(0.55f, 0.55f, 0.55f));
        QList<QColor> picked;
        grid.onPick = [&](const QColor& color) { picked.append(color); };
        grid.colorClicked(-1);
        grid.colorClicked(12);
        QVERIFY(picked.isEmpty());
    }

    void presetGivesOneColourAndClosesThePopup() {
        ColorChipButton chip;
        chip.show();
        QList<QColor> colors;
        chip.onColor = [&](const QColor& color) { colors.append(color); };
        QTest::mouseClick(&chip, Qt::LeftButton);
        // The grid belongs to the chip and is fetched after the click that opens it.
        ColorGrid* grid = chip.popover();
        QVERIFY(grid);
        QVERIFY(grid->isVisible());
        // A preset must report once, colour the chip and close the popup, all from a single click.
        QTest::mouseClick(grid->cells()[5], Qt::LeftButton);
        QCOMPARE(colors, QList<QColor>{ColorGrid::colors()[5]});
        QCOMPARE(chip.color(), ColorGrid::colors()[5]);
        QVERIFY(!grid->isVisible());
    }

    void customColourFollowsTheDialogEvenAfterThePopupCloses() {
        ColorChipButton chip;
        chip.setColor(QColor(10, 20, 30));
        QList<QColor> colors;
        chip.onColor = [&](const QColor& color) { colors.append(color); };
        chip.showPicker();
        ColorGrid* grid = chip.popover();
        // 11 is the custom cell. It opens the shared dialog, which starts from the chip's present
        // colour.
        grid->colorClicked(11);
        QColorDialog& dialog = ColorGrid::sharedColorDialog();
        QVERIFY(colors.isEmpty()); // the custom cell picks nothing itself
        QCOMPARE(dialog.currentColor(), QColor(10, 20, 30));
        // The popup is closed before the dialog changes, so the link to the chip must not depend
        // on the grid being visible.
        grid->hide();
        dialog.setCurrentColor(QColor(200, 100, 50));
        QCOMPARE(colors, QList<QColor>{QColor(200, 100, 50)});
        QCOMPARE(chip.color(), QColor(200, 100, 50));
        dialog.hide();
    }

    void deletedChipHearsNothingMore() {
        auto chip = std::make_unique<ColorChipButton>();
        int calls = 0;
        chip->onColor = [&](const QColor&) { ++calls; };
        chip->showPicker();
        chip->popover()->colorClicked(11);
        // Destroys the chip while the dialog is still linked to it. If the link outlived the chip,
        // the colour change below would call into a destroyed object.
        chip.reset();
        ColorGrid::sharedColorDialog().setCurrentColor(QColor(1, 2, 3));
        QCOMPARE(calls, 0);
        ColorGrid::sharedColorDialog().hide();
    }

    // Destroying a grid that no longer follows the dialog leaves the newer grid's link.
    void destroyedGridCutsOnlyItsOwnLink() {
        // Held by pointer so that it can be destroyed midway while the second chip lives on.
        auto first = std::make_unique<ColorChipButton>();
        ColorChipButton second;
        QList<QColor> firstColors;
        QList<QColor> secondColors;
        first->onColor = [&](const QColor& color) { firstColors.append(color); };
        second.onColor = [&](const QColor& color) { secondColors.append(color); };
        first->showPicker();
        first->popover()->colorClicked(11);
        second.showPicker();
        // The second chip takes the dialog over; from here on the first one no longer follows it.
        second.popover()->colorClicked(11);
        // If the destructor cut whatever link the dialog had, the second chip would miss the
        // colour set next.
        first.reset();
        ColorGrid::sharedColorDialog().setCurrentColor(QColor(7, 8, 9));
        QCOMPARE(secondColors, QList<QColor>{QColor(7, 8, 9)});
        QVERIFY(firstColors.isEmpty());
        ColorGrid::sharedColorDialog().hide();
    }
};

// The controls are widgets, so the tests run with an application object.
QTEST_MAIN(OptionControlsTest)
#include "tst_option_controls.moc"
