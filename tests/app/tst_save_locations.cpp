/*
 * Checks where captures are saved and how that is shown: the stored folder with its fallback,
 * paths shortened with "~", the app's display name, and the list of save formats. Most tests are
 * tables of inputs and expected texts fed to free functions. The folder test alone touches the
 * disk, creating real folders and files under the home directory, because the answer depends on
 * what exists there.
 */
#include "app/AppInfo.h"
#include "app/SaveDirectories.h"
#include "app/SaveFormat.h"
#include "app/UserDefaults.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class SaveLocationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolvesStoredFolder_data() {
        QTest::addColumn<QString>("stored"); // relative to home; "-" for absent
        QTest::addColumn<QString>("display");
        // The marker "-" is needed because an empty string already has a meaning: it stands for
        // the home folder itself.
        QTest::newRow("absent") << "-"
                                << "~/Documents";
        QTest::newRow("existing folder") << "Pictures/Shots"
                                         << "~/Pictures/Shots";
        QTest::newRow("stale folder") << "Gone/Away"
                                      << "~/Documents";
        QTest::newRow("home itself") << ""
                                     << "~";
        // The path exists, but existence is not enough; something that is not a folder falls back
        // to Documents like a vanished one.
        QTest::newRow("a file, not a folder") << "notes.txt"
                                              << "~/Documents";
    }

    void resolvesStoredFolder() {
        QFETCH(QString, stored);
        QFETCH(QString, display);
        const QString home = QDir::homePath();
        // Both are created for each row, so "Pictures/Shots" is a real folder and "notes.txt" a
        // real file whichever row runs, even alone. Nothing creates "Gone/Away".
        QDir(home).mkpath(QStringLiteral("Pictures/Shots"));
        QFile(home + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);

        // The rows share this file and nothing deletes it between them, so the absent row removes
        // the key explicitly and does not rely on a fresh store.
        UserDefaults defaults(QDir::tempPath() + QStringLiteral("/locations.json"));
        const QString key = QStringLiteral("saveDirectoryBookmark");
        if (stored == QLatin1StringView("-"))
            defaults.remove(key);
        else
            defaults.setValue(key, QDir::cleanPath(home + u'/' + stored));

        const QString folder = resolveSaveDirectory(defaults, key);
        // Whatever was stored, the resolved folder has to exist, the Documents fallback included.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(saveDirectoryDisplayPath(defaults, key), display);
    }

    void displayPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home") << "/home/ann"
                              << "~";
        QTest::newRow("below") << "/home/ann/Pictures/Shots"
                               << "~/Pictures/Shots";
        // "/home/anne/x" begins with the text "/home/ann", but the next character is "e" and not a
        // slash. A plain prefix test would wrongly shorten it to "~e/x".
        QTest::newRow("sibling with same prefix") << "/home/anne/x"
                                                  << "/home/anne/x";
        QTest::newRow("elsewhere") << "/srv/shots"
                                   << "/srv/shots";
    }

    void displayPath() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // The home folder is passed in, so the rows do not depend on the account running the test.
        QCOMPARE(displayPathRelativeToHome(path, QStringLiteral("/home/ann")), expected);
    }

    void displayNameChain_data() {
        QTest::addColumn<QVariantMap>("localized");
        QTest::addColumn<QVariantMap>("main");
        QTest::addColumn<QString>("expected");
        const QVariantMap none;
        QTest::newRow("localized display name")
            << QVariantMap{{"CFBundleDisplayName", "截图"}}
            << QVariantMap{{"CFBundleDisplayName", "Vistrel Pro"}} << "截图";
        // An empty localized name still counts as found, so the main display name "Main" is passed
        // over and the next step, CFBundleName, supplies "Bundle".
        QTest::newRow("empty localized falls to bundle name")
            << QVariantMap{{"CFBundleDisplayName", ""}}
            << QVariantMap{{"CFBundleDisplayName", "Main"}, {"CFBundleName", "Bundle"}} << "Bundle";
        // The number 7 counts as no entry at all, so here, unlike with an empty string, the lookup
        // does go on to the main display name.
        QTest::newRow("localized not a string")
            << QVariantMap{{"CFBundleDisplayName", 7}}
            << QVariantMap{{"CFBundleDisplayName", "Main"}} << "Main";
        // With both dictionaries empty, a built-in name is the last resort, so the result is never
        // blank.
        QTest::newRow("nothing at all") << none << none << "Vistrel";
    }

    void displayNameChain() {
        QFETCH(QVariantMap, localized);
        QFETCH(QVariantMap, main);
        QFETCH(QString, expected);
        QCOMPARE(appDisplayName(InfoDictionaries{localized, main}), expected);
    }

    void bundledInformation() {
        QCOMPARE(appDisplayName(), QStringLiteral("Vistrel"));
        QCOMPARE(infoPlistString(QStringLiteral("NXDistributionChannel")),
                 QStringLiteral("direct"));
        // The lookup returns an optional: this key must be absent, while the version string below
        // must be present, whatever its value.
        QVERIFY(!infoPlistString(QStringLiteral("SUFeedURL")));
        QVERIFY(infoPlistString(QStringLiteral("CFBundleShortVersionString")));
    }

    void saveFormats_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("quality");
        QTest::addColumn<QString>("filter");
        // The third column says whether a quality setting applies: true for jpg, webp and heic,
        // false for png, tiff and pdf.
        QTest::newRow("jpg") << "jpg" << true << true << "JPG (*.jpg)";
        QTest::newRow("png") << "png" << true << false << "PNG (*.png)";
        QTest::newRow("tiff") << "tiff" << true << false << "TIFF (*.tiff)";
        QTest::newRow("pdf") << "pdf" << true << false << "PDF (*.pdf)";
        QTest::newRow("webp") << "webp" << true << true << "WEBP (*.webp)";
        QTest::newRow("heic") << "heic" << true << true << "HEIC (*.heic)";
        // Raw names match exactly: neither capitals nor the common spellings "jpeg" and "tif" are
        // taken as aliases. The last two columns of these rows are never compared.
        QTest::newRow("capitals") << "PNG" << false << false << "";
        QTest::newRow("jpeg") << "jpeg" << false << false << "";
        QTest::newRow("tif") << "tif" << false << false << "";
        QTest::newRow("empty") << "" << false << false << "";
    }

    void saveFormats() {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        QFETCH(bool, quality);
        QFETCH(QString, filter);
        const auto format = fromRaw<SaveFormat>(raw);
        QCOMPARE(format.has_value(), known);
        // An unknown name has no format to look into; going on would dereference an empty
        // optional.
        if (!format)
            return;
        // The name must survive the round trip, so a stored format reads back as the same one.
        QCOMPARE(toRaw(*format), raw);
        QCOMPARE(supportsQuality(*format), quality);
        QCOMPARE(fileDialogFilter(*format), filter);
    }

    // Pins the order in which the formats are enumerated as well as their number; a new format has
    // to be added here in its place.
    void saveFormatOrder() {
        QStringList raw;
        for (const SaveFormat format : allCases<SaveFormat>())
            raw.append(toRaw(format));
        QCOMPARE(raw, QStringList({"jpg", "png", "tiff", "pdf", "webp", "heic"}));
    }
};

QTEST_GUILESS_MAIN(SaveLocationsTest)
#include "tst_save_locations.moc"
