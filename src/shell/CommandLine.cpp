/*
 * Sorts the words after the program's name into one CommandLineRequest and builds the usage text
 * from the same command tables. A word is looked up both among the hot-key commands here and among
 * the intent names, and may be found in both. Parsing runs nothing and opens no file: a wrong line
 * comes back as Kind::invalid with a translated problem for the caller to show.
 */
#include "shell/CommandLine.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The captures and the clipboard image are listed once, among the hot-key commands.
bool intentCommandIsAction(Intent intent) {
    // Compares by name, since the two tables share no other key; the usage text uses this to avoid
    // listing a command twice.
    return std::any_of(commandLineCommands().cbegin(), commandLineCommands().cend(),
                       [name = intentName(intent)](const CommandLineCommand& command) {
                           return command.name == name;
                       });
}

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
    const auto request = [](Kind kind, QString problem = {}) {
        CommandLineRequest made;
        made.kind = kind;
        made.problem = std::move(problem);
        return made;
    };
    if (arguments.isEmpty())
        return request(Kind::start);
    const QString& word = arguments.first();
    // Handled before the general check for extra words, which would reject its file argument.
    // "ocr" alone, "ocr a.png b.png" and an empty file name are all invalid; "-" is stored in file
    // unchanged.
    if (word == u"ocr") {
        if (arguments.size() != 2 || arguments.at(1).isEmpty())
            return request(Kind::invalid, Texts::tr("ocr 需要一个图片文件，或用 - 表示标准输入。"));
        CommandLineRequest recognize = request(Kind::recognizeFile);
        recognize.file = arguments.at(1);
        return recognize;
    }
    // From here on a single word is left. "capture-area now please" ends here, and the problem
    // quotes "now please"; "--version now" is refused the same way.
    if (arguments.size() > 1)
        return request(Kind::invalid, Texts::tr("多余的参数：%1").arg(arguments.mid(1).join(u' ')));
    if (word == u"--version")
        return request(Kind::version);
    if (word == u"--help" || word == u"-h")
        return request(Kind::help);
    const QList<CommandLineCommand>& commands = commandLineCommands();
    const auto command = std::find_if(commands.cbegin(), commands.cend(),
                                      [&](const CommandLineCommand& c) { return c.name == word; });
    const std::optional<Intent> intent = intentNamed(word);
    if (command == commands.cend() && !intent)
        return request(Kind::invalid, Texts::tr("未知的命令：%1").arg(word));
    // A word found in both tables becomes Kind::action and still carries its intent; one found
    // only among the intents becomes Kind::intent and leaves action empty.
    CommandLineRequest known = request(command != commands.cend() ? Kind::action : Kind::intent);
    if (command != commands.cend())
        known.action = command->action;
    known.intent = intent;
    return known;
}

QString commandLineUsage() {
    QString usage = Texts::tr("用法：vistrel [命令]\n"
                              "不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。\n"
                              "\n"
                              "命令：\n");
    const QString row = QStringLiteral("  %1  %2\n");
    // Wide enough for the longest hot-key command, "capture-delayed-fullscreen" with 26
    // characters. With the two spaces on either side in the row pattern, titles start after 32
    // characters; a name longer than 28 is not cut but pushes its title to the right.
    constexpr int nameWidth = 28;
    // Name and title go into one arg() call, so a "%1" inside either text would be left as it is.
    for (const CommandLineCommand& command : commandLineCommands())
        usage += row.arg(command.name.leftJustified(nameWidth), title(command.action));
    for (const auto& [name, intent] : intentCommands()) {
        if (!intentCommandIsAction(intent))
            usage += row.arg(name.leftJustified(nameWidth), intentTitle(intent));
    }
    usage += row.arg(QStringLiteral("ocr FILE|-").leftJustified(nameWidth),
                     Texts::tr("识别图片文件（- 为标准输入）中的文字"));
    usage += row.arg(QStringLiteral("--version").leftJustified(nameWidth), Texts::tr("显示版本"));
    usage += row.arg(QStringLiteral("--help").leftJustified(nameWidth), Texts::tr("显示此帮助"));
    return usage;
}
