// The view as it shows the committed marks: the scaled picture with every mark drawn over it,
// kept until the zoom, the pan, the view's size, the picture or the marks change. A repaint
// while a mark is drawn copies from it and draws only the preview on top.
#pragma once

#include "annotation/Annotation.h"

#include <QImage>
#include <QList>
#include <QRect>

class CanvasComposite {
public:
    struct Key {
        QRect imageRect; // where the picture lies on the widget
        QSize viewSize;
        qint64 pictureKey = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // The stored view when it was made from this key and these marks, else nothing.
    [[nodiscard]] const QImage* find(const Key& key, const QList<Annotation>& marks) const;
    void store(const Key& key, const QList<Annotation>& marks, QImage view);
    void clear();

private:
    Key key_;
    QList<Annotation> marks_;
    QImage view_;
};
