/*
 * Keeps the recognised text and lines unchanged and derives what is shown from a few flags, so
 * switching between raw, reflowed and translated text loses nothing. translate() takes the lines
 * from the cache or the backend, and both ways end in applyTranslation(), which places them by the
 * source image and offset. State is updated first, then changed() goes out, and the apply and
 * clear callbacks run last.
 */
#include "ocr/sidebar/OCRSidebarModel.h"

#include "app/AppSettings.h"
#include "ocr/TextReflow.h"
#include "ocr/translation/LineLanguages.h"
#include "ocr/translation/LinesByLanguage.h"
#include "ocr/translation/TargetLanguage.h"
#include "ocr/translation/TranslatedLines.h"
#include "ocr/translation/TranslationBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

// Keeps the order of the lines, so an index means the same line in the texts and in
// lineLanguages_.
QStringList textsOf(const QList<OCRLine>& lines) {
    QStringList texts;
    texts.reserve(lines.size());
    for (const OCRLine& line : lines)
        texts.append(line.text);
    return texts;
}

} // namespace

OCRSidebarModel::Services OCRSidebarModel::defaultServices() {
    return {TranslationBackend::shared(), TranslationCache::shared(),
            [] { return AppSettings::shared().translationEngine(); },
            *QGuiApplication::clipboard()};
}

// Members are initialised in the order of their declaration: lines_ must be declared before
// lineLanguages_, and that before translatedSource_, as each is computed from the earlier ones.
OCRSidebarModel::OCRSidebarModel(QString ocrText, QList<OCRLine> lines, QImage sourceImage,
                                 QPointF overlayOffset, Services services, QObject* parent)
    : QObject(parent)
    , ocrText_(std::move(ocrText))
    , lines_(std::move(lines))
    , sourceImage_(std::move(sourceImage))
    , overlayOffset_(overlayOffset)
    , services_(std::move(services))
    , lineLanguages_(lineLanguages(textsOf(lines_)))
    , translatedSource_(dominantLanguage(textsOf(lines_), lineLanguages_)) {}

TranslationLanguage OCRSidebarModel::targetLanguage() const {
    if (targetChoice_)
        return *targetChoice_;
    const std::optional<TranslationLanguage> source =
        sourceChoice_ ? sourceChoice_ : translatedSource_;
    const TranslationEngine engine = services_.engine();
    // Without a known source the test passes for every target. The engine is asked on each call,
    // so an automatic target can change with the preference.
    return reachableTargetLanguage(source, [&](const TranslationLanguage& target) {
        return !source || services_.backend.translates(engine, *source, target);
    });
}

void OCRSidebarModel::setSourceChoice(const std::optional<TranslationLanguage>& source) {
    if (source == sourceChoice_)
        return;
    sourceChoice_ = source;
    Q_EMIT changed();
    translateAgainIfShown();
}

void OCRSidebarModel::setTargetLanguage(const TranslationLanguage& target) {
    // Picking the language that was the automatic target still counts: it pins the target, which
    // then no longer follows the source or the engine.
    if (target == targetLanguage() && targetChoice_)
        return;
    targetChoice_ = target;
    Q_EMIT changed();
    translateAgainIfShown();
}

void OCRSidebarModel::translateAgainIfShown() {
    if (!isShowingTranslation_ && !isTranslating_)
        return;
    // The old answer must be outdated and the flag cleared first, since translate() returns at
    // once while isTranslating_ is set. A translation already shown stays until the new one
    // arrives, and also if that one fails.
    stopTranslation();
    isTranslating_ = false;
    translate();
}

QString OCRSidebarModel::sourceKey() const {
    if (sourceChoice_)
        return sourceChoice_->id();
    std::optional<TranslationLanguage> only;
    // Lines of unknown language do not count: German, unknown, German gives the id of German,
    // while German and English give "auto".
    for (const std::optional<TranslationLanguage>& language : lineLanguages_) {
        if (!language)
            continue;
        if (only && *only != *language)
            return QStringLiteral("auto");
        only = language;
    }
    return only ? only->id() : QStringLiteral("auto");
}

QString OCRSidebarModel::displayedText() const {
    if (isShowingTranslation_)
        return translatedText_;
    return isReflowed_ ? reflowText(ocrText_) : ocrText_;
}

