/*
 * Checks that the command line parser, its usage text and the table of the quick hand-over agree
 * with each other. The first test feeds the parser single argument lists and compares the request
 * it returns. The other two walk the program's own command tables and send each name back through
 * the parser, so a command added to one table but forgotten in another fails here without a new
 * row.
 */
#include "shell/CommandLine.h"
#include "shell/QuickHandOver.h"

#include <QSet>
#include <QTest>

using Kind = CommandLineRequest::Kind;

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parses_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::optional<HotKeyAction>>("action");
        // A text the problem message must contain; empty means that there must be no problem at
        // all.
        QTest::addColumn<QString>("problemMentions");
        const std::optional<HotKeyAction> none;
        QTest::newRow("nothing: start") << QStringList{} << Kind::start << none << "";
        QTest::newRow("version") << QStringList{"--version"} << Kind::version << none << "";
        QTest::newRow("help") << QStringList{"--help"} << Kind::help << none << "";
        QTest::newRow("short help") << QStringList{"-h"} << Kind::help << none << "";
        QTest::newRow("area") << QStringList{"capture-area"} << Kind::action
                              << std::optional(HotKeyAction::areaCapture) << "";
        QTest::newRow("window") << QStringList{"capture-window"} << Kind::action
                                << std::optional(HotKeyAction::windowCapture) << "";
        QTest::newRow("settings") << QStringList{"settings"} << Kind::action
                                  << std::optional(HotKeyAction::openSettings) << "";
        QTest::newRow("unknown") << QStringList{"capture-everything"} << Kind::invalid << none
                                 << "capture-everything";
        // Names are matched exactly, with no folding of case, and the message repeats the word as
        // it was typed.
        QTest::newRow("case matters")
            << QStringList{"Capture-Area"} << Kind::invalid << none << "Capture-Area";
        QTest::newRow("unknown option")
            << QStringList{"--verbose"} << Kind::invalid << none << "--verbose";
        // The message lists only the surplus words, joined by spaces, and the request carries no
        // action although the first word alone would be valid.
        QTest::newRow("extra words") << QStringList{"capture-area", "now", "please"}
                                     << Kind::invalid << none << "now please";
        QTest::newRow("version with more")
            << QStringList{"--version", "x"} << Kind::invalid << none << "x";
    }
    void parses() {
        QFETCH(QStringList, arguments);
        QFETCH(Kind, kind);
        QFETCH(std::optional<HotKeyAction>, action);
        QFETCH(QString, problemMentions);
        const CommandLineRequest request = parseCommandLine(arguments);
        QCOMPARE(request.kind, kind);
        QCOMPARE(request.action, action);
        // Needed beside the next check, because every string contains the empty one: a message on
        // a valid command would otherwise go unnoticed.
        QCOMPARE(request.problem.isEmpty(), problemMentions.isEmpty());
        QVERIFY2(request.problem.contains(problemMentions), qPrintable(request.problem));
    }

    void everyGlobalActionHasOneCommandInTheUsage() {
        QSet<HotKeyAction> reached;
        const QString usage = commandLineUsage();
        for (const CommandLineCommand& command : commandLineCommands()) {
            QVERIFY2(isGlobal(command.action), qPrintable(command.name));
            // Two names for one action would fail here, which keeps the relation one to one.
            QVERIFY2(!reached.contains(command.action), qPrintable(command.name));
            reached.insert(command.action);
            QCOMPARE(parseCommandLine({command.name}).action, command.action);
            // The space after the name keeps a command from being found merely as the beginning of
            // a longer one: "capture-a " is not in "capture-area ".
            QVERIFY(usage.contains(command.name + u' '));
            QVERIFY(usage.contains(title(command.action)));
        }
        // The loop above cannot notice a global action that has no command; this one goes through
        // all actions and does.
        for (const HotKeyAction action : allCases<HotKeyAction>())
            QCOMPARE(reached.contains(action), isGlobal(action));
    }

    // The command's quick way sends each hot-key command as the full command line does, and
    // leaves out only the recognition, whose answer takes its time.
    void theQuickWayCallsAsTheFullCommandLine() {
        QStringList quick;
        for (const QuickCommand& command : quickCommands) {
            const QString word = QString::fromLatin1(command.word);
            const CommandLineRequest request = parseCommandLine({word});
            QVERIFY2(request.kind == CommandLineRequest::Kind::action ||
                         request.kind == CommandLineRequest::Kind::intent,
                     qPrintable(word));
            // The quick table has to name the same kind of call as the parser finds, or the two
            // ways would send different requests for one word.
            QCOMPARE(command.call == QuickCommand::Call::intent, request.intent.has_value());
            quick.append(word);
        }
        QStringList full;
        for (const CommandLineCommand& command : commandLineCommands())
            full.append(command.name);
        for (const auto& [name, intent] : intentCommands()) {
            // A name that is both a hot-key command and an intent counts once, as the quick table
            // is expected to hold it once.
            if (!full.contains(name) && intent != Intent::ocrClipboard)
                full.append(name);
        }
        // Sorted because the order of the tables does not matter; as lists they still keep
        // duplicates, so a word entered twice in the quick table fails the comparison.
        quick.sort();
        full.sort();
        QCOMPARE(quick, full);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
