#include "capture/RepeatedExposeFilter.h"

#include <QExposeEvent>
#include <QRasterWindow>
#include <QTest>

namespace {

// Counts the exposures that get past the filter to the window's own handling.
struct PassedExposures : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            ++count;
        return false;
    }
    int count = 0;
};

constexpr QSize windowSize(200, 120);
const QRect wholeWindow(QPoint(0, 0), windowSize);
const QRect cornerOnly(0, 0, 50, 40);
// In a list of exposures: the event loop turns here.
const QRect nextTurn;

} // namespace

class RepeatedExposeFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropsOnlyWhatTheWholeWindowAlreadySent_data() {
        QTest::addColumn<QList<QRect>>("exposures");
        QTest::addColumn<int>("passed");
        QTest::newRow("whole window twice in one turn") << QList{wholeWindow, wholeWindow} << 1;
        QTest::newRow("a part after the whole window") << QList{wholeWindow, cornerOnly} << 1;
        QTest::newRow("the whole window after a part") << QList{cornerOnly, wholeWindow} << 2;
        QTest::newRow("a part twice") << QList{cornerOnly, cornerOnly} << 2;
        QTest::newRow("whole window in two turns")
            << QList{wholeWindow, nextTurn, wholeWindow} << 2;
    }
    void dropsOnlyWhatTheWholeWindowAlreadySent() {
        QFETCH(QList<QRect>, exposures);
        QFETCH(int, passed);
        QRasterWindow window;
        window.resize(windowSize);
        PassedExposures seen;
        // Filters run latest first: this one sees what the filter under test lets through.
        window.installEventFilter(&seen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only after the showing's own exposure, which it would count.
        new RepeatedExposeFilter(&window);
        seen.count = 0;

        for (const QRect& area : exposures) {
            if (area.isNull()) {
                QCoreApplication::processEvents();
                continue;
            }
            QExposeEvent exposure{QRegion(area)};
            QCoreApplication::sendEvent(&window, &exposure);
        }
        QCOMPARE(seen.count, passed);
    }
};

QTEST_MAIN(RepeatedExposeFilterTest)
#include "tst_repeated_expose_filter.moc"