QList<TextSpan> OCRSidebarModel::displayedUnsureWords() const {
    if (isShowingTranslation_)
        return {};
    // The stored stretches count in ocrText_, so they are moved to where the same words stand
    // after the reflow.
    return isReflowed_ ? spansAfterReflow(ocrText_, reflowText(ocrText_), unsureWords_)
                       : unsureWords_;
}

void OCRSidebarModel::setUnsureWords(QList<TextSpan> stretches) {
    unsureWords_ = std::move(stretches);
    Q_EMIT changed();
}

void OCRSidebarModel::setReflowed(bool reflowed) {
    if (reflowed == isReflowed_)
        return;
    isReflowed_ = reflowed;
    Q_EMIT changed();
}

void OCRSidebarModel::translate() {
    if (lines_.isEmpty() || isTranslating_)
        return;
    errorMessage_.reset();
    const QStringList texts = textsOf(lines_);
    const QString text = texts.join(u'\n');
    const TranslationLanguage target = targetLanguage();
    const TranslationEngine engine = services_.engine();
    const TranslationCacheKey key{text, sourceKey(), target.id(), toRaw(engine)};
    const quint64 generation = ++generation_;
    // An empty cached list counts as a miss. A hit passes no key on, so it is not stored a second
    // time.
    if (const auto cached = services_.cache.find(key); cached && !cached->isEmpty()) {
        applyTranslation(*cached, std::nullopt);
        return;
    }
    // Set before the request goes out, so that an answer arriving within the call itself would
    // still leave the flag cleared.
    isTranslating_ = true;
    Q_EMIT changed();
    QPointer<OCRSidebarModel> self(this);
    auto answered = [self, generation,
                     key](const TranslationResult<QStringList, TranslationFailure>& result) {
        // The answer may come after the model is gone or after the generation has moved on; either
        // way it is dropped.
        if (!self || !self->isCurrent(generation))
            return;
        if (result.ok())
            self->applyTranslation(result.value(), key);
        else
            self->failTranslation(result.error().message);
    };
    // A picked source applies to all lines alike; otherwise each line goes with the language found
    // for it.
    if (sourceChoice_)
        services_.backend.translateLines(engine, texts, sourceChoice_, target, answered);
    else
        translateLinesByLanguage(services_.backend, engine, texts, lineLanguages_, target,
                                 answered);
}

void OCRSidebarModel::applyTranslation(const QStringList& translations,
                                       const std::optional<TranslationCacheKey>& key) {
    const QList<OCRTranslatedLine> made = buildTranslatedLines(
        lines_, translations, sourceImage_, overlayOffset_.x(), overlayOffset_.y());
    isTranslating_ = false;
    if (made.isEmpty()) {
        errorMessage_ = tr("翻译服务没有返回内容，请重试。");
        Q_EMIT changed();
        return;
    }
    // Stored only once the answer has given lines to show, so an unusable one is asked for again.
    // The bare translations are kept, since the placement depends on this model's image and
    // offset.
    if (key)
        services_.cache.store(*key, translations);
    QStringList shown;
    for (const OCRTranslatedLine& line : made)
        shown.append(line.text);
    translatedText_ = shown.join(u'\n');
    isShowingTranslation_ = true;
    errorMessage_.reset();
    Q_EMIT changed();
    if (onApplyTranslation)
        onApplyTranslation(made);
}

void OCRSidebarModel::failTranslation(const QString& message) {
    errorMessage_ = message;
    isTranslating_ = false;
    Q_EMIT changed();
}

// Leaves isTranslating_ as it is; the callers here that go on using the model reset it themselves.
void OCRSidebarModel::stopTranslation() {
    ++generation_;
}

void OCRSidebarModel::clearTranslation() {
    stopTranslation();
    translatedText_.clear();
    isShowingTranslation_ = false;
    isTranslating_ = false;
    errorMessage_.reset();
    Q_EMIT changed();
    if (onClearTranslation)
        onClearTranslation();
}

void OCRSidebarModel::copyText() {
    const QString text = displayedText().trimmed();
    if (text.isEmpty()) {
        toast(tr("没有可复制的内容"));
        return;
    }
    services_.clipboard.clear();
    services_.clipboard.setText(text);
    // QClipboard::setText() reports no failure, so the text is read back to find out.
    if (services_.clipboard.text() != text) {
        toast(tr("复制失败"));
        return;
    }
    toast(isShowingTranslation_ ? tr("已复制译文") : tr("已复制原文"));
}

void OCRSidebarModel::toast(const QString& message) const {
    if (onToast)
        onToast(message);
}
