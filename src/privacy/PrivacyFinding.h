// One place in an image that may show personal data.
#pragma once

#include "annotation/YUpGeometry.h"
#include "app/StoredEnum.h"

#include <QString>
#include <QUuid>

#include <array>
#include <utility>

struct PrivacyFinding {
    enum class Kind { face, name, phone, email, bankCard, idCard };

    QUuid id;
    Kind kind = Kind::face;
    // Pixels of the scanned image, origin at its bottom left; whole pixels, inside the image,
    // at least 4 by 4.
    YUpRect rect;
    // The text found (a bank card's digits alone), or "人脸" for a face.
    QString value;
};

template <> struct StoredEnumTable<PrivacyFinding::Kind> {
    using K = PrivacyFinding::Kind;
    static constexpr std::array<std::pair<K, const char*>, 6> entries{{{K::face, "face"},
                                                                       {K::name, "name"},
                                                                       {K::phone, "phone"},
                                                                       {K::email, "email"},
                                                                       {K::bankCard, "bankCard"},
                                                                       {K::idCard, "idCard"}}};
};
