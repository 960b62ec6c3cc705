/*
 * Tries a real tmpfs mount first and falls back to a process-wide file-size limit, recording which
 * one took hold so that the destructor undoes just that and fullError() matches it.
 */
#include "support/SmallDisk.h"

#include <QProcess>

#include <cerrno>
#include <csignal>

SmallDisk::SmallDisk(qint64 bytes) {
    if (!folder_.isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1,mode=0700").arg(bytes), QStringLiteral("tmpfs"),
                 folder_.path()});
    mounted_ = mount.waitForFinished(30000) && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    if (!mounted_ && ::getrlimit(RLIMIT_FSIZE, &previousLimit_) == 0) {
        // Without the signal ignored, the kernel ends the process at the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previousLimit_;
        // Lowers the soft limit alone; the hard one stays, so the destructor can raise it again
        // without privileges.
        limit.rlim_cur = rlim_t(bytes);
        limited_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    valid_ = mounted_ || limited_;
}

SmallDisk::~SmallDisk() {
    if (limited_)
        ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
    // The lazy unmount detaches the folder even while files in it are open, before folder_ removes
    // the directory.
    if (mounted_)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_.path()});
}

int SmallDisk::fullError() const {
    return mounted_ ? ENOSPC : EFBIG;
}
