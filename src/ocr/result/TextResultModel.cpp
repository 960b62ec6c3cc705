/*
 * Holds the recognised text of an image and drives its translation and copying. translate()
 * settles the source and target languages, then sends either the separate lines or the whole text,
 * depending on whether the text still matches the recognised lines. Answers come back through
 * succeed() or fail(), which accept them only while their generation is current. Changes of state
 * are announced with changed(). Engine choice, clipboard and messages go through the services
 * given at construction.
 */
#include "ocr/result/TextResultModel.h"

#include "app/AppSettings.h"
#include "app/hud/Toast.h"
#include "ocr/translation/LanguageNames.h"
#include "ocr/translation/LineLanguages.h"
#include "ocr/translation/LinesByLanguage.h"
#include "ocr/translation/TargetLanguage.h"
#include "ocr/translation/TranslatedLines.h"
#include "ocr/translation/TranslationBackend.h"
#include "ocr/translation/TranslationEngineNames.h"
#include "output/ImagePasteboard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <memory>

TextResultModel::Services TextResultModel::defaultServices() {
    return {TranslationBackend::shared(), *QGuiApplication::clipboard(),
            [] { return AppSettings::shared().translationEngine(); },
            [](TranslationEngine engine) { AppSettings::shared().setTranslationEngine(engine); },
            [](const QString& message) {
                // Without an active window the message is shown with no frame to place it by.
                const QWidget* window = QApplication::activeWindow();
                showToast(message,
                          window ? std::optional<QRectF>(window->frameGeometry()) : std::nullopt);
            }};
}

TextResultModel::TextResultModel(QImage sourceImage, QList<OCRLine> lines, QString text,
                                 Services services, QObject* parent)
    : QObject(parent)
    , sourceImage_(std::move(sourceImage))
    , lines_(std::move(lines))
    , services_(std::move(services))
    , text_(std::move(text))
    , targetLanguage_(preferredTargetLanguage())
    , engine_(services_.storedEngine()) {
    // Needs the lines, the services and the engine in place, since the choice depends on all
    // three.
    chooseDefaultTarget();
}

namespace {

QStringList textsOf(const QList<OCRLine>& lines) {
    QStringList texts;
    for (const OCRLine& line : lines)
        texts.append(line.text);
    return texts;
}

// The language of most of the text, read line by line.
std::optional<TranslationLanguage> languageOfText(const QStringList& lines) {
    return dominantLanguage(lines, lineLanguages(lines));
}

} // namespace

// A target picked by the user is left alone. When the source language is unknown, every target
// counts as reachable.
void TextResultModel::chooseDefaultTarget() {
    if (targetPicked_)
        return;
    const std::optional<TranslationLanguage> source = languageOfText(textsOf(lines_));
    targetLanguage_ = reachableTargetLanguage(source, [&](const TranslationLanguage& target) {
        return !source || services_.backend.translates(engine_, *source, target);
    });
}

QString TextResultModel::privacyNote() const {
    if (engine_ == TranslationEngine::system)
        return tr("OCR 与翻译均在本地完成");
    return tr("OCR 本地完成，译文由 %1 在线翻译").arg(displayName(engine_));
}

// An unchanged text emits nothing, which keeps a view that writes back what it was shown from
// looping.
void TextResultModel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT changed();
}

void TextResultModel::setSourceCode(const QString& code) {
    sourceCode_ = code;
    Q_EMIT changed();
}

// Marks the target as picked, so a later change of engine does not replace it.
void TextResultModel::setTargetLanguage(const TranslationLanguage& language) {
    targetLanguage_ = language;
    targetPicked_ = true;
    Q_EMIT changed();
}

// The engine must be set before the default target is chosen, because reachability is asked of
// `engine_`. Messages from the previous engine are cleared.
void TextResultModel::setEngine(TranslationEngine engine) {
    engine_ = engine;
    services_.storeEngine(engine);
    chooseDefaultTarget();
    errorMessage_.reset();
    infoMessage_.reset();
    Q_EMIT changed();
}

