// The state of the result window: the recognised image and lines, the text as the user edits
// it, and its translation through the chosen engine between the chosen languages, with cancel
// and retry. Main thread only.
//
// One action sends one request: the recognised lines when the text is still theirs (the
// translation is then laid out as the text was, and painted over the image line by line), the
// edited text otherwise. Each translation carries a generation number; cancelling, closing or
// starting another one moves it on and stops the request under way, so an answer that still
// arrives for an older one changes nothing.
#pragma once

#include "annotation/OCRTranslatedLine.h"
#include "app/TranslationEngine.h"
#include "ocr/OCRLine.h"
#include "ocr/translation/TranslationCancellation.h"
#include "ocr/translation/TranslationLanguage.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class QClipboard;
class TranslationBackend;

class TextResultModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        TranslationBackend& backend;
        QClipboard& clipboard;
        std::function<TranslationEngine()> storedEngine;
        std::function<void(TranslationEngine)> storeEngine;
        std::function<void(const QString&)> toast;
    };
    // The shared backend, the application's clipboard, the "translationEngine" preference and
    // the HUD message at the active window.
    [[nodiscard]] static Services defaultServices();

    static inline const QString autoSource = QStringLiteral("auto");

    TextResultModel(QImage sourceImage, QList<OCRLine> lines, QString text, Services services,
                    QObject* parent = nullptr);

    [[nodiscard]] const QImage& sourceImage() const { return sourceImage_; }
    [[nodiscard]] const QList<OCRLine>& lines() const { return lines_; }
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const QString& translation() const { return translation_; }
    [[nodiscard]] const TranslationLanguage& targetLanguage() const { return targetLanguage_; }
    [[nodiscard]] TranslationEngine engine() const { return engine_; }
    [[nodiscard]] bool isTranslating() const { return isTranslating_; }
    [[nodiscard]] bool showTranslation() const { return showTranslation_; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return errorMessage_; }
    [[nodiscard]] const std::optional<QString>& infoMessage() const { return infoMessage_; }
    [[nodiscard]] const QString& sourceCode() const { return sourceCode_; }
    [[nodiscard]] const QList<OCRTranslatedLine>& translatedLines() const {
        return translatedLines_;
    }
    // Whether translate would do anything: the text is not blank.
    [[nodiscard]] bool canTranslate() const { return !text_.trimmed().isEmpty(); }
    // "OCR 与翻译均在本地完成", or which service translates online.
    [[nodiscard]] QString privacyNote() const;

    void setText(const QString& text);
    void setSourceCode(const QString& code);
    void setTargetLanguage(const TranslationLanguage& language);
    // Stores the engine as the application's choice and clears the shown messages.
    void setEngine(TranslationEngine engine);

    // Also the retry.
    void translate();
    void cancelTranslation();
    // The window closes: whatever still arrives is dropped.
    void discard();

    void copyText();
    void copyTranslation();
    void copyImage();

Q_SIGNALS:
    void changed();

private:
    void translateLines(quint64 generation, const std::optional<TranslationLanguage>& source);
    // The first target the engine reaches from the lines' language, unless the user picked one.
    void chooseDefaultTarget();
    void translateWholeText(quint64 generation, const QString& text,
                            const std::optional<TranslationLanguage>& source);
    void succeed(quint64 generation, const QString& translation,
                 const QList<OCRTranslatedLine>& lines);
    void fail(quint64 generation, const QString& message);
    // Stops what runs now and makes its answer stale.
    void stopTranslation();
    void copyPlainText(const QString& text, const QString& success);

    const QImage sourceImage_;
    const QList<OCRLine> lines_;
    Services services_;
    QString text_;
    QString translation_;
    TranslationLanguage targetLanguage_;
    TranslationEngine engine_;
    bool isTranslating_ = false;
    bool showTranslation_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> infoMessage_;
    QString sourceCode_ = autoSource;
    bool targetPicked_ = false;
    QList<OCRTranslatedLine> translatedLines_;
    quint64 generation_ = 0;
    TranslationCancellation running_;
};

// The text with each of its non-blank lines replaced by the answer for the recognised line it
// shows, indentation and blank lines kept; nullopt when the text's lines are not the recognised
// lines in order (the user edited it).
[[nodiscard]] std::optional<QString>
layOutLineAnswers(const QString& text, const QList<OCRLine>& lines, const QStringList& answers);
