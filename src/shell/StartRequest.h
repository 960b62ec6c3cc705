// What one start of the program asks for, beyond starting: a hot-key command, an intent that
// answers with what it did, or an image whose text to show. Sent to the running program when
// there is one, else done by this start once it has launched.
#pragma once

#include "shell/HandOver.h"
#include "shell/Intent.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <variant>

struct StartRequest {
    QStringList arguments;
    std::optional<Intent> intent;
    // The encoded image of "ocr FILE|-", read by this process.
    std::optional<QByteArray> image;
};

// Hands the request over: the command line, the intent (waiting for its answer) or the image.
[[nodiscard]] HandOver::Result sendToRunningVistrel(HandOver& handOver,
                                                    const StartRequest& request);

// One line of the command's answer or complaint, in the terminal's encoding.
void printLine(std::FILE* stream, const QString& text);

// Prints an intent's dialog and value on standard output, or its failure on standard error;
// the exit status that goes with it.
[[nodiscard]] int reportIntentOutcome(const IntentOutcome& outcome);
// The same for the answer of a running program that took the request.
[[nodiscard]] int reportHandedOver(const StartRequest& request, const HandOver::Result& result);

// The bytes of the image file, or of standard input for "-", at most the size a handed-over
// image may have; or why they cannot be read, in the user's words.
[[nodiscard]] std::variant<QByteArray, QString> readImageArgument(const QString& file);
