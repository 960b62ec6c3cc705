// The store of recognition engines: engines are reused, their sum stays within the memory
// budget however many threads borrow at once, a model never starves, and a failed engine
// leaves the budget as it was. Fake engines stand in for Tesseract, which takes seconds to load.
#include "ocr/EngineStore.h"
#include "ocr/OCRError.h"

#include <QFuture>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrentMap>
#include <QtConcurrentRun>

#include <atomic>
#include <numeric>
#include <optional>

using Model = EngineStore::Model;

namespace {

class FakeEngine : public OCREngine {
public:
    QList<RecognisedWord> recognize(const QImage&, const std::function<bool()>&) override {
        return {};
    }
};

// Costs of the mixed, the Chinese and the English engine in the fixtures' megabytes.
constexpr EngineStore::Costs kCosts{60, 40, 20};

struct Counted {
    std::atomic<int> made{0};
    EngineStore::Factory factory() {
        return [this](QString*, Model) {
            ++made;
            return std::make_unique<FakeEngine>();
        };
    }
};

} // namespace

class EngineStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anEngineGivenBackIsLentAgain() {
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 100);
        OCREngine* first = nullptr;
        {
            const EngineStore::Lease lease = store.borrow(Model::Chinese);
            first = &lease.engine();
        }
        const EngineStore::Lease again = store.borrow(Model::Chinese);
        QCOMPARE(&again.engine(), first);
        QCOMPARE(counted.made.load(), 1);
        QCOMPARE(store.loadedCount(), 1);
    }

    // Idle engines of the other model are unloaded when a model has none and no room; a model
    // with an engine waits for it instead of loading another, since loading takes seconds.
    void aModelWithoutEnginesTakesTheRoomOfIdleOnes() {
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 90);
        { const EngineStore::Lease mixed = store.borrow(Model::EnglishFirst); }
        const EngineStore::Lease chinese = store.borrow(Model::Chinese);
        QCOMPARE(store.loadedCount(), 1);
        QCOMPARE(store.loadedMegabytes(), 40);
        QCOMPARE(counted.made.load(), 2);
    }

    void aModelWithAnEngineWaitsForIt() {
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 100);
        std::optional<EngineStore::Lease> held(store.borrow(Model::EnglishFirst));
        QThreadPool pool;
        QFuture<OCREngine*> waiting = QtConcurrent::run(
            &pool, [&store] { return &store.borrow(Model::EnglishFirst).engine(); });
        // The count rises in the same locked step that decides to wait or to load.
        QTRY_COMPARE(store.borrowings(), std::uint64_t(2));
        QCOMPARE(store.loadedCount(), 1);
        QVERIFY(!waiting.isFinished());
        OCREngine* engine = &held->engine();
        held.reset();
        QCOMPARE(waiting.result(), engine);
        QCOMPARE(counted.made.load(), 1);
    }

    // A recognition that could keep more engines of a model busy than are loaded has idle
    // engines of models no recognition wishes for make room; those a wish holds stay, and
    // without a wish the model waits for the engine it has.
    void aWishedModelTakesTheRoomOfUnwishedIdleEngines_data() {
        QTest::addColumn<int>("chineseWished");
        QTest::addColumn<int>("englishWished");
        QTest::addColumn<bool>("loadsAnother");
        QTest::newRow("no wish") << 0 << 0 << false;
        QTest::newRow("one Chinese engine wished") << 1 << 0 << false;
        QTest::newRow("two Chinese engines wished") << 2 << 0 << true;
        QTest::newRow("the English engines wished too") << 2 << 2 << false;
    }

    void aWishedModelTakesTheRoomOfUnwishedIdleEngines() {
        QFETCH(int, chineseWished);
        QFETCH(int, englishWished);
        QFETCH(bool, loadsAnother);
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 100);
        {
            const EngineStore::Lease english = store.borrow(Model::English);
            const EngineStore::Lease another = store.borrow(Model::English);
            const EngineStore::Lease chinese = store.borrow(Model::Chinese);
        }
        QCOMPARE(store.loadedMegabytes(), 80);
        const EngineStore::Wish wish = store.wish({0, chineseWished, englishWished});
        // Made before the lease, so a failed check gives the lease back before the pool waits.
        QThreadPool pool;
        std::optional<EngineStore::Lease> first(store.borrow(Model::Chinese));
        QFuture<void> second =
            QtConcurrent::run(&pool, [&store] { (void)store.borrow(Model::Chinese); });
        // Whether to load, evict or wait is decided in the locked step that counts the borrowing.
        QTRY_COMPARE(store.borrowings(), std::uint64_t(5));
        if (loadsAnother) {
            QTRY_VERIFY(second.isFinished());
            QCOMPARE(counted.made.load(), 4);
            QCOMPARE(store.loadedCount(), 3);
            QCOMPARE(store.loadedMegabytes(), 100);
            return;
        }
        QCOMPARE(store.loadedCount(), 3);
        QVERIFY(!second.isFinished());
        first.reset();
        second.waitForFinished();
        QCOMPARE(counted.made.load(), 3);
    }

    // Idle engines that could not make room for a wished engine stay loaded while it waits.
    void idleEnginesThatCannotMakeRoomStay() {
        Counted counted;
        EngineStore store(counted.factory(), {60, 50, 20}, 100);
        QThreadPool pool;
        const EngineStore::Lease english = store.borrow(Model::English);
        { const EngineStore::Lease idle = store.borrow(Model::English); }
        std::optional<EngineStore::Lease> chinese(store.borrow(Model::Chinese));
        QCOMPARE(store.loadedMegabytes(), 90);
        const EngineStore::Wish wish = store.wish({0, 2, 0});
        QFuture<void> second =
            QtConcurrent::run(&pool, [&store] { (void)store.borrow(Model::Chinese); });
        QTRY_COMPARE(store.borrowings(), std::uint64_t(4));
        QCOMPARE(store.loadedCount(), 3);
        QVERIFY(!second.isFinished());
        chinese.reset();
        second.waitForFinished();
        QCOMPARE(counted.made.load(), 3);
    }

    // Many threads borrowing both models in turn: the loaded engines never pass the budget,
    // and every borrowing is served.
    void manyThreadsStayWithinTheBudget_data() {
        QTest::addColumn<int>("budget");
        QTest::newRow("room for two of the larger") << 120;
        QTest::newRow("room for one of each") << 100;
        QTest::newRow("room for one engine only") << 60;
        QTest::newRow("less than one engine") << 10;
    }

    void manyThreadsStayWithinTheBudget() {
        QFETCH(int, budget);
        std::atomic<int> loadedMost{0};
        EngineStore* watched = nullptr;
        EngineStore store([&](QString*, Model) { return std::make_unique<FakeEngine>(); }, kCosts,
                          budget);
        watched = &store;
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        QList<int> jobs(400);
        std::iota(jobs.begin(), jobs.end(), 0);
        QtConcurrent::blockingMap(&pool, jobs, [&](int job) {
            constexpr std::array kModels{Model::EnglishFirst, Model::Chinese, Model::English};
            const EngineStore::Lease lease = watched->borrow(kModels[size_t(job) % kModels.size()]);
            int most = loadedMost.load();
            const int now = watched->loadedMegabytes();
            while (now > most && !loadedMost.compare_exchange_weak(most, now)) {
            }
        });
        QVERIFY(loadedMost.load() <= std::max(budget, kCosts[0]));
        QCOMPARE(store.borrowings(), std::uint64_t(jobs.size()));
    }

    void anEngineThatCannotStartLeavesTheBudgetAsItWas() {
        EngineStore store(
            [](QString* error, Model) -> std::unique_ptr<OCREngine> {
                *error = QStringLiteral("缺少识别数据");
                return nullptr;
            },
            kCosts, 100);
        try {
            (void)store.borrow(Model::Chinese);
            QFAIL("an engine that cannot start must throw");
        } catch (const OCRError& error) {
            QCOMPARE(error.message(), QStringLiteral("缺少识别数据"));
        }
        QCOMPARE(store.loadedCount(), 0);
        QCOMPARE(store.loadedMegabytes(), 0);
    }

    // The idle handler hears of the last engine given back; unloading then drops every idle
    // engine, but not when an engine was borrowed since.
    void idleEnginesAreUnloadedUnlessBorrowedSince() {
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 200);
        std::optional<std::uint64_t> idleMark;
        store.setIdleHandler([&](std::uint64_t borrowings) { idleMark = borrowings; });
        { const EngineStore::Lease lease = store.borrow(Model::Chinese); }
        QVERIFY(idleMark.has_value());
        const std::uint64_t staleMark = *idleMark;
        { const EngineStore::Lease lease = store.borrow(Model::EnglishFirst); }
        QVERIFY(!store.unloadIdle(staleMark));
        QCOMPARE(store.loadedCount(), 2);
        QVERIFY(store.unloadIdle(*idleMark));
        QCOMPARE(store.loadedCount(), 0);
        QCOMPARE(store.loadedMegabytes(), 0);
    }

    // Unloading may keep the engine of each model given back last: the one most likely warm
    // for the next reading of that model.
    void unloadingKeepsTheLastOfEachModelWhenAsked() {
        Counted counted;
        EngineStore store(counted.factory(), kCosts, 200);
        std::optional<std::uint64_t> idleMark;
        store.setIdleHandler([&](std::uint64_t borrowings) { idleMark = borrowings; });
        OCREngine* lastChinese = nullptr;
        {
            std::optional<EngineStore::Lease> chinese(store.borrow(Model::Chinese));
            std::optional<EngineStore::Lease> english(store.borrow(Model::English));
            EngineStore::Lease later = store.borrow(Model::Chinese);
            lastChinese = &later.engine();
            chinese.reset();
            english.reset();
        }
        QCOMPARE(store.loadedCount(), 3);
        QVERIFY(store.unloadIdle(*idleMark, 1));
        QCOMPARE(store.loadedCount(), 2);
        QCOMPARE(store.loadedMegabytes(),
                 kCosts[size_t(Model::Chinese)] + kCosts[size_t(Model::English)]);
        QVERIFY(!store.unloadIdle(*idleMark, 1));
        QCOMPARE(&store.borrow(Model::Chinese).engine(), lastChinese);
        QCOMPARE(counted.made.load(), 3);
    }
};

QTEST_MAIN(EngineStoreTest)
#include "tst_engine_store.moc"
