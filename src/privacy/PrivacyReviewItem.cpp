/*
 * Turns a finding into what the review list shows: its masked text, a small picture cut from the
 * scanned image and the label of its kind. The item keeps the finding's own rectangle, since that
 * is what gets covered when the item is chosen; clipping and rounding affect the thumbnail alone.
 */
#include "privacy/PrivacyReviewItem.h"

#include "privacy/SensitiveText.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kThumbnailHeight = 40;

// Clips to the image, rounds to whole pixels, then flips to y-down for the copy; empty when
// nothing is left to show.
std::optional<QImage> thumbnailOf(const QImage& image, const YUpRect& rect) {
    const std::optional<YUpRect> inside =
        intersection(rect, YUpRect{0, 0, double(image.width()), double(image.height())});
    if (!inside)
        return std::nullopt;
    const YUpRect whole = integral(*inside);
    if (whole.width() < 1 || whole.height() < 1)
        return std::nullopt;
    const QImage crop = image.copy(toYDown(whole, image.height()).toRect());
    if (crop.isNull())
        return std::nullopt;
    // Keeps the proportions: a 120 by 30 crop becomes 160 by 40. A very narrow one would round
    // down to width 0, which scales to a null image.
    const int width = std::max(1, int(crop.width() * kThumbnailHeight / double(crop.height())));
    return crop.scaled(width, kThumbnailHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PrivacyReviewItem PrivacyReviewItem::fromFinding(const PrivacyFinding& finding,
                                                 const QImage& image) {
    return {finding.id, finding.kind, PrivacyScanner::maskedValue(finding.value, finding.kind),
            thumbnailOf(image, finding.rect), finding.rect};
}

QString kindLabel(PrivacyFinding::Kind kind) {
    using K = PrivacyFinding::Kind;
    switch (kind) {
    case K::face:
        return QCoreApplication::translate("PrivacyReview", "人脸");
    case K::name:
        return QCoreApplication::translate("PrivacyReview", "姓名");
    case K::phone:
        return QCoreApplication::translate("PrivacyReview", "手机号");
    case K::email:
        return QCoreApplication::translate("PrivacyReview", "邮箱");
    case K::bankCard:
        return QCoreApplication::translate("PrivacyReview", "银行卡号");
    case K::idCard:
        return QCoreApplication::translate("PrivacyReview", "身份证号");
    }
    return {};
}
