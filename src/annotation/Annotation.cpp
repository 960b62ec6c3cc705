#include "annotation/Annotation.h"

#include <cmath>

Annotation::Annotation(Kind kind, YUpPoint start, YUpPoint end)
    : d(new Data) {
    d->kind = kind;
    d->start = start;
    d->end = end;
}

void Annotation::assignFinite(double& field, double value) {
    if (std::isfinite(value))
        field = value;
}

void Annotation::transformGeometry(const YUpTransform& transform) {
    d->start = transform.map(d->start);
    d->end = transform.map(d->end);
    for (YUpPoint& point : d->points)
        point = transform.map(point);
    if (d->textBackgroundRect)
        d->textBackgroundRect = transform.mapRect(*d->textBackgroundRect);
}
