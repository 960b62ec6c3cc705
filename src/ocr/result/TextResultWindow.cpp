/*
 * Ties one model and one view to a top-level window and keeps a list of the open ones. The model
 * is created first because the view takes a reference to it, and both are children of the window.
 * Closing drops pending answers, takes the window off the list and lets Qt delete it.
 */
#include "ocr/result/TextResultWindow.h"

#include "ocr/result/TextResultModel.h"
#include "ocr/result/TextResultView.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QList<TextResultWindow*>& windows() {
    static QList<TextResultWindow*> open;
    return open;
}

} // namespace

TextResultWindow::TextResultWindow(const QImage& image, const OCRResult& result, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , model_(new TextResultModel(image, result.lines, result.text,
                                 TextResultModel::defaultServices(), this))
    , view_(new TextResultView(*model_, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("OCR 结果"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setMinimumSize(900, 540);
    resize(940, 600);
    windows().append(this);
}

// Covers a window destroyed without being closed; after a normal close the entry is already gone
// and removeAll does nothing.
TextResultWindow::~TextResultWindow() {
    windows().removeAll(this);
}

const QList<TextResultWindow*>& TextResultWindow::openWindows() {
    return windows();
}

void TextResultWindow::closeEvent(QCloseEvent* event) {
    // An answer that arrives after the window has gone changes nothing.
    model_->discard();
    // Deletion on close is deferred to the event loop, so the window leaves the list here and not
    // only in the destructor.
    windows().removeAll(this);
    QWidget::closeEvent(event);
}

void TextResultWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

TextResultWindow* showOCRResultWindow(const QImage& image, const OCRResult& result) {
    auto* window = new TextResultWindow(image, result);
    // Null when the pointer is on no screen, hence the fallback to the primary one.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // With an available area of 1920 by 1080 at the origin, a window of 940 by 600 lands at
        // (490, 240).
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
