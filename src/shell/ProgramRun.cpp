#include "shell/ProgramRun.h"

#include "app/AppInfo.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "app/WarningAlert.h"
#include "platform/GlobalKeyGrabber.h"
#include "platform/TerminationSignals.h"
#include "recording/LeftoverRecordings.h"
#include "recording/RecordingController.h"
#include "shell/AppDelegate.h"
#include "shell/CommandLine.h"
#include "shell/EditorServices.h"
#include "shell/EntryPoint.h"
#include "shell/HandOver.h"
#include "shell/LogoKeyName.h"
#include "shell/MenuIcons.h"
#include "shell/ProgramEnd.h"
#include "shell/SettingsWiring.h"
#include "shell/ShellServices.h"
#include "shell/SingleInstance.h"
#include "shell/StartupChecks.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdlib>

namespace {

// The start's texts, in the context of the command line's own (EntryPoint.cpp).
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EntryPoint)
};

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
        if (const auto status =
                exitStatusOfHandOver(request, sendToRunningVistrel(handOver, request)))
            return status;
    }
    printLine(stderr, Texts::tr("vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。"));
    return EXIT_FAILURE;
}

} // namespace

int runProgram(int& argc, char* argv[], const StartRequest& request) {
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
    nameLogoKeySuper();
    useProgramIcon();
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
        // The last drag of a tool option is still waiting to be written.
        UserDefaults::shared().flush();
    });
    // Launching has finished once the event loop runs; a command given to this first start
    // runs after that. The session warning comes after whatever the start itself shows, which
    // would otherwise replace it at once.
    QTimer::singleShot(0, &delegate, [&delegate, &services, request] {
        delegate.applicationDidFinishLaunching();
        // Preferences back to their defaults are told above what the start shows.
        UserDefaults::shared().setResetReporter(
            [](const QString& message) { showWarningAlert(Texts::tr("设置已重置"), message); });
        warnAboutSession();
        offerLeftoverRecordings(); // before the start request can begin a new recording
        if (!services.performLocally(request))
            perform(delegate, request.arguments);
    });
    return QApplication::exec();
}
