#include "shell/EntryPoint.h"

#include "app/AppInfo.h"
#include "platform/EngineLibrary.h"
#include "platform/TerminationSignals.h"
#include "shell/CommandLine.h"
#include "shell/LauncherTexts.h"
#include "shell/ProgramLibrary.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int wrongCommandLine = 2;

// Gives lupdate the context of the texts below, which are shown outside any class.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EntryPoint)
};

bool hasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Before anything of the GUI exists: a command for a running Vistrel goes to it from here,
// so it works from a terminal without a display and never opens an X connection.
std::optional<int> handOverBeforeStart(int& argc, char* argv[], const StartRequest& request) {
    const QString connectionName = QStringLiteral("vistrel-handover");
    QCoreApplication core(argc, argv);
    std::optional<int> status;
    {
        TerminationSignals termination;
        HandOver handOver(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName));
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &handOver,
                         &HandOver::interrupt);
        status = exitStatusOfHandOver(request, sendToRunningVistrel(handOver, request));
    }
    // A bus connection stops dispatching once the application object it was made under is
    // gone, so this one ends with it; the running program makes its own.
    QDBusConnection::disconnectFromBus(connectionName);
    return status;
}

// The program's library is loaded only now, by this start that is to become the running
// program.
int startProgram(int& argc, char* argv[], const StartRequest& request) {
    QString problem;
    const QString library =
        QDir(programLibraryFolder()).filePath(QString::fromLatin1(programLibraryFileName));
    const auto entryPoint = reinterpret_cast<ProgramEntryPoint>(
        libraryEntryPoint(library, programEntryPointName, &problem));
    if (!entryPoint) {
        printLine(stderr, Texts::tr(LauncherText::libraryMissing).arg(problem));
        return EXIT_FAILURE;
    }
    return entryPoint(&argc, argv, &request);
}

} // namespace

std::optional<int> exitStatusOfHandOver(const StartRequest& request,
                                        const HandOver::Result& result) {
    switch (result.outcome) {
    case HandOver::Outcome::handedOver:
        return reportHandedOver(request, result);
    case HandOver::Outcome::noOwner:
        return std::nullopt;
    case HandOver::Outcome::failed:
        printLine(stderr, QStringLiteral("vistrel：%1").arg(result.reason));
        return EXIT_FAILURE;
    case HandOver::Outcome::interrupted:
        printLine(stderr, Texts::tr(LauncherText::interrupted));
        return EXIT_FAILURE;
    }
    return EXIT_FAILURE;
}

int runVistrel(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = parseCommandLine(arguments);
    switch (request.kind) {
    case CommandLineRequest::Kind::version:
        printLine(
            stdout,
            QStringLiteral("%1 %2").arg(
                appDisplayName(),
                infoPlistString(QStringLiteral("CFBundleShortVersionString")).value_or(QString())));
        return EXIT_SUCCESS;
    case CommandLineRequest::Kind::help:
        std::fputs(commandLineUsage().toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    case CommandLineRequest::Kind::invalid:
        printLine(stderr, QStringLiteral("vistrel：%1").arg(request.problem));
        std::fputs(commandLineUsage().toLocal8Bit().constData(), stderr);
        return wrongCommandLine;
    case CommandLineRequest::Kind::start:
    case CommandLineRequest::Kind::action:
    case CommandLineRequest::Kind::intent:
    case CommandLineRequest::Kind::recognizeFile:
        break;
    }
    StartRequest start{arguments, request.intent, std::nullopt};
    if (request.kind == CommandLineRequest::Kind::recognizeFile) {
        auto read = readImageArgument(request.file);
        if (const QString* problem = std::get_if<QString>(&read)) {
            printLine(stderr, QStringLiteral("vistrel：%1").arg(*problem));
            return EXIT_FAILURE;
        }
        start.image = std::get<QByteArray>(std::move(read));
    }
    if (const auto status = handOverBeforeStart(argc, argv, start))
        return *status;
    // Nobody runs: this start is the one, and that needs a display.
    if (!hasDisplay()) {
        printLine(stderr,
                  Texts::tr("vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。"));
        return EXIT_FAILURE;
    }
    return startProgram(argc, argv, start);
}
