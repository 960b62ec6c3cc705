/*
 * Splits a text of mixed languages into groups of line indexes, one group per source language, and
 * puts each group's answers back at the lines' original places. One shared Progress carries the
 * run: translateLinesByLanguage fills it, sendNext sends the group at `next`, and the answer
 * callback stores the texts, advances and calls sendNext again until no group is left. A failure
 * ends the run and drops the answers collected so far.
 */
#include "ocr/translation/LinesByLanguage.h"

#include "ocr/translation/LanguageNames.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TranslationBackend)
};

struct Group {
    std::optional<TranslationLanguage> source;
    QList<qsizetype> indexes;
};

// Each callback holds a shared pointer to this, which keeps the run alive between requests. The
// backend is only a plain pointer, so it must outlive the run.
struct Progress {
    TranslationBackend* backend;
    TranslationEngine engine;
    QStringList lines;
    TranslationLanguage target;
    QList<Group> groups;
    qsizetype next = 0;
    QStringList answers;
    TranslationBackend::Done<QStringList> done;
    TranslationCancellation cancellation;
};

// Compares language codes, not whole locales: two table entries whose locales give the same code
// count as one language.
bool sameLanguage(const TranslationLanguage& a, const TranslationLanguage& b) {
    return languageCodeOf(a.locale) == languageCodeOf(b.locale);
}

QList<Group> groupsToTranslate(const QStringList& lines,
                               const QList<std::optional<TranslationLanguage>>& languages,
                               const TranslationLanguage& target) {
    QList<Group> groups;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // value() gives an empty optional past the end of the list, so a line with no entry in
        // `languages` is handled as one of no known language.
        const std::optional<TranslationLanguage> language = languages.value(i);
        if (language && sameLanguage(*language, target))
            continue;
        // A line of no known language goes with no source: an online service finds it, the
        // offline engine says it cannot.
        const bool letters =
            std::any_of(lines[i].cbegin(), lines[i].cend(), [](QChar c) { return c.isLetter(); });
        // "12:30" without a language is left out here, while "abc" without a language is still
        // sent.
        if (!language && !letters)
            continue;
        // Two empty optionals compare equal, so the lines without a language share one group. With
        // languages en, fr, en and another target, the groups become en {0, 2} and fr {1}, in
        // order of first appearance.
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](const Group& g) { return g.source == language; });
        if (group != groups.end())
            group->indexes.append(i);
        else
            groups.append({language, {i}});
    }
    return groups;
}

void sendNext(const std::shared_ptr<Progress>& progress) {
    if (progress->next == progress->groups.size()) {
        progress->done(progress->answers);
        return;
    }
    const Group& group = progress->groups[progress->next];
    QStringList texts;
    for (const qsizetype i : group.indexes)
        texts.append(progress->lines[i]);
    progress->backend->translateLines(
        progress->engine, texts, group.source, progress->target,
        [progress](const TranslationResult<QStringList, TranslationFailure>& result) {
            if (!result.ok()) {
                progress->done(result.error());
                return;
            }
            const Group& answered = progress->groups[progress->next++];
            for (qsizetype k = 0; k < answered.indexes.size(); ++k)
                progress->answers[answered.indexes[k]] = result.value().value(k);
            sendNext(progress);
        },
        progress->cancellation);
}

} // namespace

void translateLinesByLanguage(TranslationBackend& backend, TranslationEngine engine,
                              const QStringList& lines,
                              const QList<std::optional<TranslationLanguage>>& languages,
                              const TranslationLanguage& target,
                              TranslationBackend::Done<QStringList> done,
                              const TranslationCancellation& cancellation) {
    // `lines` goes in twice: as the texts to send and as the initial answers, so a line that
    // belongs to no group keeps its own text.
    auto progress = std::make_shared<Progress>(Progress{&backend, engine, lines, target,
                                                        groupsToTranslate(lines, languages, target),
                                                        0, lines, std::move(done), cancellation});
    if (progress->groups.isEmpty()) {
        // Answered at a later turn, as a request would be.
        QTimer::singleShot(0, [progress] {
            // No stop function is registered for this timer, so the flag has to be checked when it
            // fires to keep a cancelled run silent.
            if (progress->cancellation.isCancelled())
                return;
            progress->done(
                TranslationFailure{Texts::tr("识别的文字已经是%1，无需翻译。请换一个目标语言。")
                                       .arg(languageDisplayName(progress->target.locale))});
        });
        return;
    }
    sendNext(progress);
}
