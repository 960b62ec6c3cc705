#include "platform/ChildProcess.h"

#include "platform/SystemErrorText.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The kernel ties a child's parent-death signal to the thread that started it, not to the
// process: started from a pool thread that retires after a while, a child asking to end with
// its parent would be ended in the middle of its work. So every start runs on this thread,
// which is never ended.
class StartingThread {
public:
    static StartingThread& shared() {
        // Never destroyed: a start may come while static objects are being destroyed.
        static auto* thread = new StartingThread;
        return *thread;
    }

    template <typename Work> auto run(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            tasks_.emplace_back([&task] { task(); });
        }
        queued_.notify_one();
        return result.get();
    }

private:
    StartingThread() {
        std::thread([this] {
            for (;;) {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, [this] { return !tasks_.empty(); });
                auto task = std::move(tasks_.front());
                tasks_.pop_front();
                lock.unlock();
                task();
            }
        }).detach();
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> tasks_;
};

struct SpawnResult {
    pid_t pid = -1;
    int error = 0;
};

SpawnResult spawn(const QByteArray& program, const std::vector<QByteArray>& arguments,
                  int childSocket) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies: the child keeps these two and nothing else of
    // ours, every descriptor of this process being opened close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, childSocket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childSocket, STDOUT_FILENO);
    // The child starts with the default handling of every signal and none blocked, whatever
    // this thread's mask is.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    SpawnResult result;
    result.error =
        posix_spawn(&result.pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const QString& program,
                                                  const QStringList& arguments, QString* problem) {
    std::array<int, 2> sockets{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data()) != 0) {
        *problem = systemErrorText(errno);
        return nullptr;
    }
    std::vector<QByteArray> encoded;
    for (const QString& argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    const QByteArray path = program.toLocal8Bit();
    const SpawnResult spawned = StartingThread::shared().run(
        [&path, &encoded, childSocket = sockets[1]] { return spawn(path, encoded, childSocket); });
    ::close(sockets[1]);
    if (spawned.error != 0) {
        ::close(sockets[0]);
        *problem = systemErrorText(spawned.error);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(spawned.pid, sockets[0]));
}

ChildProcess::~ChildProcess() {
    if (!status_) {
        signal(SIGKILL);
        (void)wait();
    }
}

int ChildProcess::wait() {
    while (!status_) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, 0);
        if (ended < 0 && errno == EINTR)
            continue;
        if (ended < 0)
            status_ = -1; // reaped elsewhere: nothing more to learn of it
        else if (WIFSIGNALED(status))
            status_ = 128 + WTERMSIG(status);
        else
            status_ = WEXITSTATUS(status);
    }
    return *status_;
}

void ChildProcess::signal(int signalNumber) {
    if (!status_)
        ::kill(pid_, signalNumber);
}

void endWithParentProcess(int signalNumber) {
    ::prctl(PR_SET_PDEATHSIG, signalNumber);
}
