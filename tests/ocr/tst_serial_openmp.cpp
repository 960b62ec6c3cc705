// The OpenMP entry points the text engine's library is bound to: each region runs once, on the
// calling thread, every section of it exactly once and in order, regions inside a section
// included.
#include <QList>
#include <QTest>
#include <QThread>

extern "C" {
void GOMP_parallel(void (*region)(void*), void* data, unsigned threads, unsigned flags);
void GOMP_parallel_sections(void (*region)(void*), void* data, unsigned threads, unsigned count,
                            unsigned flags);
unsigned GOMP_sections_next();
void GOMP_sections_end_nowait();
}

namespace {

// What a region saw: the sections it was handed, and on which threads it ran.
struct Run {
    unsigned nestedCount = 0;
    unsigned nestInSection = 0;
    QList<unsigned> sections;
    QList<unsigned> nestedSections;
    QList<QThread*> threads;
};

void nestedRegion(void* data) {
    auto* run = static_cast<Run*>(data);
    for (unsigned section = GOMP_sections_next(); section != 0; section = GOMP_sections_next())
        run->nestedSections.append(section);
    GOMP_sections_end_nowait();
}

// As GCC outlines a `parallel sections` body: sections asked for until none is left.
void sectionsRegion(void* data) {
    auto* run = static_cast<Run*>(data);
    run->threads.append(QThread::currentThread());
    for (unsigned section = GOMP_sections_next(); section != 0; section = GOMP_sections_next()) {
        run->sections.append(section);
        if (section == run->nestInSection)
            GOMP_parallel_sections(&nestedRegion, run, 4, run->nestedCount, 0);
    }
    GOMP_sections_end_nowait();
}

void plainRegion(void* data) {
    static_cast<Run*>(data)->threads.append(QThread::currentThread());
}

QList<unsigned> upTo(unsigned count) {
    QList<unsigned> numbers;
    for (unsigned n = 1; n <= count; ++n)
        numbers.append(n);
    return numbers;
}

} // namespace

class TestSerialOpenMP : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySectionOnceInOrder_data() {
        QTest::addColumn<unsigned>("count");
        QTest::addColumn<unsigned>("nestInSection");
        QTest::addColumn<unsigned>("nestedCount");
        QTest::newRow("no sections") << 0U << 0U << 0U;
        QTest::newRow("one") << 1U << 0U << 0U;
        QTest::newRow("four, the network's gates") << 4U << 0U << 0U;
        QTest::newRow("a region inside the second of three") << 3U << 2U << 2U;
        QTest::newRow("a region inside the last") << 3U << 3U << 4U;
        QTest::newRow("an empty region inside the first") << 2U << 1U << 0U;
    }

    void everySectionOnceInOrder() {
        QFETCH(unsigned, count);
        QFETCH(unsigned, nestInSection);
        QFETCH(unsigned, nestedCount);
        Run run{nestedCount, nestInSection, {}, {}, {}};
        GOMP_parallel_sections(&sectionsRegion, &run, 4, count, 0);
        QCOMPARE(run.sections, upTo(count));
        QCOMPARE(run.nestedSections, nestInSection ? upTo(nestedCount) : QList<unsigned>{});
        QCOMPARE(run.threads, QList<QThread*>{QThread::currentThread()});
        // A region after it starts from its own first section.
        Run next{0, 0, {}, {}, {}};
        GOMP_parallel_sections(&sectionsRegion, &next, 4, 2, 0);
        QCOMPARE(next.sections, upTo(2));
    }

    void plainRegionRunsOnceHere() {
        Run run;
        GOMP_parallel(&plainRegion, &run, 8, 0);
        QCOMPARE(run.threads, QList<QThread*>{QThread::currentThread()});
    }
};

QTEST_APPLESS_MAIN(TestSerialOpenMP)
#include "tst_serial_openmp.moc"
