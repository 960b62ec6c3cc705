// A canvas over a small document with a settings store of its own, and a delegate that counts
// its calls.
#pragma once

#include "annotation/EditorCanvasView.h"
#include "app/UserDefaults.h"
#include "support/SettingsFile.h"

#include <QObject>

#include <memory>

class CountingDelegate : public QObject, public EditorCanvasDelegate {
public:
    int calls = 0;
    void canvasDidChange(EditorCanvasView&) override { ++calls; }
};

// Four quadrants of four colours, so any turn or crop shows which corner lies where.
inline QImage quadrantImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y,
                           right ? (bottom ? qRgb(240, 200, 0) : qRgb(0, 0, 230))
                                 : (bottom ? qRgb(0, 180, 0) : qRgb(220, 0, 0)));
        }
    }
    return image;
}

struct CanvasFixture {
    explicit CanvasFixture(QSize imageSize = {300, 200}, QSize viewSize = {400, 300})
        : document(quadrantImage(imageSize.width(), imageSize.height()))
        , defaults(settingsPath())
        , canvas(std::make_unique<EditorCanvasView>(document, defaults)) {
        canvas->setDelegate(&delegate, &delegate);
        canvas->resize(viewSize);
        canvas->zoomToFit();
    }

    EditorDocument document;
    UserDefaults defaults;
    CountingDelegate delegate;
    std::unique_ptr<EditorCanvasView> canvas;
};
