// One row of the privacy review list, made from a finding on the main thread.
#pragma once

#include "privacy/PrivacyFinding.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <optional>

struct PrivacyReviewItem {
    QUuid id;
    PrivacyFinding::Kind kind = PrivacyFinding::Kind::face;
    QString maskedValue;
    // The spot as found, 40 pixels high; none when nothing of it lies inside the image.
    std::optional<QImage> thumbnail;
    // Unchanged from the finding: pixels of the scanned image, origin at the bottom left.
    YUpRect rect;

    [[nodiscard]] static PrivacyReviewItem fromFinding(const PrivacyFinding& finding,
                                                       const QImage& image);
};

// The kind's label in the list: "人脸", "姓名", "手机号", "邮箱", "银行卡号", "身份证号".
[[nodiscard]] QString kindLabel(PrivacyFinding::Kind kind);
