/*
 * Translates by running one Apertium process per request, with the text on standard input and the
 * translation on standard output. Both public calls first ask modeFor() for a mode and answer its
 * error through a zero timer. translateLines() then sends the lines as paragraphs of a single run
 * and splits the answer again; where that cannot work, translateEachLine() gives each line a run
 * of its own. The handlers set up in run() share their buffers and flags through shared pointers,
 * and finish() alone calls back from there.
 */
#include "ocr/translation/ApertiumTranslator.h"

#include "ocr/translation/LanguageNames.h"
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

// Enough of a stage's complaint to name the stage and its reason.
constexpr qsizetype kMostErrorBytes = 4096;

// Serves a timeout, an output over the cap and a process that crashed by itself; the user sees the
// same message for all three.
OfflineTranslationError interruptedError() {
    return {OfflineTranslationError::interrupted,
            QCoreApplication::translate("OfflineTranslation", "离线翻译中断，请重试。")};
}

// The last line a stage wrote to its error output: the pipeline's stages write their own
// program's name and reason there ("lt-proc: …") before they stop.
QString lastComplaint(const QByteArray& errors) {
    const QStringList lines = QString::fromUtf8(errors).split(u'\n', Qt::SkipEmptyParts);
    // Read from the end, because the last line tells the reason. SkipEmptyParts drops only lines
    // without characters, so lines of spaces are passed over here: "lt-proc: x\n \n" gives
    // "lt-proc: x".
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return {};
}

OfflineTranslationError stageFailed(const QString& mode, const QString& complaint, int exitCode) {
    const QString reason =
        complaint.isEmpty()
            ? QCoreApplication::translate("OfflineTranslation", "退出码 %1").arg(exitCode)
            : complaint;
    // Both values go in with one arg() call, so a "%2" inside the mode's name would stay plain
    // text and not be replaced by the reason.
    return {OfflineTranslationError::failed,
            QCoreApplication::translate("OfflineTranslation",
                                        "离线翻译失败：Apertium 的 %1 翻译出错（%2）。"
                                        "请重新安装这对语言的 Apertium 语言包后重试。")
                .arg(mode, reason)};
}

OfflineTranslationError programMissing(const QString& program) {
    return {OfflineTranslationError::failed,
            QCoreApplication::translate("OfflineTranslation",
                                        "找不到离线翻译程序 %1。请安装 apertium 软件包，或在 "
                                        "设置 › 翻译 中选用在线翻译引擎。")
                .arg(program)};
}

// The stages read and write UTF-8 under any locale that exists; the user's own may not be
// generated on the system, and a stage that cannot make it stops at once while the pipeline
// still ends well, with no text.
QProcessEnvironment apertiumEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // gettext looks at LANGUAGE before LC_ALL when it picks the language of messages, so setting
    // the two values below would not be enough.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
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
        // status() reports supported only when it has a package name, so the message has one to
        // show.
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
        QCoreApplication::translate("OfflineTranslation",
                                    "离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 "
                                    "中选用在线翻译引擎。")
            .arg(languageDisplayName(source.locale), languageDisplayName(target.locale))};
}

