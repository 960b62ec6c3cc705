// Every road out of the program ends it, whatever its windows answer to being closed.
#include "shell/ProgramEnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// As the pin library: it keeps itself for later and only hides.
class HidingWindow : public QWidget {
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        hide();
        event->ignore();
    }
};

// As an editor still saving: it refuses and stays.
class RefusingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

constexpr int notEnded = 99;

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsWhateverTheWindowsAnswer() {
        HidingWindow library;
        RefusingWindow editor;
        for (QWidget* window : {static_cast<QWidget*>(&library), static_cast<QWidget*>(&editor)})
            window->show();
        auto* owned = new QWidget;
        owned->setAttribute(Qt::WA_DeleteOnClose);
        owned->show();
        const QPointer<QWidget> ownedAlive(owned);

        bool aboutToQuit = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { aboutToQuit = true; });
        QTimer::singleShot(0, this, &endProgram);
        // Only reached when the program would have lived on.
        QTimer::singleShot(20'000, this, [] { QCoreApplication::exit(notEnded); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(aboutToQuit);
        QCOMPARE(library.closeRequests, 1); // it kept what it keeps on closing
        QVERIFY(!library.isVisible());
        QVERIFY(!ownedAlive || !ownedAlive->isVisible());
        delete ownedAlive.data();
    }
};

QTEST_MAIN(ProgramEndTest)
#include "tst_program_end.moc"
