// The `vistrel` command, which links nothing of Qt: it answers --version and hands the hot-key
// commands to the running program itself, and loads the full command line only for the rest.
#include "AppInfo.generated.h"
#include "platform/ProgramLibraries.h"
#include "platform/StopSignals.h"
#include "recording/RecorderProcessLibrary.h"
#include "shell/CommandLineLibrary.h"
#include "shell/LauncherTexts.h"
#include "shell/QuickHandOver.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An empty result means nothing was settled here and main goes on to the full command line; a
// status, even a failing one, ends the program.
std::optional<int> quickAnswer(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::printf("%s %s\n", appinfo::displayName, appinfo::version);
        return EXIT_SUCCESS;
    }
    const StopSignals stop;
    return handOverQuickly(runningProgramTarget(), arguments, stop.descriptor());
}

// The cast checks nothing: EntryPoint must be the type the library really exports under that name.
// On failure the reason goes to stderr and the result is null.
template <typename EntryPoint>
EntryPoint programLibraryEntryPoint(const char* fileName, const char* entryPointName) {
    std::string problem;
    const auto entryPoint = reinterpret_cast<EntryPoint>(
        loadedEntryPoint(programLibraryFolderPath() + "/" + fileName, entryPointName, &problem));
    if (!entryPoint) {
        const std::string_view message = LauncherText::libraryMissing;
        // The text is cut at its %1 and the reason printed between the halves, the 2 skipping the
        // placeholder. It must hold a %1 and be null-terminated, as its tail goes through a plain
        // %s.
        const std::size_t reason = message.find("%1");
        std::fprintf(stderr, "%.*s%s%s\n", int(reason), message.data(), problem.c_str(),
                     message.data() + reason + 2);
    }
    return entryPoint;
}

int runFullCommandLine(int argc, char* argv[]) {
    const auto entryPoint = programLibraryEntryPoint<CommandLineEntryPoint>(
        commandLineLibraryFileName, commandLineEntryPointName);
    return entryPoint ? entryPoint(argc, argv) : EXIT_FAILURE;
}

// A recording the running program started: only the recorder's library is loaded.
int runRecorder(int argc, char* argv[]) {
    const auto entryPoint = programLibraryEntryPoint<RecorderEntryPoint>(recorderLibraryFileName,
                                                                         recorderEntryPointName);
    // Drops the program name, so the recorder gets its own argument as argv[0]: an argc of 3
    // arrives as 2.
    return entryPoint ? entryPoint(argc - 1, argv + 1) : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[]) {
    // Tested first, since quickAnswer would otherwise offer the recorder's arguments to the
    // running program.
    if (argc >= 2 && std::string_view(argv[1]) == recorderProcessArgument)
        return runRecorder(argc, argv);
    if (const auto status = quickAnswer(argc, argv))
        return *status;
    return runFullCommandLine(argc, argv);
}