// Blank text returns before anything is touched, so an earlier translation stays.
void TextResultModel::translate() {
    const QString trimmed = text_.trimmed();
    if (trimmed.isEmpty())
        return;
    errorMessage_.reset();
    infoMessage_.reset();
    translation_.clear();
    translatedLines_.clear();
    stopTranslation();
    isTranslating_ = true;
    showTranslation_ = true;
    // Must be read after stopTranslation(), which raises the number; an earlier value would make
    // this run's own answers look outdated.
    const quint64 generation = generation_;

    // Read line by line: a text mixing Chinese and English was one language or none as a whole.
    std::optional<TranslationLanguage> source = languageOfText(trimmed.split(u'\n'));
    const bool automatic = sourceCode_ == autoSource;
    if (!automatic) {
        const QList<TranslationLanguage>& all = TranslationLanguage::all();
        // A code that matches no known language leaves the detected source in force.
        const auto chosen = std::find_if(
            all.cbegin(), all.cend(), [this](const auto& row) { return row.id() == sourceCode_; });
        if (chosen != all.cend())
            source = *chosen;
    }
    // Translating a language into itself is avoided by moving the target. This does not set
    // `targetPicked_`, as it is not the user's choice.
    if (source && source->id() == targetLanguage_.id()) {
        targetLanguage_ = alternativeTargetLanguage(source);
        infoMessage_ = tr("源语言与目标语言相同，已切换到 %1")
                           .arg(languageDisplayName(targetLanguage_.locale));
    }
    // Sent before the request, so the running state is announced even if an answer arrives at
    // once.
    Q_EMIT changed();

    // With no answers this only tests whether the text still matches the lines. An edited text
    // goes as a whole, with the detected source; matching lines under automatic detection go
    // without one.
    if (layOutLineAnswers(text_, lines_, {}))
        translateLines(generation, automatic ? std::nullopt : source);
    else
        translateWholeText(generation, trimmed, source);
}

// Without a source each line goes from its own language.
void TextResultModel::translateLines(quint64 generation,
                                     const std::optional<TranslationLanguage>& source) {
    const QStringList texts = textsOf(lines_);
    QPointer<TextResultModel> self(this);
    // The text is captured as it was sent, because setText() may change `text_` before the answers
    // arrive and they would no longer fit its rows.
    auto answered = [self, generation, text = text_](
                        const TranslationResult<QStringList, TranslationFailure>& result) {
        if (!self)
            return;
        if (!result.ok()) {
            self->fail(generation, result.error().message);
            return;
        }
        const std::optional<QString> laidOut =
            layOutLineAnswers(text, self->lines_, result.value());
        // Answers that are all blank lay out to blank text and are reported as an empty result.
        if (!laidOut || laidOut->trimmed().isEmpty()) {
            self->fail(generation, TranslationServiceError::emptyResult().errorDescription());
            return;
        }
        self->succeed(generation, laidOut->trimmed(),
                      buildTranslatedLines(self->lines_, result.value(), self->sourceImage_));
    };
    if (source)
        services_.backend.translateLines(engine_, texts, source, targetLanguage_, answered,
                                         running_);
    else
        translateLinesByLanguage(services_.backend, engine_, texts, lineLanguages(texts),
                                 targetLanguage_, answered, running_);
}

void TextResultModel::translateWholeText(quint64 generation, const QString& text,
                                         const std::optional<TranslationLanguage>& source) {
    QPointer<TextResultModel> self(this);
    // There is no answer per line here, so succeed() gets an empty list and no translated lines
    // are kept.
    services_.backend.translateText(
        engine_, text, source, targetLanguage_,
        [self, generation](const TranslationResult<QString, TranslationFailure>& result) {
            if (!self)
                return;
            if (result.ok())
                self->succeed(generation, result.value(), {});
            else
                self->fail(generation, result.error().message);
        },
        running_);
}

