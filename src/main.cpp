// The `vistrel` command, which links nothing of Qt: it answers --version and hands the hot-key
// commands to the running program itself, and loads the full command line only for the rest.
#include "AppInfo.generated.h"
#include "platform/ProgramLibraries.h"
#include "platform/StopSignals.h"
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

std::optional<int> quickAnswer(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::printf("%s %s\n", appinfo::displayName, appinfo::version);
        return EXIT_SUCCESS;
    }
    const StopSignals stop;
    return handOverQuickly(runningProgramTarget(), arguments, stop.descriptor());
}

int runFullCommandLine(int argc, char* argv[]) {
    std::string problem;
    const auto entryPoint = reinterpret_cast<CommandLineEntryPoint>(
        loadedEntryPoint(programLibraryFolderPath() + "/" + commandLineLibraryFileName,
                         commandLineEntryPointName, &problem));
    if (!entryPoint) {
        const std::string_view message = launcher_text::libraryMissing;
        const std::size_t reason = message.find("%1");
        std::fprintf(stderr, "%.*s%s%s\n", int(reason), message.data(), problem.c_str(),
                     message.data() + reason + 2);
        return EXIT_FAILURE;
    }
    return entryPoint(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto status = quickAnswer(argc, argv))
        return *status;
    return runFullCommandLine(argc, argv);
}
