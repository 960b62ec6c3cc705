#include "ocr/result/TextResultModel.h"

#include "app/AppSettings.h"
#include "app/hud/Toast.h"
#include "editor/ImagePasteboard.h"
#include "ocr/translation/LanguageDetection.h"
#include "ocr/translation/LanguageNames.h"
#include "ocr/translation/TargetLanguage.h"
#include "ocr/translation/TranslatedLines.h"
#include "ocr/translation/TranslationBackend.h"
#include "ocr/translation/TranslationEngineNames.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <memory>

struct TextResultModel::Outcome {
    std::optional<TranslationResult<QString, TranslationFailure>> text;
    std::optional<QStringList> lineAnswers;
    bool linesDone = false;
};

TextResultModel::Services TextResultModel::defaultServices() {
    return {TranslationBackend::shared(), *QGuiApplication::clipboard(),
            [] { return AppSettings::shared().translationEngine(); },
            [](TranslationEngine engine) { AppSettings::shared().setTranslationEngine(engine); },
            [](const QString& message) {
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
    , engine_(services_.storedEngine()) {}

QString TextResultModel::privacyNote() const {
    if (engine_ == TranslationEngine::system)
        return tr("OCR 与翻译均在本地完成");
    return tr("OCR 本地完成，译文由 %1 在线翻译").arg(displayName(engine_));
}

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

void TextResultModel::setTargetLanguage(const TranslationLanguage& language) {
    targetLanguage_ = language;
    Q_EMIT changed();
}

void TextResultModel::setEngine(TranslationEngine engine) {
    engine_ = engine;
    services_.storeEngine(engine);
    errorMessage_.reset();
    infoMessage_.reset();
    Q_EMIT changed();
}

void TextResultModel::translate() {
    const QString trimmed = text_.trimmed();
    if (trimmed.isEmpty())
        return;
    errorMessage_.reset();
    infoMessage_.reset();
    translation_.clear();
    translatedLines_.clear();
    isTranslating_ = true;
    showTranslation_ = true;
    const quint64 generation = ++generation_;

    const std::optional<TranslationLanguage> detected = detectSourceLanguage(trimmed);
    std::optional<TranslationLanguage> source = detected;
    if (sourceCode_ != autoSource) {
        const QList<TranslationLanguage>& all = TranslationLanguage::all();
        const auto chosen = std::find_if(
            all.cbegin(), all.cend(), [this](const auto& row) { return row.id() == sourceCode_; });
        if (chosen != all.cend())
            source = *chosen;
    }
    if (source && source->id() == targetLanguage_.id()) {
        targetLanguage_ = alternativeTargetLanguage(source);
        infoMessage_ =
            tr("源语言与目标语言相同，已切换到 %1").arg(languageDisplayName(targetLanguage_.id()));
    }
    Q_EMIT changed();

    // The whole text and the lines go out together; the outcome counts once both are back.
    auto outcome = std::make_shared<Outcome>();
    outcome->linesDone = lines_.isEmpty();
    QPointer<TextResultModel> self(this);
    auto settle = [self, generation, outcome] {
        if (self && outcome->text && outcome->linesDone)
            self->finish(generation, *outcome);
    };
    if (!lines_.isEmpty()) {
        QStringList texts;
        for (const OCRLine& line : lines_)
            texts.append(line.text);
        services_.backend.translateLines(
            engine_, texts, source, targetLanguage_,
            [outcome, settle](const TranslationResult<QStringList, TranslationFailure>& result) {
                if (result.ok())
                    outcome->lineAnswers = result.value();
                outcome->linesDone = true;
                settle();
            });
    }
    services_.backend.translateText(
        engine_, trimmed, source, targetLanguage_,
        [outcome, settle](const TranslationResult<QString, TranslationFailure>& result) {
            outcome->text = result;
            settle();
        });
}

void TextResultModel::finish(quint64 generation, const Outcome& outcome) {
    if (generation != generation_)
        return;
    isTranslating_ = false;
    if (outcome.text->ok()) {
        translation_ = outcome.text->value();
        translatedLines_ =
            buildTranslatedLines(lines_, outcome.lineAnswers.value_or(QStringList()), sourceImage_);
    } else {
        errorMessage_ = outcome.text->error().message;
    }
    Q_EMIT changed();
}

void TextResultModel::cancelTranslation() {
    ++generation_;
    isTranslating_ = false;
    translation_.clear();
    translatedLines_.clear();
    errorMessage_.reset();
    infoMessage_ = tr("已取消翻译");
    Q_EMIT changed();
}

void TextResultModel::discard() {
    ++generation_;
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
    services_.clipboard.clear();
    services_.clipboard.setText(text);
    services_.toast(services_.clipboard.text() == text ? success : tr("复制失败"));
}

void TextResultModel::copyImage() {
    QByteArray png;
    if (!sourceImage_.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!sourceImage_.save(&buffer, "PNG"))
            png.clear();
    }
    if (png.isEmpty()) {
        services_.toast(tr("没有可复制的原图"));
        return;
    }
    services_.clipboard.clear();
    services_.clipboard.setMimeData(imageMimeData(png, std::nullopt).release());
    const QMimeData* placed = services_.clipboard.mimeData();
    const bool ok = placed && placed->data(QStringLiteral("image/png")) == png;
    services_.toast(ok ? tr("已复制原图") : tr("复制失败"));
}
