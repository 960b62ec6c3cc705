/*
 * Spawns a program, waits for it, and fills a ChildRun from its exit status, its resource usage
 * and the file its standard error went to. If the spawn fails, the default result comes back, with
 * ok false and zero figures.
 */
#include "support/ChildRun.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double cpuSeconds(const rusage& usage) {
    const auto toSeconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

} // namespace

ChildRun runToEnd(const std::vector<QByteArray>& arguments, const QString& errorFile) {
    std::vector<char*> argv;
    // The pointers borrow the bytes of `arguments`, which outlives the spawn; the cast is there
    // because argv takes non-const pointers.
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray errors = QFile::encodeName(errorFile);
    // Truncating keeps the messages of an earlier run with the same file out of this result.
    posix_spawn_file_actions_addopen(&actions, 2, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ChildRun result;
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return result;
    int status = 0;
    rusage usage{};
    // wait4 gives this child's own figures, not those of every child the benchmark ran.
    wait4(pid, &status, 0, &usage);
    // WEXITSTATUS means something only after a normal exit, so a child ended by a signal is not ok
    // either.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.cpuSeconds = cpuSeconds(usage);
    // Linux gives ru_maxrss in kB: 204800 becomes 200 MB.
    result.peakMegabytes = double(usage.ru_maxrss) / 1024;
    QFile file(errorFile);
    if (file.open(QIODevice::ReadOnly))
        result.errors = file.readAll();
    return result;
}

double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}
