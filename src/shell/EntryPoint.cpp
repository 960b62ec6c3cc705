#include "shell/EntryPoint.h"

#include "app/AppInfo.h"
#include "app/HotKeyStore.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "shell/AppDelegate.h"
#include "shell/CommandLine.h"
#include "shell/SingleInstance.h"
#include "platform/GlobalKeyGrabber.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int wrongCommandLine = 2;

QString tr(const char* text) {
    return QCoreApplication::translate("EntryPoint", text);
}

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
        break;
    }
    if (!hasDisplay()) {
        printLine(stderr, tr("vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。"));
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(appDisplayName());
    QApplication::setQuitOnLastWindowClosed(false);

    // Before the bus name is ours: a stop request from then on must end the program through
    // the event loop, which releases the name and the key grabs.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app,
                     &QCoreApplication::quit);

    SingleInstance instance(QDBusConnection::sessionBus(), problemOf);
    if (instance.claim() == SingleInstance::Claim::taken) {
        if (const auto reason = instance.handOver(arguments)) {
            printLine(stderr, QStringLiteral("vistrel：%1").arg(*reason));
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }

    AppDelegate delegate(HotKeyStore::shared(), createGlobalKeyGrabber(), UserDefaults::shared(),
                         NotificationCenter::shared(), pendingControllers());
    QObject::connect(&instance, &SingleInstance::commandLineReceived, &delegate,
                     [&delegate](const QStringList& handed) { perform(delegate, handed); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate,
                     [&delegate] { delegate.applicationWillTerminate(); });
    // Launching has finished once the event loop runs; a command given to this first start
    // runs after that.
    QTimer::singleShot(0, &delegate, [&delegate, arguments] {
        delegate.applicationDidFinishLaunching();
        perform(delegate, arguments);
    });
    return QApplication::exec();
}
