// The names a privacy check finds on screenshots drawn as a desktop shows them.
#include "privacy/PrivacyScanner.h"
#include "support/PeopleScreens.h"

#include <QTest>

using Kind = PrivacyFinding::Kind;

namespace {

const QList<PeopleScreen>& screens() {
    static const QList<PeopleScreen> drawn = peopleScreens();
    return drawn;
}

} // namespace

class TestPrivacyNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names as chats, forms and contact lists show them, read as the OCR window reads them and
    // judged by where they stand; words of menus and lists shaped like names stay unflagged.
    void findsTheNamesAScreenShows_data() {
        QTest::addColumn<int>("screen");
        for (qsizetype i = 0; i < screens().size(); ++i)
            QTest::newRow(qPrintable(screens()[i].title)) << int(i);
    }
    void findsTheNamesAScreenShows() {
        QFETCH(int, screen);
        const PeopleScreen& shown = screens()[screen];
        const PrivacyScanner::ScanResult result = PrivacyScanner::scan(shown.image);
        QVERIFY2(result.textError.isEmpty(), qPrintable(result.textError));
        QStringList found;
        for (const PrivacyFinding& finding : result.findings) {
            if (finding.kind == Kind::name)
                found.append(finding.value);
        }
        QStringList missing;
        for (const QString& name : shown.names) {
            if (!found.contains(name))
                missing.append(name);
        }
        QStringList wrong;
        for (const QString& name : found) {
            if (!shown.names.contains(name))
                wrong.append(name);
        }
        // Recognition at interface sizes misreads a name now and then (beside an avatar most of
        // all); more than a third of them is a fault.
        QVERIFY2(
            3 * missing.size() <= shown.names.size(),
            qPrintable(
                QStringLiteral("missed %1; found %2").arg(missing.join(u' '), found.join(u' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("no names: %1").arg(wrong.join(u' '))));
    }
};

QTEST_MAIN(TestPrivacyNames)
#include "tst_privacy_names.moc"
