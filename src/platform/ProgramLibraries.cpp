#include "platform/ProgramLibraries.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>

std::string programLibraryFolderPath() {
    // The executable itself, not the link or script that started it.
    const std::unique_ptr<char, decltype(&std::free)> program(::realpath("/proc/self/exe", nullptr),
                                                              &std::free);
    std::string folder = program ? program.get() : "";
    folder.erase(folder.find_last_of('/') + 1);
    return folder + VISTREL_ENGINE_FOLDER_FROM_PROGRAM;
}

void* loadedEntryPoint(const std::string& path, const char* entryPoint, std::string* problem) {
    // Never closed: a library's code and threads may outlive any one job. Local, so its own
    // symbols never stand in for those of the program or another engine.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (problem)
            *problem = ::dlerror();
        return nullptr;
    }
    void* address = ::dlsym(library, entryPoint);
    if (!address && problem)
        *problem = path + ": " + entryPoint;
    return address;
}
