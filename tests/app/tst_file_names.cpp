/*
 * Drives makeFileName, which builds one file name from a template, an extension, a date, an
 * application name and a time zone. The first table compares whole names, covering tokens,
 * replaced characters and the fallback to the default name. The later tests check length: a name
 * takes at most 255 bytes in UTF-8, is cut at the end of its stem and keeps its extension where
 * that fits. They share one moment in UTC, so the expected text depends on the other arguments
 * alone.
 */
#include "app/AppInfo.h"
#include "app/FileNames.h"

#include <QTest>

class FileNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void makeFileName_data() {
        QTest::addColumn<QString>("fileTemplate");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("expected");

        const QString berlin = QStringLiteral("Europe/Berlin");
        const QString tokyo = QStringLiteral("Asia/Tokyo");
        const QString defaultTemplate =
            QStringLiteral("${APPNAME}-${YYYY-MM-DD}-${HHMMSS}.${suffix}");

        // The date is 2024-03-05 13:07:09 UTC: 14:07:09 in Berlin, 22:07:09 in Tokyo.
        QTest::newRow("default template")
            << defaultTemplate << "png" << berlin << "Vistrel-2024-03-05-140709.png";
        QTest::newRow("default template, other zone")
            << defaultTemplate << "png" << tokyo << "Vistrel-2024-03-05-220709.png";
        // The slashes of 2024/03/05 are replaced after or while the tokens are filled in, so the
        // date stays one name instead of three folders.
        QTest::newRow("slashes become dashes") << "${YYYY}/${MM}/${DD}"
                                               << "png" << berlin << "2024-03-05.png";
        QTest::newRow("colon") << "shot ${HH}:${mm}"
                               << "png" << berlin << "shot 14-07.png";
        QTest::newRow("colon in Tokyo") << "shot ${HH}:${mm}"
                                        << "png" << tokyo << "shot 22-07.png";
        // A file manager opens a file by its extension: another one never stands for the format.
        QTest::newRow("another extension gets the format's")
            << "report.final"
            << "png" << berlin << "report.final.png";
        QTest::newRow("another image extension") << "a.jpg"
                                                 << "png" << berlin << "a.jpg.png";
        // The comparison ignores case, so no second extension is added and the template's capitals
        // are kept.
        QTest::newRow("the format's extension in capitals") << "shot.PNG"
                                                            << "png" << berlin << "shot.PNG";
        QTest::newRow("leading point, never hidden") << ".${HHMMSS}"
                                                     << "png" << berlin << "140709.png";
        // The two points go and the slash becomes a dash: "../x" gives "-x", then ".png" is added.
        QTest::newRow("leading points of a path") << "../x"
                                                  << "png" << berlin << "-x.png";
        // Tokens are case-sensitive: mm is the minutes (07), MM the month (03).
        QTest::newRow("minutes and month") << "${mm}-${MM}-${ss}"
                                           << "jpg" << berlin << "07-03-09.jpg";
        QTest::newRow("lower-case token stays") << "${yyyy}"
                                                << "png" << berlin << "${yyyy}.png";
        QTest::newRow("time with dashes") << "${HH-mm-ss}"
                                          << "tiff" << berlin << "14-07-09.tiff";
        QTest::newRow("suffix token") << "a.${suffix}"
                                      << "webp" << berlin << "a.webp";
        // Spaces alone count as no name and give the default one; around other text, as in the
        // next row, they are kept.
        QTest::newRow("blank template") << "   "
                                        << "png" << berlin << "Vistrel-2024-03-05-140709.png";
        QTest::newRow("spaces kept") << " x "
                                     << "png" << berlin << " x .png";
        // Each of the two characters becomes its own dash, so a Windows line break gives two.
        QTest::newRow("line breaks") << "a\r\nb"
                                     << "png" << berlin << "a--b.png";
        // QStringLiteral takes its length from the literal, so the text after the null character
        // is part of the input.
        QTest::newRow("control characters dropped")
            << QStringLiteral("a\u0000b\u0007c\u007f") << "png" << berlin << "abc.png";
        QTest::newRow("dots only") << ".."
                                   << "png" << berlin << "Vistrel-2024-03-05-140709.png";
        // With an empty extension the default template still writes its own point, which ends the
        // name.
        QTest::newRow("single dot, no extension") << "."
                                                  << "" << berlin << "Vistrel-2024-03-05-140709.";
        // Only the leading points are dropped. The inner ".." stays, as it is no path component
        // once the slashes are dashes.
        QTest::newRow("parent folder attempt") << "../../etc/passwd"
                                               << "png" << berlin << "-..-etc-passwd.png";
        QTest::newRow("nothing left once stripped, never a hidden file")
            << QStringLiteral("\u0001\u0007\u007f") << "png" << berlin
            << "Vistrel-2024-03-05-140709.png";
        // The point comes first only when the control characters are gone, so the check for
        // leading points has to see the stripped text.
        QTest::newRow("only a point left once stripped")
            << QStringLiteral("\u0001.\u0007") << "png" << berlin
            << "Vistrel-2024-03-05-140709.png";
        QTest::newRow("lone surrogate halves become U+FFFD")
            << QString(QChar(0xD800)) + "a" + QChar(0xDC00) << "png" << berlin
            << QStringLiteral("\uFFFDa\uFFFD.png");
        // In UTF-16 this character is a high and a low half; replacing halves without looking at
        // their neighbour would destroy it.
        QTest::newRow("a pair stays")
            << QStringLiteral("\U0001F600") << "png" << berlin << QStringLiteral("\U0001F600.png");
        QTest::newRow("dollar text stays") << "${NOPE}$"
                                           << "png" << berlin << "${NOPE}$.png";
    }

    void makeFileName() {
        QFETCH(QString, fileTemplate);
        QFETCH(QString, extension);
        QFETCH(QString, zone);
        QFETCH(QString, expected);
        const QDateTime date(QDate(2024, 3, 5), QTime(13, 7, 9), Qt::UTC);
        // The leading :: is needed: the test method has the same name and would hide the free
        // function.
        const QString name = ::makeFileName(fileTemplate, extension, date, appDisplayName(),
                                            QTimeZone(zone.toLatin1()));
        QCOMPARE(name, expected);
        // These three hold for each row, whatever its expected text. The last ignores case because
        // of the "shot.PNG" row.
        QVERIFY(!name.contains(u'/'));
        QVERIFY(!name.startsWith(u'.'));
        QVERIFY(name.endsWith(u'.' + extension, Qt::CaseInsensitive));
    }

    void longNamesKeepTheirExtension_data() {
        // The limit counts bytes, not characters: 400 letters take 400 bytes, 300 Chinese
        // characters 900, and 100 emoji 400 in 200 UTF-16 units.
        QTest::addColumn<QString>("stem");
        QTest::newRow("ascii") << QString(400, u'a');
        QTest::newRow("chinese") << QString(300, QChar(0x622A));
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100);
        QTest::newRow("a megabyte") << QString(1 << 20, u'a');
    }

    void longNamesKeepTheirExtension() {
        QFETCH(QString, stem);
        const QDateTime date(QDate(2024, 3, 5), QTime(13, 7, 9), Qt::UTC);
        const QString name =
            ::makeFileName(stem, QStringLiteral("heic"), date, appDisplayName(), QTimeZone::utc());
        QVERIFY(name.toUtf8().size() <= 255);
        // The lower bound catches a cut that takes too much. Beside ".heic" 250 bytes remain,
        // enough for 250 letters, 83 Chinese characters (249 bytes) or 62 emoji (248).
        QVERIFY(name.toUtf8().size() > 240);
        QVERIFY(name.endsWith(QStringLiteral(".heic")));
        // Without the five characters of ".heic" the name must be the start of the stem: nothing
        // is replaced, only cut off.
        QVERIFY(stem.startsWith(name.chopped(5)));
        // A cut between the two halves of an emoji would leave a high surrogate at the end of the
        // stem.
        QVERIFY(!name.back().isSurrogate() && !name.chopped(5).back().isHighSurrogate());
    }

    // Each lone half takes three bytes once written: the name must fit as it lands on disk.
    void loneSurrogatesAreMeasuredAsWritten() {
        const QDateTime date(QDate(2024, 3, 5), QTime(13, 7, 9), Qt::UTC);
        const QString name = ::makeFileName(QString(204, QChar(0xDC01)), QStringLiteral("png"),
                                            date, appDisplayName(), QTimeZone::utc());
        QVERIFY(name.toUtf8().size() <= 255);
        // Beside ".png" 251 bytes remain, room for 83 replacement characters of three bytes: 249 +
        // 4 = 253.
        QCOMPARE(name, QString(83, QChar::ReplacementCharacter) + QStringLiteral(".png"));
    }

    // A point near the start leaves an "extension" longer than any file name may be.
    void overlongExtensionIsCutToo_data() {
        QTest::addColumn<QString>("fileTemplate");
        QTest::addColumn<QString>("extension");
        QTest::newRow("from the template") << QStringLiteral("a.") + QString(300, u'b') << "png";
        QTest::newRow("from the caller") << "shot" << QString(300, u'c');
        QTest::newRow("multi-byte") << QStringLiteral("x.") + QString(200, QChar(0x622A)) << "png";
        // The extension leaves one byte for a name starting with a three-byte character:
        // cutting the whole name away would leave a hidden ".eee…".
        QTest::newRow("no room for the first character")
            << QString(QChar(0x622A)) + QStringLiteral(".") + QString(253, u'e') << "png";
    }

    void overlongExtensionIsCutToo() {
        QFETCH(QString, fileTemplate);
        QFETCH(QString, extension);
        const QDateTime date(QDate(2024, 3, 5), QTime(13, 7, 9), Qt::UTC);
        const QString name =
            ::makeFileName(fileTemplate, extension, date, appDisplayName(), QTimeZone::utc());
        QVERIFY2(name.toUtf8().size() <= 255, qPrintable(QString::number(name.toUtf8().size())));
        QVERIFY(name.toUtf8().size() > 240);
        QVERIFY(!name.startsWith(u'.'));
        // The format's extension stays whenever it leaves room for a name at all.
        if (extension.size() < 100) {
            QVERIFY(name.endsWith(u'.' + extension));
            // One more than the extension, for its point. What remains is the template cut at its
            // end, even if the cut falls inside the template's own long "extension".
            QVERIFY(fileTemplate.startsWith(name.chopped(extension.size() + 1)));
        } else {
            // 300 characters of extension cannot fit in 255 bytes, so here the extension itself is
            // cut: the name is the start of "shot.ccc…".
            QVERIFY((fileTemplate + u'.' + extension).startsWith(name));
        }
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "tst_file_names.moc"
