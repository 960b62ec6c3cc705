#include "annotation/CanvasComposite.h"

#include "annotation/AnnotationComparison.h"

#include <algorithm>

const QImage* CanvasComposite::find(const Key& key, const QList<Annotation>& marks) const {
    if (m_view.isNull() || !(key == m_key) || marks.size() != m_marks.size())
        return nullptr;
    // Lists that still share their data are equal without a look at the marks.
    if (marks.constData() != m_marks.constData() &&
        !std::ranges::equal(marks, m_marks, sameAnnotation))
        return nullptr;
    return &m_view;
}

void CanvasComposite::store(const Key& key, const QList<Annotation>& marks, QImage view) {
    m_key = key;
    m_marks = marks;
    m_view = std::move(view);
}

void CanvasComposite::clear() {
    m_view = QImage();
    m_marks.clear();
}
