// A file system with no room left, as a write sees it, without mounting anything: while a
// FullDisk lives, no file this process writes may grow at all (RLIMIT_FSIZE of 0), and the
// write that would grow one fails with EFBIG instead of killing the process (SIGXFSZ ignored).
// Root is bound by it too, unlike by a read-only folder.
#pragma once

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the limit took hold.
    [[nodiscard]] bool active() const { return active_; }

private:
    bool active_ = false;
    unsigned long long previousSoft_ = 0;
    void (*previousHandler_)(int) = nullptr;
};
