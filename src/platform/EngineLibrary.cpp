#include "platform/EngineLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "vistrel.platform.engines")
} // namespace

QString programLibraryFolder() {
    // The executable itself, not the link or script that started it.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(program).absolutePath() +
                           QStringLiteral("/" VISTREL_ENGINE_FOLDER_FROM_PROGRAM));
}

QString engineLibraryFolder() {
    const QString chosen = qEnvironmentVariable("VISTREL_ENGINE_DIR");
    return chosen.isEmpty() ? programLibraryFolder() : chosen;
}

void* libraryEntryPoint(const QString& path, const char* entryPoint, QString* problem) {
    // Never closed: a library's code and threads may outlive any one job. Local, so its own
    // symbols never stand in for those of the program or another engine.
    void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (problem)
            *problem = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    void* address = ::dlsym(library, entryPoint);
    if (!address && problem)
        *problem = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(entryPoint));
    return address;
}

void* engineEntryPoint(const QString& fileName, const char* entryPoint, QString* problem) {
    return libraryEntryPoint(QDir(engineLibraryFolder()).filePath(fileName), entryPoint, problem);
}

namespace engine_library_detail {

Loaded load(const EngineModule& module) {
    QString problem;
    void* entryPoint =
        engineEntryPoint(QString::fromLatin1(module.fileName), module.entryPoint, &problem);
    if (entryPoint)
        return {entryPoint, {}};
    qCWarning(lcEngines) << "engine library not loaded:" << problem;
    return {nullptr, QCoreApplication::translate(module.messageContext, module.message)
                         .arg(QString::fromLatin1(module.packages), problem)};
}

} // namespace engine_library_detail
