#include "ocr/translation/ApertiumTranslator.h"

#include "ocr/translation/TranslateInSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

OfflineTranslationError interruptedError() {
    return {OfflineTranslationError::interrupted,
            QCoreApplication::translate("OfflineTranslation", "离线翻译中断，请重试。")};
}

} // namespace

ApertiumTranslator::ApertiumTranslator(ApertiumPairs pairs, Options options, QObject* parent)
    : QObject(parent)
    , pairs_(std::move(pairs))
    , options_(std::move(options)) {}

TranslationResult<QString, OfflineTranslationError>
ApertiumTranslator::modeFor(const TranslationLanguage& source,
                            const TranslationLanguage& target) const {
    const ApertiumPairs::Status status = pairs_.status(source, target);
    switch (status.availability) {
    case ApertiumPairs::Availability::installed:
        return status.mode;
    case ApertiumPairs::Availability::supported:
        return OfflineTranslationError{
            OfflineTranslationError::notInstalled,
            QCoreApplication::translate("OfflineTranslation",
                                        "尚未安装这对语言的离线翻译包。请安装 %1 后重试。")
                .arg(status.package)};
    case ApertiumPairs::Availability::unsupported:
        break;
    }
    return OfflineTranslationError{
        OfflineTranslationError::unsupportedLanguagePair,
        QCoreApplication::translate("OfflineTranslation", "离线翻译不支持这对语言。")};
}

void ApertiumTranslator::run(const QString& mode, const QString& text, Callback<QString> done,
                             const TranslationCancellation& cancellation) {
    if (cancellation.isCancelled())
        return;
    auto* process = new QProcess(this);
    auto* timer = new QTimer(process);
    auto failed = std::make_shared<bool>(false);
    const qint64 cap = options_.maxOutputBytes;
    auto output = std::make_shared<QByteArray>();

    // -u: unknown words come out as they are, without Apertium's "*" marks.
    // -d: the folder above the modes folder, so only the pairs we listed are run.
    const QString dataDirectory = QFileInfo(pairs_.modesDirectory()).absolutePath();
    process->setProgram(options_.program);
    process->setArguments({QStringLiteral("-u"), QStringLiteral("-f"), QStringLiteral("txt"),
                           QStringLiteral("-d"), dataDirectory, mode});
    process->setStandardErrorFile(QProcess::nullDevice());

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, [process, failed] {
        *failed = true;
        process->kill();
    });
    connect(process, &QProcess::readyReadStandardOutput, process, [process, output, failed, cap] {
        output->append(process->readAllStandardOutput());
        if (output->size() > cap && !*failed) {
            *failed = true;
            process->kill();
        }
    });
    auto cancelled = std::make_shared<bool>(false);
    cancellation.setStop([process = QPointer(process), cancelled] {
        *cancelled = true;
        if (process)
            process->kill();
    });
    auto finish = [process, output, failed, cancelled, done = std::move(done)](bool started) {
        process->deleteLater();
        if (*cancelled)
            return;
        if (started)
            output->append(process->readAllStandardOutput());
        if (!started || *failed || process->exitStatus() != QProcess::NormalExit ||
            process->exitCode() != 0) {
            done(interruptedError());
            return;
        }
        done(QString::fromUtf8(*output));
    };
    connect(process, &QProcess::finished, process, [finish] { finish(true); });
    connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        // A process that never started sends no finished signal.
        if (error == QProcess::FailedToStart)
            finish(false);
    });

    timer->start(options_.timeoutMs);
    process->start();
    if (process->isOpen()) {
        process->write(text.toUtf8());
        process->closeWriteChannel();
    }
}

void ApertiumTranslator::translateText(const QString& text, const TranslationLanguage& source,
                                       const TranslationLanguage& target, Callback<QString> done,
                                       const TranslationCancellation& cancellation) {
    const auto mode = modeFor(source, target);
    if (!mode.ok()) {
        QTimer::singleShot(0, this,
                           [done = std::move(done), error = mode.error()] { done(error); });
        return;
    }
    run(
        mode.value(), text,
        [done =
             std::move(done)](const TranslationResult<QString, OfflineTranslationError>& result) {
            if (result.ok())
                done(result.value().trimmed());
            else
                done(result);
        },
        cancellation);
}

void ApertiumTranslator::translateLines(const QStringList& lines, const TranslationLanguage& source,
                                        const TranslationLanguage& target,
                                        Callback<QStringList> done,
                                        const TranslationCancellation& cancellation) {
    const auto mode = modeFor(source, target);
    if (!mode.ok()) {
        QTimer::singleShot(0, this,
                           [done = std::move(done), error = mode.error()] { done(error); });
        return;
    }
    if (lines.isEmpty()) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done(QStringList()); });
        return;
    }
    // A line holding a line break of its own would shift every later line; those go singly.
    const bool joinable = std::none_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.contains(u'\n') || line.contains(u'\r');
    });
    if (!joinable) {
        translateEachLine(lines, mode.value(), std::move(done), cancellation);
        return;
    }
    // Apertium's text format reads a single line break as a space inside a sentence and moves
    // words across it; a blank line ends the sentence. So every line goes as a paragraph of its
    // own, and blank lines, which would merge two separators, are kept aside.
    QStringList worded;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            worded.append(line);
    }
    if (worded.isEmpty()) {
        QTimer::singleShot(0, this, [lines, done = std::move(done)] { done(lines); });
        return;
    }
    run(
        mode.value(), worded.join(QStringLiteral("\n\n")) + u'\n',
        [this, lines, worded, modeName = mode.value(), done = std::move(done),
         cancellation](const TranslationResult<QString, OfflineTranslationError>& result) {
            if (!result.ok()) {
                done(result.error());
                return;
            }
            static const QRegularExpression paragraphBreak(QStringLiteral("\\n[ \\t]*\\n"));
            const QStringList translated = result.value().trimmed().split(paragraphBreak);
            if (translated.size() != worded.size()) {
                translateEachLine(lines, modeName, done, cancellation);
                return;
            }
            QStringList placed;
            placed.reserve(lines.size());
            qsizetype next = 0;
            for (const QString& line : lines)
                placed.append(line.trimmed().isEmpty() ? line : translated[next++].trimmed());
            done(placed);
        },
        cancellation);
}

void ApertiumTranslator::translateEachLine(const QStringList& lines, const QString& mode,
                                           Callback<QStringList> done,
                                           const TranslationCancellation& cancellation) {
    translateInSequence<OfflineTranslationError>(
        lines,
        [this, mode, cancellation](const QString& line, auto lineDone) {
            QString single = line;
            single.replace(u'\r', u' ').replace(u'\n', u' ');
            run(
                mode, single,
                [lineDone](const TranslationResult<QString, OfflineTranslationError>& result) {
                    if (result.ok())
                        lineDone(result.value().trimmed());
                    else
                        lineDone(result);
                },
                cancellation);
        },
        std::move(done));
}
