// Saving a small file into a folder that already holds many (a desktop or a pictures folder of
// thousands of files), as a save or a preference change does. Wall-clock time per write.
// Goal: the write costs about the same whatever the folder holds; the folder is not listed
// again on every write.
#include "platform/PrivateFiles.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void writeIntoFolderOf(benchmark::State& state) {
    const QTemporaryDir folder;
    for (int n = 0; n < state.range(0); ++n) {
        QFile other(folder.filePath(QStringLiteral("capture-%1.png").arg(n)));
        if (!other.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the folder could not be filled");
            return;
        }
    }
    const QString path = folder.filePath(QStringLiteral("saved.png"));
    const QByteArray data(4096, 'x');
    for (auto _ : state) {
        if (writePrivateFile(path, data)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
}
BENCHMARK(writeIntoFolderOf)->Arg(10)->Arg(20'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
