// The writer for the kill -9 tests: for each line read on its input it forks a process that
// opens one of the stores as the program would and writes to it in a loop until it is killed.
// Forking this process, which has already loaded its libraries and started Qt, costs far less
// than starting a program for each of the hundreds of kills; the forked writer itself is a new
// process that owns nothing of this one's state, since this one never touches the store.
//   test_store_writer settings|history|pins|save FOLDER
// Each input line holds the number of writes made before: the forked writer numbers its own
// writes on from there, so the values it writes grow from one writer to the next. Output, one
// line each: "started PID" once the writer has opened its store and is about to write, then the
// number of each write it has completed, then "ended killed" (or "ended failed") once it is gone.
#include "StoreKillImage.h"
#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "imaging/ImageEncoding.h"
#include "pins/PinLibraryStore.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each line whole in one write, so the lines of the forked writers and of this process never mix.
void say(const QByteArray& line) {
    const QByteArray whole = line + '\n';
    if (::write(STDOUT_FILENO, whole.constData(), size_t(whole.size())) != whole.size())
        ::_exit(3);
}

int writeForever(int first, const std::function<bool(int)>& write) {
    say("started " + QByteArray::number(::getpid()));
    for (int n = first;; ++n) {
        if (!write(n))
            return 1;
        say(QByteArray::number(n));
    }
}

// Runs in the forked process until it is killed; returns only when a write failed.
int writeUntilKilled(const QByteArray& kind, const QString& folder, int first) {
    UserDefaults defaults(QDir(folder).filePath(QStringLiteral("settings.json")));
    const AppSettings settings(defaults);
    if (kind == "settings") {
        return writeForever(first, [&](int n) {
            defaults.setValue(QStringLiteral("key%1").arg(n % 50), n);
            return defaults.lastError().isEmpty();
        });
    }
    if (kind == "history") {
        CaptureHistoryStore history(QDir(folder).filePath(QStringLiteral("history")), settings);
        return writeForever(first, [&](int n) {
            const qsizetype before = history.items().size();
            history.add(storeKillImage(n));
            return !history.lastError() && history.items().size() >= before;
        });
    }
    if (kind == "pins") {
        PinLibraryStore pins(QDir(folder).filePath(QStringLiteral("pins")));
        // Pruned after each pin as the program does, to the limit the test set.
        return writeForever(first, [&](int n) {
            return pins.add(storeKillImage(n), 1.0).hasValue() &&
                   !pins.prune(settings.pinLibraryLimit(), {});
        });
    }
    const QString path = QDir(folder).filePath(QStringLiteral("saved.png"));
    return writeForever(first, [&](int n) {
        return !writeEncodedImage(storeKillImage(n % 2), SaveFormat::png, 1.0, path);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    // Gone with the test that started it, so a test killed by its time limit leaves no writer.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray kind = argv[1];
    if (kind != "settings" && kind != "history" && kind != "pins" && kind != "save")
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    char line[32];
    while (std::fgets(line, sizeof line, stdin)) {
        const int first = std::atoi(line) + 1;
        const pid_t server = ::getpid();
        const pid_t writer = ::fork();
        if (writer < 0)
            return 1;
        if (writer == 0) {
            // Never left writing on its own, whatever becomes of the test.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != server)
                ::_exit(1);
            ::_exit(writeUntilKilled(kind, folder, first));
        }
        int status = 0;
        while (::waitpid(writer, &status, 0) < 0 && errno == EINTR) {
        }
        say(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? "ended killed" : "ended failed");
    }
    return 0;
}