void ApertiumTranslator::run(const QString& mode, const QString& text, Callback<QString> done,
                             const TranslationCancellation& cancellation) {
    // Cancelled before the start: no process is made and done is not called, as with a later
    // cancel.
    if (cancellation.isCancelled())
        return;
    // The translator owns the process and the process owns the timer, so deleting either owner
    // takes the rest along and a timer cannot fire for a process that is gone.
    auto* process = new QProcess(this);
    auto* timer = new QTimer(process);
    // Set before a kill by the timer or the output limit. The kill only brings on the end of the
    // process, and finish() reads the flag once that end is reported.
    auto failed = std::make_shared<bool>(false);
    const qint64 cap = options_.maxOutputBytes;
    auto output = std::make_shared<QByteArray>();
    auto errors = std::make_shared<QByteArray>();

    // -u: unknown words come out as they are, without Apertium's "*" marks.
    // -d: the folder above the modes folder, so only the pairs we listed are run.
    const QString dataDirectory = QFileInfo(pairs_.modesDirectory()).absolutePath();
    // With the default modes folder the data directory is "/usr/share/apertium". absolutePath()
    // cuts the last path part, so the modes folder has to be given without a trailing slash.
    process->setProgram(options_.program);
    process->setArguments({QStringLiteral("-u"), QStringLiteral("-f"), QStringLiteral("txt"),
                           QStringLiteral("-d"), dataDirectory, mode});
    process->setProcessEnvironment(apertiumEnvironment());

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, [process, failed] {
        *failed = true;
        // No answer is given here: finished follows the kill and finish() reports the
        // interruption, which keeps it to one callback.
        process->kill();
    });
    connect(process, &QProcess::readyReadStandardOutput, process, [process, output, failed, cap] {
        output->append(process->readAllStandardOutput());
        // Output of exactly the cap passes, one byte more fails. The test of the flag avoids a
        // second kill when the timer has already fired.
        if (output->size() > cap && !*failed) {
            *failed = true;
            process->kill();
        }
    });
    connect(process, &QProcess::readyReadStandardError, process, [process, errors] {
        const QByteArray more = process->readAllStandardError();
        // Keeps the first 4096 bytes: with 4000 held, 96 more are taken, and once full left(0)
        // adds nothing. The rest is still read, so it does not pile up in the process object.
        errors->append(more.left(kMostErrorBytes - errors->size()));
    });
    auto cancelled = std::make_shared<bool>(false);
    // The cancellation may outlive the process, hence the QPointer, which turns null on deletion.
    // The flag is set before the kill, so that finish() finds it and stays silent.
    cancellation.setStop([process = QPointer(process), cancelled] {
        *cancelled = true;
        if (process)
            process->kill();
    });
    // Copied into both connections below. The plain process pointer is good there because the
    // process is also their context object, so they end with it. Of the text only whether there
    // was one is kept, which is all the check for a silent failure needs.
    auto finish = [process, output, errors, failed, cancelled, mode, input = !text.isEmpty(),
                   done = std::move(done)](bool started) {
        // Runs inside a signal of this same process, so it must not be deleted until control is
        // back in the event loop.
        process->deleteLater();
        // Comes before the other outcomes, so a cancelled run reports neither its own kill nor a
        // missing program.
        if (*cancelled)
            return;
        if (!started) {
            done(programMissing(process->program()));
            return;
        }
        // Takes what arrived after the last readyRead signal; without it the end of a translation
        // could be lost.
        output->append(process->readAllStandardOutput());
        if (*failed || process->exitStatus() != QProcess::NormalExit) {
            done(interruptedError());
            return;
        }
        errors->append(process->readAllStandardError().left(kMostErrorBytes - errors->size()));
        const QString complaint = lastComplaint(*errors);
        // A pipeline reports the last stage's status alone: an earlier stage that stopped
        // shows only as no text and a complaint.
        const bool silentFailure = input && output->trimmed().isEmpty() && !complaint.isEmpty();
        // An empty text rightly gives no output, so only a run with input can fail silently. A
        // complaint beside real output is dropped, and empty output without a complaint is passed
        // on as an empty answer.
        if (process->exitCode() != 0 || silentFailure) {
            done(stageFailed(mode, complaint, process->exitCode()));
            return;
        }
        done(QString::fromUtf8(*output));
    };
    connect(process, &QProcess::finished, process, [finish] { finish(true); });
    // Other errors are not answered here: a crash also sends finished, and done would be called
    // twice.
    connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        // A process that never started sends no finished signal.
        if (error == QProcess::FailedToStart)
            finish(false);
    });

    // Started before the process, so the limit covers its start as well; the default is 30
    // seconds.
    timer->start(options_.timeoutMs);
    process->start();
    // A start that failed at once leaves the device closed. Closing the write channel lets the
    // pending bytes out first and then signals the end of input; without it the program would wait
    // for more text until the timeout.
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
        // The zero timer lets the caller return before done runs. Tied to this object, it is
        // dropped if the translator is destroyed first.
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
    // Looked up once and handed to whichever way the lines go, so the fallback does not read the
    // modes folder again for each line.
    const auto mode = modeFor(source, target);
    if (!mode.ok()) {
        QTimer::singleShot(0, this,
                           [done = std::move(done), error = mode.error()] { done(error); });
        return;
    }
    // Tested after the mode, so a pair without one gives its error even for an empty list.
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
    // {"Hi", "", "Bye"} is sent as "Hi\n\nBye\n"; the two answers go back to places 0 and 2, and
    // the blank line keeps place 1.
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            worded.append(line);
    }
    if (worded.isEmpty()) {
        // Only blank lines: they come back unchanged and no process is started.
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
            // Trimmed before the split, since blank lines at either end would add empty parts and
            // upset the count. A separator may hold spaces or tabs in the answer.
            const QStringList translated = result.value().trimmed().split(paragraphBreak);
            // With another number of paragraphs there is no telling which line each belongs to, so
            // the joined answer is thrown away and the lines are run singly.
            if (translated.size() != worded.size()) {
                translateEachLine(lines, modeName, done, cancellation);
                return;
            }
            QStringList placed;
            placed.reserve(lines.size());
            qsizetype next = 0;
            // next moves on only for lines that were sent; the equal counts checked above keep it
            // within translated.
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
            // A line has to stay one piece of text, so its own breaks become spaces: "A\r\nB" is
            // sent as "A  B", with two spaces.
            single.replace(u'\r', u' ').replace(u'\n', u' ');
            // Each line has its own process, and with it its own time and output limits.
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
