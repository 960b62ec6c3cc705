#include "shell/CommandLine.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

const QList<CommandLineCommand>& commandLineCommands() {
    static const QList<CommandLineCommand> commands{
        {QStringLiteral("capture-area"), HotKeyAction::areaCapture},
        {QStringLiteral("capture-window"), HotKeyAction::windowCapture},
        {QStringLiteral("capture-fullscreen"), HotKeyAction::fullScreenCapture},
        {QStringLiteral("capture-delayed-window"), HotKeyAction::delayedWindowCapture},
        {QStringLiteral("capture-delayed-fullscreen"), HotKeyAction::delayedFullScreenCapture},
        {QStringLiteral("record-screen"), HotKeyAction::screenRecording},
        {QStringLiteral("record-region"), HotKeyAction::regionRecording},
        {QStringLiteral("record-audio"), HotKeyAction::audioRecording},
        {QStringLiteral("annotate-clipboard"), HotKeyAction::clipboardCapture},
        {QStringLiteral("settings"), HotKeyAction::openSettings},
    };
    return commands;
}

CommandLineRequest parseCommandLine(const QStringList& arguments) {
    using Kind = CommandLineRequest::Kind;
    if (arguments.isEmpty())
        return {Kind::start, std::nullopt, {}};
    if (arguments.size() > 1)
        return {Kind::invalid, std::nullopt,
                Texts::tr("多余的参数：%1").arg(arguments.mid(1).join(u' '))};
    const QString& word = arguments.first();
    if (word == u"--version")
        return {Kind::version, std::nullopt, {}};
    if (word == u"--help" || word == u"-h")
        return {Kind::help, std::nullopt, {}};
    const QList<CommandLineCommand>& commands = commandLineCommands();
    const auto command = std::find_if(commands.cbegin(), commands.cend(),
                                      [&](const CommandLineCommand& c) { return c.name == word; });
    if (command == commands.cend())
        return {Kind::invalid, std::nullopt, Texts::tr("未知的命令：%1").arg(word)};
    return {Kind::action, command->action, {}};
}

QString commandLineUsage() {
    QString usage = Texts::tr("用法：vistrel [命令]\n"
                              "不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。\n"
                              "\n"
                              "命令：\n");
    const QString row = QStringLiteral("  %1  %2\n");
    constexpr int nameWidth = 28;
    for (const CommandLineCommand& command : commandLineCommands())
        usage += row.arg(command.name.leftJustified(nameWidth), title(command.action));
    usage += row.arg(QStringLiteral("--version").leftJustified(nameWidth), Texts::tr("显示版本"));
    usage += row.arg(QStringLiteral("--help").leftJustified(nameWidth), Texts::tr("显示此帮助"));
    return usage;
}
