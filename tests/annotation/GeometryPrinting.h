// Readable QCOMPARE failures for the y-up geometry types.
#pragma once

#include "annotation/YUpGeometry.h"

#include <QTest>

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// the type. QTest::toString returns a heap buffer that the caller, here QtTest, frees.
inline char* toString(const YUpPoint& point) {
    return QTest::toString(QStringLiteral("YUpPoint(%1, %2)").arg(point.x).arg(point.y));
}

inline char* toString(const YUpRect& rect) {
    return QTest::toString(QStringLiteral("YUpRect(minX %1, minY %2, maxX %3, maxY %4)")
                               .arg(rect.minX)
                               .arg(rect.minY)
                               .arg(rect.maxX)
                               .arg(rect.maxY));
}
