/*
 * Checks that a language stored in the settings reaches what the user reads: toolbar tooltips,
 * page titles, Qt's own buttons and the format of dates. The first two tests load translation
 * files into a local QTranslator and leave the application alone. The others write the language
 * into a UserDefaults kept in a temporary folder, call installInterfaceLanguage with it, and only
 * then build widgets or ask for titles. That order matters, and because the installed language
 * belongs to the whole process, each test that depends on one installs its own first.
 */
#include "shell/StartupChecks.h"

#include "app/AppSettings.h"
#include "app/HotKeyAction.h"
#include "app/SettingKeys.h"
#include "editor/toolbar/ModernToolButton.h"
#include "editor/toolbar/ModernToolbar.h"
#include "settings/HotkeysSettingsView.h"
#include "settings/SettingsWindow.h"
#include "support/ChineseText.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

// Lets the mode travel as a QVariant, from the data table's column to QFETCH.
Q_DECLARE_METATYPE(ModernToolbarMode)

class InterfaceTranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each language the general page offers, as it stores it, finds its built-in translation.
    void everyOfferedLanguageIsBuiltIn() {
        for (const AppLanguage language : allCases<AppLanguage>()) {
            // The source texts are themselves simplified Chinese and system names no particular
            // language, so neither is looked up.
            if (language == AppLanguage::system || language == AppLanguage::simplifiedChinese)
                continue;
            QTranslator translator;
            // This overload builds the file name from prefix, separator and locale and falls back
            // from the specific name to the general one, so German is found as vistrel_de.
            QVERIFY2(translator.load(QLocale(toRaw(language)), QStringLiteral("vistrel"),
                                     QStringLiteral("_"), QStringLiteral(":/translations")),
                     qPrintable(toRaw(language)));
            QVERIFY(!translator.isEmpty());
        }
    }

    void traditionalChineseIsTranslated() {
        QTranslator translator;
        QVERIFY(translator.load(QLocale(QStringLiteral("zh-Hant")), QStringLiteral("vistrel"),
                                QStringLiteral("_"), QStringLiteral(":/translations")));
        // Converting character by character would give 設置, so the expected 設定 shows that a real
        // translation was found. A text missing here would come back empty, not in its source
        // form.
        QCOMPARE(translator.translate("SettingsWindow", "设置"), QStringLiteral("設定"));
    }

    void englishReachesTheToolbarAndTheSettings() {
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("settings.json")));
        // Stored before the install, which reads the choice from these same defaults.
        AppSettings(defaults).setAppLanguage(AppLanguage::english);
        QVERIFY(installInterfaceLanguage(defaults));

        ModernToolbar toolbar(ModernToolbarMode::capture);
        QCOMPARE(toolbar.toolButton(EditorCanvasTool::rectangle)->toolTip(),
                 QStringLiteral("Rectangle"));
        QCOMPARE(toolbar.actionButtons().at(ModernToolbarAction::undo)->toolTip(),
                 QStringLiteral("Undo"));
        QCOMPARE(SettingsWindow::pageTitle(SettingsPage::hotkeys), QStringLiteral("Shortcuts"));
        QCOMPARE(HotkeysSettingsView::sectionHeader(HotKeySection::editor),
                 QStringLiteral("Editor Shortcuts"));
        QCOMPARE(title(HotKeyAction::areaCapture), QStringLiteral("Area Capture"));
        // A text the translation lacks shows as written.
        QCOMPARE(QCoreApplication::translate("SettingsWindow", "尚无此文"),
                 QStringLiteral("尚无此文"));
    }

    // Qt's own dialogs and buttons speak the language the interface shows, Chinese included:
    // also where the interface stays Chinese because we ship no translation for the language
    // chosen, though Qt has one.
    // Dates and numbers follow it as well, whatever the system's locale.
    void qtDialogsSpeakTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Abbrechen")
                                << QLocale::German;
        QTest::newRow("simplified Chinese")
            << QStringLiteral("zh-Hans") << QStringLiteral("取消") << QLocale::Chinese;
        QTest::newRow("Korean, not shipped")
            << QStringLiteral("ko") << QStringLiteral("取消") << QLocale::Chinese;
    }
    void qtDialogsSpeakTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("settings.json")));
        // Written under its key directly, not through setAppLanguage, so that a row can name a
        // language with no translation of ours, such as ko.
        defaults.setValue(QLatin1StringView(SettingKeys::appleLanguages), QStringList{language});
        QFETCH(QLocale::Language, locale);
        // Puts the default back to US English before each row, so a German or Chinese locale
        // afterwards can only come from the install, not from the machine or the row before.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        installInterfaceLanguage(defaults);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The mnemonic mark is removed because it is no part of the translated word.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
        QCOMPARE(QLocale().language(), locale);
        const QString date = QLocale().toString(QDate(2026, 12, 18), QLocale::LongFormat);
        QCOMPARE(date, QLocale(locale).toString(QDate(2026, 12, 18), QLocale::LongFormat));
        // The comparison above would also hold if both sides were English; this rules that out,
        // since German writes Dezember and Chinese 12月.
        QVERIFY2(!date.contains(u"December"), qPrintable(date));
    }

    // After choosing English no tooltip of any of the three toolbars is left in Chinese.
    void everyToolbarTooltipIsEnglish_data() {
        QTest::addColumn<ModernToolbarMode>("mode");
        QTest::newRow("capture") << ModernToolbarMode::capture;
        QTest::newRow("in-place editor") << ModernToolbarMode::inlineEditor;
        QTest::newRow("editor window") << ModernToolbarMode::standaloneEditor;
    }

    void everyToolbarTooltipIsEnglish() {
        QFETCH(ModernToolbarMode, mode);
        QTemporaryDir folder;
        UserDefaults defaults(folder.filePath(QStringLiteral("settings.json")));
        AppSettings settings(defaults);
        settings.setAppLanguage(AppLanguage::english);
        QVERIFY(installInterfaceLanguage(defaults));

        const ModernToolbar toolbar(mode, settings);
        // The search is recursive, so widgets nested in groups inside the toolbar are covered too.
        const QList<QWidget*> widgets = toolbar.findChildren<QWidget*>();
        qsizetype tooltips = 0;
        for (const QWidget* widget : widgets) {
            if (widget->toolTip().isEmpty())
                continue;
            ++tooltips;
            QVERIFY2(!hasChinese(widget->toolTip()), qPrintable(widget->toolTip()));
        }
        // Without a lower bound the test would pass on a toolbar that has no tooltips at all; at
        // least one for each action button must have been seen.
        QVERIFY(tooltips >= qsizetype(toolbar.actionButtons().size()));
    }
};

QTEST_MAIN(InterfaceTranslationTest)
#include "tst_interface_translation.moc"
