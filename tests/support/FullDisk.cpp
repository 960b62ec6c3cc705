/*
 * Makes writes run out of room either by mounting a small tmpfs or by lowering the process's
 * file-size limit, and the destructor undoes whichever took hold.
 */
#include "support/FullDisk.h"

#include <QProcess>

#include <cerrno>
#include <csignal>

FullDisk::FullDisk() {
    limitFileSize(0);
}

FullDisk::FullDisk(qint64 bytes)
    : folder_(std::in_place) {
    if (!folder_->isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1,mode=0700").arg(bytes), QStringLiteral("tmpfs"),
                 folder_->path()});
    mounted_ = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    // The limit applies to each file in the whole process, not to the folder's total.
    if (!mounted_)
        limitFileSize(rlim_t(bytes));
}

void FullDisk::limitFileSize(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &previousLimit_) != 0)
        return;
    // Without the signal ignored, the kernel ends the process at the limit.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays, so the old value can be restored without
    // privileges.
    rlimit limit = previousLimit_;
    limit.rlim_cur = bytes;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FullDisk::~FullDisk() {
    if (limited_) {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A lazy unmount detaches the folder even while files in it are open, and it runs before the
    // folder member is destroyed and removes its directory.
    if (mounted_)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_->path()});
}

int FullDisk::fullError() const {
    return mounted_ ? ENOSPC : EFBIG;
}
