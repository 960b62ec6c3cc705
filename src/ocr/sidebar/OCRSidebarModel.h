// The state behind the editor's text sidebar: one recognition result shown raw, reflowed or
// translated, one translation at a time, and the copy of what is shown. Main thread only.
//
// Every translation request carries a generation number: a clear, a stop or a newer request
// moves the generation on, and an answer of an older generation is neither shown nor cached.
#pragma once

#include "annotation/OCRTranslatedLine.h"
#include "app/TranslationEngine.h"
#include "ocr/OCRLine.h"
#include "ocr/sidebar/TranslationCache.h"
#include "ocr/translation/TranslationLanguage.h"

#include <QImage>
#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QClipboard;
class TranslationBackend;

class OCRSidebarModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        TranslationBackend& backend;
        TranslationCache& cache;
        // Read anew for every translation.
        std::function<TranslationEngine()> engine;
        QClipboard& clipboard;
    };
    // The translation backend, the shared cache, the engine preference and the clipboard.
    [[nodiscard]] static Services defaultServices();

    OCRSidebarModel(QString ocrText, QList<OCRLine> lines, QImage sourceImage,
                    QPointF overlayOffset, Services services, QObject* parent = nullptr);

    [[nodiscard]] const QString& ocrText() const { return ocrText_; }
    [[nodiscard]] const QList<OCRLine>& lines() const { return lines_; }
    [[nodiscard]] bool isShowingTranslation() const { return isShowingTranslation_; }
    [[nodiscard]] bool isTranslating() const { return isTranslating_; }
    [[nodiscard]] bool isReflowed() const { return isReflowed_; }
    [[nodiscard]] const QString& translatedText() const { return translatedText_; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // The language most of the lines are written in, found when the model is made.
    [[nodiscard]] const std::optional<TranslationLanguage>& translatedSource() const {
        return translatedSource_;
    }
    // The language the user picked to translate from; none reads each line in its own.
    [[nodiscard]] const std::optional<TranslationLanguage>& sourceChoice() const {
        return sourceChoice_;
    }
    // The target picked by the user, else the first one the engine of the preferences reaches
    // from the text's language: the interface language, else English.
    [[nodiscard]] TranslationLanguage targetLanguage() const;
    // The translation shown, else the recognised text reflowed or raw.
    [[nodiscard]] QString displayedText() const;
    // The stretches of ocrText() the engine was unsure of.
    [[nodiscard]] const QList<TextSpan>& unsureWords() const { return unsureWords_; }
    void setUnsureWords(QList<TextSpan> stretches);
    // Where they stand in displayedText(): none in a translation.
    [[nodiscard]] QList<TextSpan> displayedUnsureWords() const;

    void setReflowed(bool reflowed);
    // A shown translation is made again in the new languages.
    void setSourceChoice(const std::optional<TranslationLanguage>& source);
    void setTargetLanguage(const TranslationLanguage& target);

    // Translates the lines into the chosen target with the engine of the preferences; a cached
    // answer applies at once without a request. Ignored without lines or while one runs.
    void translate();
    // Hides the translation and drops whatever the running request still brings.
    void clearTranslation();
    // Drops whatever the running request still brings, without touching what is shown; the
    // editor does this before it replaces or closes the sidebar.
    void stopTranslation();
    // Copies the shown text and says how that went through onToast.
    void copyText();

    std::function<void(const QList<OCRTranslatedLine>&)> onApplyTranslation;
    std::function<void()> onClearTranslation;
    std::function<void()> onClose;
    std::function<void(const QString&)> onToast;

Q_SIGNALS:
    // Any shown field changed.
    void changed();

private:
    void applyTranslation(const QStringList& translations,
                          const std::optional<TranslationCacheKey>& key);
    void failTranslation(const QString& message);
    [[nodiscard]] bool isCurrent(quint64 generation) const { return generation == generation_; }
    // The source of the cache key: the one picked, or the lines' one language, else "auto".
    [[nodiscard]] QString sourceKey() const;
    void translateAgainIfShown();
    void toast(const QString& message) const;

    const QString ocrText_;
    const QList<OCRLine> lines_;
    QList<TextSpan> unsureWords_;
    const QImage sourceImage_;
    const QPointF overlayOffset_;
    Services services_;

    bool isShowingTranslation_ = false;
    bool isTranslating_ = false;
    bool isReflowed_ = true;
    QString translatedText_;
    std::optional<QString> errorMessage_;
    const QList<std::optional<TranslationLanguage>> lineLanguages_;
    const std::optional<TranslationLanguage> translatedSource_;
    std::optional<TranslationLanguage> sourceChoice_;
    std::optional<TranslationLanguage> targetChoice_;
    quint64 generation_ = 0;
};
