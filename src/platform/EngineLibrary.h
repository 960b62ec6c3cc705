// The libraries of engine code that only some jobs need (text recognition, the privacy check,
// the recorder, image encoders), loaded by path on first use, so the program and every command
// handed to it start without them.
//
// An engine hands the program one table of functions through an exported entry point. The
// subsystem declares that entry point weak: it is present when the engine code is linked into
// the executable (tests, benchmarks), else it is looked up in the engine's library.
#pragma once

#include <QString>

// The program's library folder beside the folder of its executable: lib/vistrel under the
// install prefix, and the same place in the build tree.
[[nodiscard]] QString programLibraryFolder();

// The folder the engine libraries are looked for in: $VISTREL_ENGINE_DIR when set, else the
// program's library folder.
[[nodiscard]] QString engineLibraryFolder();

// The address of `entryPoint` in the library at `path`, loaded for the life of the process
// with every symbol it needs bound at once, so a missing one fails here and not in the middle
// of a job; null with the loader's reason in `problem` when the library or one it needs is
// missing or broken.
[[nodiscard]] void* libraryEntryPoint(const QString& path, const char* entryPoint,
                                      QString* problem);

// The address of `entryPoint` in the engine library `fileName` of that folder, loaded once for
// the life of the process; null with the loader's reason in `problem` when the library or one
// it needs is missing or broken. Safe from any thread.
[[nodiscard]] void* engineEntryPoint(const QString& fileName, const char* entryPoint,
                                     QString* problem);

// What the program knows of one engine library before it is loaded.
struct EngineModule {
    // In the engine library folder, e.g. "libvistrel-ocr-engine.so".
    const char* fileName;
    const char* entryPoint;
    // The distribution packages that bring the libraries the engine needs.
    const char* packages;
    // The job's failure when the library cannot be loaded, marked with QT_TRANSLATE_NOOP: %1
    // is replaced by the packages, %2 by the loader's reason.
    const char* messageContext;
    const char* message;
};

namespace EngineLibraryDetail {

struct Loaded {
    void* entryPoint = nullptr;
    QString error;
};

// The entry point of the module's library, or the job's failure in the user's words.
[[nodiscard]] Loaded load(const EngineModule& module);

} // namespace EngineLibraryDetail

// The table of functions of the engine: from `linkedIn` when the engine code is part of this
// executable, else from its library, loaded by the first call; later calls give the same
// answer. Null, with the failure in the user's words naming the packages to install in
// `error`, when the library cannot be loaded. Safe from any thread.
template <typename Table>
[[nodiscard]] const Table* engineTable(const EngineModule& module, const Table* (*linkedIn)(),
                                       QString* error) {
    using EntryPoint = const Table* (*)();
    struct Answer {
        const Table* table = nullptr;
        QString error;
    };
    // One answer per table type, and so per engine.
    static const Answer answer = [&]() -> Answer {
        if (linkedIn)
            return {linkedIn(), {}};
        const EngineLibraryDetail::Loaded loaded = EngineLibraryDetail::load(module);
        if (!loaded.entryPoint)
            return {nullptr, loaded.error};
        return {reinterpret_cast<EntryPoint>(loaded.entryPoint)(), {}};
    }();
    if (!answer.table && error)
        *error = answer.error;
    return answer.table;
}
