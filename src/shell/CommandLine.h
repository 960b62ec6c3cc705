// The program's command line: "vistrel" starts it, "vistrel <command>" asks the running program
// (or a fresh one) to do what the hot key of that action does.
#pragma once

#include "app/HotKeyAction.h"
#include "shell/Intent.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CommandLineRequest {
    enum class Kind {
        start,         // no arguments
        version,       // --version
        help,          // --help, -h
        action,        // one of the commands
        intent,        // one of the commands that answer with what they did
        recognizeFile, // "ocr FILE" or "ocr -" (standard input): file says which
        invalid,       // anything else: problem says what
    };

    Kind kind = Kind::start;
    std::optional<HotKeyAction> action;
    QString problem;
    // The intent of every command that answers with what it did; the three captures are also
    // hot-key actions.
    std::optional<Intent> intent;
    QString file;
};

struct CommandLineCommand {
    QString name;
    HotKeyAction action;
};

// Every command, in the order the usage text lists them.
[[nodiscard]] const QList<CommandLineCommand>& commandLineCommands();

// The arguments without the program's own name.
[[nodiscard]] CommandLineRequest parseCommandLine(const QStringList& arguments);

// How to call the program, in the user's words.
[[nodiscard]] QString commandLineUsage();
