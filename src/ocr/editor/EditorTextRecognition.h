// Text recognition in an editor window: recognising the displayed image with a progress
// message, the result kept while the image stays the same, the sidebar on the right, and each
// translation laid over the image as text marks on the canvas. One per editor, made on first
// use and gone with it. Main thread only.
#pragma once

#include "ocr/OCRResult.h"
#include "ocr/sidebar/OCRSidebarModel.h"
#include "ocr/sidebar/OCRSidebarView.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class EditorWindowController;

class EditorTextRecognition : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::function<QFuture<OCRResult>(const QImage&)> recognize;
        std::function<OCRSidebarModel::Services()> sidebar;
    };
    // Tesseract and the sidebar's real translation.
    [[nodiscard]] static Services defaultServices();

    // Routes the editor windows' recognition and its cancelling here.
    static void install(Services services = defaultServices());
    // The editor's recognition, made now when it has none.
    [[nodiscard]] static EditorTextRecognition& of(EditorWindowController& editor);

    // Recognises the displayed image, or shows the kept result when the image is unchanged;
    // with translate the sidebar translates as soon as it shows.
    void runOCR(bool translate);
    // Translates the shown sidebar, or takes its translation away; recognises first when there
    // is nothing to translate yet.
    void startTranslate();
    // Stops a running recognition and removes its progress message.
    void cancelOCR();
    void showSidebar(const QString& text, const QList<OCRLine>& lines, const QImage& image,
                     bool translate);
    void hideSidebar(bool removeOverlays);

    [[nodiscard]] OCRSidebarModel* sidebarModel() const { return model_.get(); }
    [[nodiscard]] OCRSidebarView* sidebarView() const { return view_; }
    [[nodiscard]] bool isRecognizing() const { return running_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorTextRecognition(EditorWindowController& editor, Services services);

    void finishRecognition(quint64 generation, const QImage& image, bool translate,
                           const std::optional<OCRResult>& result, const QString& failure);
    void applyTranslationOverlays(const QList<OCRTranslatedLine>& lines);
    void removeTranslationOverlays();
    // The old model's late answers are dropped, its view goes.
    void dropSidebar();
    void toast(const QString& message) const;

    EditorWindowController& editor_;
    Services services_;
    struct Running {
        quint64 generation;
        QFuture<OCRResult> future;
        QUuid progress;
    };
    std::optional<Running> running_;
    quint64 generation_ = 0;
    struct Kept {
        qint64 imageKey;
        OCRResult result;
    };
    std::optional<Kept> cache_;
    std::unique_ptr<OCRSidebarModel> model_;
    QPointer<OCRSidebarView> view_;
};