void TextResultModel::succeed(quint64 generation, const QString& translation,
                              const QList<OCRTranslatedLine>& lines) {
    // A stopped or replaced request still answers with its old number and must not overwrite the
    // newer state.
    if (generation != generation_)
        return;
    isTranslating_ = false;
    translation_ = translation;
    translatedLines_ = lines;
    Q_EMIT changed();
}

void TextResultModel::fail(quint64 generation, const QString& message) {
    if (generation != generation_)
        return;
    isTranslating_ = false;
    errorMessage_ = message;
    Q_EMIT changed();
}

// Raising the number shuts out late answers even when the backend cannot stop in time. The fresh
// cancellation object keeps the next request from starting out cancelled.
void TextResultModel::stopTranslation() {
    ++generation_;
    running_.cancel();
    running_ = TranslationCancellation();
}

// Unlike discard(), which stops quietly, this clears the partial state and tells the views.
void TextResultModel::cancelTranslation() {
    stopTranslation();
    isTranslating_ = false;
    translation_.clear();
    translatedLines_.clear();
    errorMessage_.reset();
    infoMessage_ = tr("已取消翻译");
    Q_EMIT changed();
}

void TextResultModel::discard() {
    stopTranslation();
}

void TextResultModel::copyText() {
    copyPlainText(text_, tr("已复制原文"));
}

void TextResultModel::copyTranslation() {
    copyPlainText(translation_, tr("已复制译文"));
}

void TextResultModel::copyPlainText(const QString& text, const QString& success) {
    if (text.isEmpty()) {
        services_.toast(tr("没有可复制的内容"));
        return;
    }
    // The clipboard belongs to the system and may refuse the text, so it is read back before
    // success is reported.
    services_.clipboard.clear();
    services_.clipboard.setText(text);
    services_.toast(services_.clipboard.text() == text ? success : tr("复制失败"));
}

void TextResultModel::copyImage() {
    QByteArray png;
    if (!sourceImage_.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed save can leave some bytes behind; clearing them sends it down the same path as
        // a missing image.
        if (!sourceImage_.save(&buffer, "PNG"))
            png.clear();
    }
    if (png.isEmpty()) {
        services_.toast(tr("没有可复制的原图"));
        return;
    }
    services_.clipboard.clear();
    // The clipboard takes ownership of the data, hence release().
    services_.clipboard.setMimeData(imageMimeData(png, std::nullopt).release());
    const QMimeData* placed = services_.clipboard.mimeData();
    const bool ok = placed && placed->data(QStringLiteral("image/png")) == png;
    services_.toast(ok ? tr("已复制原图") : tr("复制失败"));
}

// Walks rows and lines in step, keeping blank rows and indents: "  A", an empty row and "B" with
// answers "x" and "y" become "  x", an empty row and "y". Any mismatch gives no layout.
std::optional<QString> layOutLineAnswers(const QString& text, const QList<OCRLine>& lines,
                                         const QStringList& answers) {
    if (lines.isEmpty())
        return std::nullopt;
    QStringList laidOut;
    qsizetype next = 0;
    for (const QString& row : text.split(u'\n')) {
        if (row.trimmed().isEmpty()) {
            laidOut.append(QString());
            continue;
        }
        // Simplifying both sides makes differences in spacing harmless, while a changed word or an
        // extra row ends the match.
        if (next >= lines.size() || row.simplified() != lines.at(next).text.simplified())
            return std::nullopt;
        qsizetype indent = 0;
        // Blank rows were skipped above, so a non-space character stops this loop inside the row.
        while (row.at(indent).isSpace())
            ++indent;
        // value() yields an empty string where an answer is absent, so a short or empty list still
        // lays out.
        laidOut.append(row.left(indent) + answers.value(next).trimmed());
        ++next;
    }
    // Lines left over mean that rows were deleted from the text.
    if (next != lines.size())
        return std::nullopt;
    return laidOut.join(u'\n');
}
