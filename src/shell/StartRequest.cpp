#include "shell/StartRequest.h"

#include "ocr/services/HandedImageBytes.h"
#include "platform/SystemErrorText.h"
#include "shell/BusNames.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartRequest)
};

// Recognising a large image takes a while; the answer comes when it is done.
constexpr std::chrono::milliseconds recognitionTimeout{120'000};

} // namespace

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

HandOver::Result sendToRunningVistrel(HandOver& handOver, const StartRequest& request) {
    // The running program answers once the image is recognised, so a failure reaches the exit
    // status.
    if (request.image)
        return handOver.callRunningVistrel(Bus::recognizeImage, {*request.image},
                                           recognitionTimeout);
    if (request.intent) {
        const bool slow = *request.intent == Intent::ocrClipboard;
        return handOver.callRunningVistrel(Bus::runIntent, {intentName(*request.intent)},
                                           slow ? std::optional(recognitionTimeout) : std::nullopt);
    }
    return handOver.toRunningVistrel(request.arguments);
}

int reportIntentOutcome(const IntentOutcome& outcome) {
    if (!outcome.succeeded) {
        printLine(stderr, QStringLiteral("vistrel：%1").arg(outcome.dialog));
        return EXIT_FAILURE;
    }
    printLine(stdout, outcome.dialog);
    if (!outcome.value.isEmpty())
        printLine(stdout, outcome.value);
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

int reportHandedOver(const StartRequest& request, const HandOver::Result& result) {
    if (!request.intent || request.image)
        return EXIT_SUCCESS;
    return reportIntentOutcome(
        IntentOutcome::success(result.reply.value(0).toString(), result.reply.value(1).toString()));
}

std::variant<QByteArray, QString> readImageArgument(const QString& file) {
    QFile input;
    const bool standardInput = file == u"-";
    const bool opened = standardInput ? input.open(stdin, QIODevice::ReadOnly)
                                      : (input.setFileName(file), input.open(QIODevice::ReadOnly));
    if (!opened)
        return Texts::tr("无法读取 %1：%2").arg(file, fileErrorText(input.errorString()));
    // A pipe gives its bytes a chunk at a time: read until the end, and one byte more than
    // allowed tells a file that is too large from one that just fits.
    QByteArray bytes;
    while (bytes.size() <= maximumHandedImageBytes) {
        const QByteArray chunk = input.read(maximumHandedImageBytes + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
    }
    if (bytes.size() > maximumHandedImageBytes)
        return Texts::tr("图片过大（超过 %1 MB），无法识别。")
            .arg(maximumHandedImageBytes / (1024 * 1024));
    if (bytes.isEmpty())
        return noImageMessage();
    return bytes;
}
