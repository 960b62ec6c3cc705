/*
 * Checks the page that decides how captures are saved: format and quality, the file name template
 * with its preview, and the three target folders. The page object replaces the folder dialog with
 * a function that notes where it was asked to start and returns a prepared answer, and it gives
 * the view a fixed time so that previews can be compared as text. Tests seed the store before
 * open(), act through the widgets, and then compare the widget, the preview and the stored value,
 * which may differ on purpose.
 */
#include "settings/SaveSettingsView.h"

#include "SettingsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// Month, day, hour, minute and second are the single digits 3 to 7, so a swapped field or a
// missing leading zero shows in the preview: 2026-03-04 and 050607.
const QDateTime fixedNow(QDate(2026, 3, 4), QTime(5, 6, 7));

struct SavePage {
    SettingsFixture fixture;
    QList<QString> dialogStarts;
    // What the folder dialog returns. Left empty, it stands for a cancelled dialog.
    QString answer;
    std::unique_ptr<SaveSettingsView> view;

    // The dialog is replaced before any view is opened. The function refers to this object, which
    // therefore must not move.
    SavePage() {
        fixture.services.chooseFolder = [this](QWidget*, const QString& start) {
            // Noted before answering, so a cancelled dialog is counted as well.
            dialogStarts.append(start);
            return answer;
        };
    }

    SaveSettingsView& open() {
        view =
            std::make_unique<SaveSettingsView>(fixture.services, nullptr, [] { return fixedNow; });
        view->show();
        return *view;
    }

    // Takes the position in the list, not a format name. As setCurrentIndex() does not emit
    // activated(), the signal of a user's choice is sent by hand.
    void pickFormat(int index) {
        view->formatPicker()->setCurrentIndex(index);
        Q_EMIT view->formatPicker()->activated(index);
    }

    // Clears the field with a key press before typing. For an empty text keyClicks() sends
    // nothing, and the Backspace is then the whole edit.
    void typeTemplate(const QString& text) {
        view->templateField()->selectAll();
        QTest::keyClick(view->templateField(), Qt::Key_Backspace);
        QTest::keyClicks(view->templateField(), text);
    }
};

} // namespace

class SavePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qualityShowsForLossyFormats_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("qualityShown");
        QTest::addColumn<QString>("extension");

        // A null stored value leaves the key unset, and a pick of -1 leaves the picker alone, so
        // this row shows the page as a new user finds it.
        QTest::newRow("default png") << QString() << -1 << false << "png";
        QTest::newRow("JPG") << QString() << 0 << true << "jpg";
        // Starts from a lossy format, so the quality row has to disappear on the pick rather than
        // just stay hidden.
        QTest::newRow("TIFF") << "jpg" << 2 << false << "tiff";
        QTest::newRow("PDF") << QString() << 3 << false << "pdf";
        QTest::newRow("WEBP") << QString() << 4 << true << "webp";
        QTest::newRow("HEIC") << QString() << 5 << true << "heic";
        QTest::newRow("unknown stored format counts as png") << "bmp" << -1 << false << "png";
    }

    void qualityShowsForLossyFormats() {
        QFETCH(QString, stored);
        QFETCH(int, pick);
        QFETCH(bool, qualityShown);
        QFETCH(QString, extension);
        SavePage page;
        if (!stored.isNull())
            page.fixture.defaults.setValue(QStringLiteral("saveFormat"), stored);
        SaveSettingsView& view = page.open();
        if (stored == QLatin1StringView("bmp"))
            QCOMPARE(view.formatPicker()->currentIndex(), -1);
        if (pick >= 0)
            page.pickFormat(pick);
        // Visible only when the parents are shown too, which open() sees to.
        QCOMPARE(view.qualityRow()->isVisible(), qualityShown);
        // The label reads 90% in every row of the table, also while its row is hidden.
        QCOMPARE(view.qualityPercent()->text(), QStringLiteral("90%"));
        QVERIFY(view.fileNamePreview()->text().endsWith(u'.' + extension));
        // An absent key reads as 0.0, so this proves that the 90% on show is a default and that
        // neither opening the page nor picking a format wrote it.
        QCOMPARE(page.fixture.defaults.doubleValue(QStringLiteral("imageQuality")), 0.0);
    }

    void qualitySliderStepsByFivePercent() {
        SavePage page;
        page.fixture.defaults.setValue(QStringLiteral("saveFormat"), QStringLiteral("webp"));
        SaveSettingsView& view = page.open();
        QSlider* slider = view.qualitySlider();
        // Setting the value from code still reports the change, so it is stored: the lowest
        // position is 10%, kept as the fraction 0.1.
        slider->setValue(slider->minimum());
        QCOMPARE(view.qualityPercent()->text(), QStringLiteral("10%"));
        QCOMPARE(page.fixture.settings.imageQuality(), 0.1);
        // One step, as an arrow key makes it: 10% and 5% give 15%.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(view.qualityPercent()->text(), QStringLiteral("15%"));
        slider->setValue(slider->maximum());
        QCOMPARE(view.qualityPercent()->text(), QStringLiteral("100%"));
        QCOMPARE(page.fixture.settings.imageQuality(), 1.0);
    }

    void previewFollowsTheTemplate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preview");
        const QString defaultName = QStringLiteral("Vistrel-2026-03-04-050607.png");
        // A null text means that nothing is typed, unlike the next row, where the field is really
        // emptied.
        QTest::newRow("default") << QString() << defaultName;
        QTest::newRow("empty previews the default") << "" << defaultName;
        QTest::newRow("blank previews the default") << "   " << defaultName;
        // The slash and the colon each become a dash, ${HH} becomes 05 and ${suffix} becomes png:
        // "a-b-05.png".
        QTest::newRow("slash and colon") << "a/b:${HH}.${suffix}"
                                         << "a-b-05.png";
        // A template without ${suffix} still gets the extension: "shot-2026" and then ".png".
        QTest::newRow("no extension") << "shot-${YYYY}"
                                      << "shot-2026.png";
    }

    void previewFollowsTheTemplate() {
        QFETCH(QString, typed);
        QFETCH(QString, preview);
        SavePage page;
        SaveSettingsView& view = page.open();
        if (!typed.isNull()) {
            page.typeTemplate(typed);
            // The text is stored as typed, even when it is empty or blank. The default takes its
            // place in the preview only, so the field does not refill itself under the user's
            // hands.
            QCOMPARE(page.fixture.defaults.string(QStringLiteral("fileNameTemplate")),
                     std::optional(typed));
            QCOMPARE(view.templateField()->text(), typed);
        }
        QCOMPARE(view.fileNamePreview()->text(), preview);
    }

    // A 3 MB paste once widened the page past the window and tripled the memory in use.
    void anOverlongTemplateIsCutWithANote() {
        SavePage page;
        SaveSettingsView& view = page.open();
        // A widget gets the keyboard focus only in an active window, and the paste below relies on
        // that focus.
        QVERIFY(QTest::qWaitForWindowActive(view.window()));
        QVERIFY(!view.templateLimitNote()->isVisible());
        // The page's column inside its scroll area.
        QWidget* column = view.templateField()->parentWidget();
        // Measured while the note is hidden, so the comparison at the end covers both the long
        // text and the note that has appeared by then.
        const int widthBefore = column->minimumSizeHint().width();
        QApplication::clipboard()->setText(QString(100'000, u'x'));
        view.templateField()->setFocus();
        view.templateField()->selectAll();
        QTest::keyClick(view.templateField(), Qt::Key_V, Qt::ControlModifier);
        // Of the 100,000 pasted characters the first 255 stay. The field and the store must agree
        // on the cut text.
        QCOMPARE(view.templateField()->text(), QString(255, u'x'));
        QCOMPARE(page.fixture.defaults.string(QStringLiteral("fileNameTemplate")),
                 std::optional(QString(255, u'x')));
        QVERIFY(view.templateLimitNote()->isVisible());
        QCOMPARE(view.templateLimitNote()->text(),
                 QStringLiteral("文件名格式最多 255 个字符，多出的部分未被接受。"));
        QCOMPARE(column->minimumSizeHint().width(), widthBefore);
    }

    // One written by hand reads as the default, as any value that is no template.
    void anOverlongStoredTemplateReadsAsTheDefault() {
        SavePage page;
        // Goes straight into the store, past the limit of the field. On reading, the value is
        // rejected as a whole; it is not cut to 255 characters as a paste is.
        page.fixture.defaults.setValue(QStringLiteral("fileNameTemplate"), QString(3000, u'y'));
        SaveSettingsView& view = page.open();
        QCOMPARE(view.templateField()->text(),
                 QStringLiteral("${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}"));
        QCOMPARE(view.fileNamePreview()->text(), QStringLiteral("Vistrel-2026-03-04-050607.png"));
    }

    void restoreWritesTheDefaultTemplate() {
        SavePage page;
        SaveSettingsView& view = page.open();
        page.typeTemplate(QStringLiteral("x"));
        view.restoreTemplateButton()->click();
        const QString standard = QStringLiteral("${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}");
        // Restoring writes the default template out in full; it does not remove the key.
        QCOMPARE(page.fixture.defaults.string(QStringLiteral("fileNameTemplate")),
                 std::optional(standard));
        QCOMPARE(view.templateField()->text(), standard);
        QCOMPARE(view.fileNamePreview()->text(), QStringLiteral("Vistrel-2026-03-04-050607.png"));
    }

    void foldersAreChosenAndShown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("nameKey");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("shown");
        // The row number is the position among the folder buttons, and the text below is added to
        // the home path. Empty, it means the home folder itself, shown as a bare "~".
        QTest::newRow("screenshots: home") << 0 << "saveDirectoryBookmark"
                                           << "saveDirectoryName"
                                           << ""
                                           << "~";
        QTest::newRow("recordings: below home") << 1 << "videoSaveDirectoryBookmark"
                                                << "videoSaveDirectoryName"
                                                << "/Movies/clips"
                                                << "~/Movies/clips";
        QTest::newRow("sounds: below home") << 2 << "audioSaveDirectoryBookmark"
                                            << "audioSaveDirectoryName"
                                            << "/Sounds"
                                            << "~/Sounds";
    }

    void foldersAreChosenAndShown() {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(QString, nameKey);
        QFETCH(QString, below);
        QFETCH(QString, shown);
        SavePage page;
        SaveSettingsView& view = page.open();
        QPushButton* button = view.folderButtons().at(row);
        QVERIFY(button->toolTip().endsWith(QStringLiteral("Documents")));
        // A button that shows it is one, its title beside it rather than glued to the path.
        QVERIFY(!button->isFlat());
        QVERIFY(!button->text().contains(QStringLiteral("截图")));

        // Cancelling changes nothing.
        button->click();
        // The answer is still empty here, so the dialog was opened once and cancelled.
        QCOMPARE(page.dialogStarts.size(), 1);
        QVERIFY(page.dialogStarts.first().endsWith(QStringLiteral("/Documents")));
        QVERIFY(!page.fixture.defaults.contains(key));

        const QString folder = QDir::homePath() + below;
        // Also creates the folders in between, such as Movies for "/Movies/clips".
        QVERIFY(QDir().mkpath(folder));
        page.answer = folder;
        button->click();
        QCOMPARE(page.fixture.defaults.string(key), std::optional(folder));
        // The name is stored under a key of its own and is the last part of the path: "clips" for
        // "/Movies/clips".
        QCOMPARE(page.fixture.defaults.string(nameKey), std::optional(QDir(folder).dirName()));
        QCOMPARE(button->toolTip(), shown);
        QVERIFY(button->text().contains(shown));

        // Once gone, the folder shows as Documents, and the dialog starts there.
        if (below.isEmpty())
            return;
        // The return above must stay ahead of this line: for the first row the folder is the home
        // folder, and this would delete it with everything inside.
        QVERIFY(QDir(folder).removeRecursively());
        // Cancels the next dialog, of which only the starting folder matters.
        page.answer.clear();
        // This destroys the first view, so view and button must not be used from here on.
        SaveSettingsView& reopened = page.open();
        QCOMPARE(reopened.folderButtons().at(row)->toolTip(), QStringLiteral("~/Documents"));
        reopened.folderButtons().at(row)->click();
        // Looks at the last entry, because the two earlier clicks have left theirs in the list.
        QVERIFY(page.dialogStarts.last().endsWith(QStringLiteral("/Documents")));
    }
};

QTEST_MAIN(SavePageTest)
#include "tst_save_page.moc"
