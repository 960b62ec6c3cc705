// The window that shows one recognition result handed over by another program. Any number may
// be open; each lives in the list of open windows until it closes.
#pragma once

#include "ocr/OCRResult.h"

#include <QImage>
#include <QList>
#include <QWidget>

class TextResultModel;
class TextResultView;

class TextResultWindow : public QWidget {
    Q_OBJECT
public:
    TextResultWindow(const QImage& image, const OCRResult& result, QWidget* parent = nullptr);
    ~TextResultWindow() override;

    [[nodiscard]] TextResultModel& model() const { return *model_; }
    [[nodiscard]] TextResultView& view() const { return *view_; }

    // The windows that are open now, oldest first.
    [[nodiscard]] static const QList<TextResultWindow*>& openWindows();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextResultModel* model_;
    TextResultView* view_;
};

// Opens a new result window centred on the screen under the pointer and brings it to the front.
TextResultWindow* showOCRResultWindow(const QImage& image, const OCRResult& result);
