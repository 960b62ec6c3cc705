#include "shell/EntryPoint.h"

#include "app/AppInfo.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/GlobalKeyGrabber.h"
#include "platform/ProcessMemory.h"
#include "platform/TerminationSignals.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingController.h"
#include "shell/AppDelegate.h"
#include "shell/CommandLine.h"
#include "shell/EditorServices.h"
#include "shell/HandOver.h"
#include "shell/ProgramEnd.h"
#include "shell/SettingsWiring.h"
#include "shell/ShellServices.h"
#include "shell/SingleInstance.h"
#include "shell/StartRequest.h"
#include "shell/StartupChecks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int wrongCommandLine = 2;

// Gives lupdate the context of the texts below, which are shown outside any class.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EntryPoint)
};

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

bool hasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

std::optional<QString> problemOf(const QStringList& arguments) {
    const CommandLineRequest request = parseCommandLine(arguments);
    if (request.kind == CommandLineRequest::Kind::invalid)
        return request.problem;
    return std::nullopt;
}

void perform(AppDelegate& delegate, const QStringList& arguments) {
    if (const auto action = parseCommandLine(arguments).action)
        delegate.performHotKeyAction(*action);
}

// The exit status of a start whose command line went (or failed to go) to the running
// program; none when nobody runs and this start is to become the one.
std::optional<int> exitStatusOf(const StartRequest& request, const HandOver::Result& result) {
    switch (result.outcome) {
    case HandOver::Outcome::handedOver:
        return reportHandedOver(request, result);
    case HandOver::Outcome::noOwner:
        return std::nullopt;
    case HandOver::Outcome::failed:
        printLine(stderr, QStringLiteral("vistrel：%1").arg(result.reason));
        return EXIT_FAILURE;
    case HandOver::Outcome::interrupted:
        printLine(stderr, Texts::tr("vistrel：已中断。"));
        return EXIT_FAILURE;
    }
    return EXIT_FAILURE;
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
        status = exitStatusOf(request, sendToRunningVistrel(handOver, request));
    }
    // A bus connection stops dispatching once the application object it was made under is
    // gone, so this one ends with it; the running program makes its own.
    QDBusConnection::disconnectFromBus(connectionName);
    return status;
}

// Owns the bus name, or hands over to a program that took it meanwhile. When that one quits
// before answering, the name is claimed again.
std::optional<int> claimOrHandOver(SingleInstance& instance, TerminationSignals& termination,
                                   const StartRequest& request) {
    constexpr int maximumClaims = 5;
    for (int claim = 0; claim < maximumClaims; ++claim) {
        if (instance.claim() != SingleInstance::Claim::taken)
            return std::nullopt;
        HandOver handOver(QDBusConnection::sessionBus());
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &handOver,
                         &HandOver::interrupt);
        if (const auto status = exitStatusOf(request, sendToRunningVistrel(handOver, request)))
            return status;
    }
    printLine(stderr, Texts::tr("vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。"));
    return EXIT_FAILURE;
}

int runApplication(int& argc, char* argv[], const StartRequest& request) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(appDisplayName());
    QApplication::setQuitOnLastWindowClosed(false);

    // Before the bus name is ours: a stop request from then on must end the program through
    // the event loop, which releases the name and the key grabs.
    TerminationSignals termination;
    SingleInstance instance(QDBusConnection::sessionBus(), problemOf);
    if (const auto status = claimOrHandOver(instance, termination, request))
        return *status;
    // The name is given up once the loop has ended (below), never before: a quit that could
    // still be turned back would leave a running program without its name.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, &endProgram);

    installInterfaceLanguage(UserDefaults::shared());
    installEditorServices();
    SettingsWiring settingsWindow(instance);
    AppDelegate delegate(HotKeyStore::shared(), createGlobalKeyGrabber(), UserDefaults::shared(),
                         NotificationCenter::shared(), pendingControllers(settingsWindow.entry()));
    ShellServices services([]() -> RecordingEntries& { return RecordingController::shared(); });
    services.serve(instance.adaptor());
    QObject::connect(&instance, &SingleInstance::commandLineReceived, &delegate,
                     [&delegate](const QStringList& handed) { perform(delegate, handed); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&instance, &delegate] {
        instance.release();
        delegate.applicationWillTerminate();
        // A recording left running would be a file without its index: unplayable.
        RecordingController::shared().finishBeforeQuit();
    });
    // Launching has finished once the event loop runs; a command given to this first start
    // runs after that. The session warning comes after whatever the start itself shows, which
    // would otherwise replace it at once.
    QTimer::singleShot(0, &delegate, [&delegate, &services, request] {
        delegate.applicationDidFinishLaunching();
        warnAboutSession();
        offerLeftoverRecordings(); // before the start request can begin a new recording
        if (!services.performLocally(request))
            perform(delegate, request.arguments);
    });
    return QApplication::exec();
}

} // namespace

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
    // Only the start that becomes the running program makes large buffers; a command for a
    // running one never does.
    useHugePagesForLargeBuffers();
    return runApplication(argc, argv, start);
}
