/*
 * Looks up functions in shared libraries by name, in layers: libraryEntryPoint converts between
 * Qt's strings and the loader's, engineEntryPoint puts the file name under the engine folder, and
 * load logs a failure and words it for the user.
 */
#include "platform/EngineLibrary.h"

#include "platform/EnginesLog.h"
#include "platform/ProgramLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString programLibraryFolder() {
    return QDir::cleanPath(QFile::decodeName(programLibraryFolderPath().c_str()));
}

QString engineLibraryFolder() {
    const QString chosen = qEnvironmentVariable("VISTREL_ENGINE_DIR");
    // A variable that is set but empty counts as unset.
    return chosen.isEmpty() ? programLibraryFolder() : chosen;
}

void* libraryEntryPoint(const QString& path, const char* entryPoint, QString* problem) {
    std::string reason;
    void* address = loadedEntryPoint(QFile::encodeName(path).toStdString(), entryPoint, &reason);
    if (!address && problem)
        *problem = QString::fromLocal8Bit(reason.c_str());
    return address;
}

void* engineEntryPoint(const QString& fileName, const char* entryPoint, QString* problem) {
    return libraryEntryPoint(QDir(engineLibraryFolder()).filePath(fileName), entryPoint, problem);
}

namespace EngineLibraryDetail {

Loaded load(const EngineModule& module) {
    QString problem;
    void* entryPoint =
        engineEntryPoint(QString::fromLatin1(module.fileName), module.entryPoint, &problem);
    if (entryPoint)
        return {entryPoint, {}};
    qCWarning(lcEngines) << "engine library not loaded:" << problem;
    // Both texts go in through one arg call: with chained calls, a "%2" inside the first would be
    // replaced by the second.
    return {nullptr, QCoreApplication::translate(module.messageContext, module.message)
                         .arg(QString::fromLatin1(module.packages), problem)};
}

} // namespace EngineLibraryDetail
