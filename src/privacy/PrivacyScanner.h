// Finds the places in an image that may show personal data: faces, and text lines holding a
// name, a phone number, an e-mail address, an identity-card or a bank-card number. Stateless;
// slow (face detection and text recognition), so callers run it off the main thread.
#pragma once

#include "ocr/RecognisedLine.h"
#include "privacy/PrivacyFinding.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

namespace PrivacyScanner {

// The two checks a scan runs; each fills its list, or answers false with the reason.
struct Detectors {
    // Faces of the (possibly reduced) detection copy, y-down pixels of that copy.
    std::function<bool(const QImage&, QList<QRect>&, QString&)> faces;
    // Text lines of the full-size image, y-down pixels.
    std::function<bool(const QImage&, QList<RecognisedLine>&, QString&)> lines;
};

// OpenCV's cascades from opencv-data and the text-recognition engine.
[[nodiscard]] Detectors systemDetectors();

struct ScanResult {
    // Sorted by kind (bankCard, email, face, idCard, name, phone), then top edge first.
    QList<PrivacyFinding> findings;
    // Why a check could not run; empty when it ran.
    QString faceError;
    QString textError;

    [[nodiscard]] bool failed() const { return !faceError.isEmpty() && !textError.isEmpty(); }
};

[[nodiscard]] ScanResult scan(const QImage& image, const Detectors& detectors = systemDetectors());

struct Downscaled {
    QImage image;
    double scale = 1.0;
};
// The image reduced so that its longer side is at most `maxSide`; itself with scale 1 when it
// already fits or the copy cannot be made.
[[nodiscard]] Downscaled downscaled(const QImage& image, int maxSide);

// The rectangle inside (0, 0, width, height), widened to whole pixels; nullopt when nothing
// of it is inside.
[[nodiscard]] std::optional<YUpRect> clippedRect(const YUpRect& rect, double width, double height);
// What covers text whose glyph boxes (y-down) lie on a line: the engine's boxes are of the
// binarised ink, so they miss smoothed edges, accents and parts of a character it read apart.
// The cover spans the line's whole height and reaches a margin beyond, by a share of the line
// height on each side.
[[nodiscard]] QRectF textCover(const QRectF& glyphs, const QRectF& line);
// The head around a face's box (y-up): half its width on each side, a third of its height
// below and its whole height above, clipped; nullopt under 4 by 4 pixels.
[[nodiscard]] std::optional<YUpRect> faceRect(const YUpRect& box, double width, double height);
// Stable: kinds by raw name, then the higher top edge first.
void sortFindings(QList<PrivacyFinding>& findings);

} // namespace PrivacyScanner
