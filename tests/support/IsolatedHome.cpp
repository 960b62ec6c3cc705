// Linked into every test: before main runs, HOME and the XDG folders point into a fresh
// private folder, so no test reads or writes the developer's own settings or files.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <sys/stat.h>

namespace {

class IsolatedHome {
public:
    IsolatedHome() {
        QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/vistrel-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = QString::fromLocal8Bit(pattern);
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_RUNTIME_DIR", "XDG_STATE_HOME"}) {
            const QString folder = root_ + u'/' + QString::fromLatin1(variable).toLower();
            QDir().mkpath(folder);
            ::chmod(QFile::encodeName(folder).constData(), 0700);
            qputenv(variable, QFile::encodeName(folder));
        }
    }
    ~IsolatedHome() {
        if (!qEnvironmentVariableIsSet("VISTREL_KEEP_TEST_HOME"))
            QDir(root_).removeRecursively();
    }
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

private:
    QString root_;
};

const IsolatedHome isolatedHome;

} // namespace
