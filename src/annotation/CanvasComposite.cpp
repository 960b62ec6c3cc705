#include "annotation/CanvasComposite.h"

#include "annotation/AnnotationComparison.h"

#include <algorithm>

const QImage* CanvasComposite::find(const Key& key, const QList<Annotation>& marks) const {
    if (view_.isNull() || !(key == key_) || marks.size() != marks_.size())
        return nullptr;
    // Lists that still share their data are equal without a look at the marks.
    if (marks.constData() != marks_.constData() &&
        !std::ranges::equal(marks, marks_, sameAnnotation))
        return nullptr;
    return &view_;
}

void CanvasComposite::store(const Key& key, const QList<Annotation>& marks, QImage view) {
    key_ = key;
    marks_ = marks;
    view_ = std::move(view);
}

void CanvasComposite::clear() {
    view_ = QImage();
    marks_.clear();
}
