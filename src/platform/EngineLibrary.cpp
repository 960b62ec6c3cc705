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

QString engineLibraryFolder() {
    const QString chosen = qEnvironmentVariable("VISTREL_ENGINE_DIR");
    if (!chosen.isEmpty())
        return chosen;
    // The executable itself, not the link or script that started it.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(program).absolutePath() +
                           QStringLiteral("/" VISTREL_ENGINE_FOLDER_FROM_PROGRAM));
}

void* engineEntryPoint(const QString& fileName, const char* entryPoint, QString* problem) {
    const QString path = QDir(engineLibraryFolder()).filePath(fileName);
    // Never closed: engines and their threads may outlive any one job. Local, so the engine's
    // own symbols never stand in for the program's.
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
