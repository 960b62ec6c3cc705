#include "privacy/PrivacyScanner.h"

#include "ocr/OCRError.h"
#include "ocr/OCRService.h"
#include "platform/ProcessMemory.h"
#include "privacy/FaceDetection.h"
#include "privacy/NameLayout.h"
#include "privacy/PictureAreas.h"
#include "privacy/PrivacyEngine.h"
#include "privacy/SensitiveText.h"
#include "privacy/TextCells.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrentRun>

#include <algorithm>
#include <chrono>

using Kind = PrivacyFinding::Kind;

namespace PrivacyScanner {
namespace {

constexpr int kDetectionSide = 2048;
constexpr std::chrono::seconds kTextEnginesKept{15};
constexpr double kSmallestSide = 4;
constexpr double kSmallestMargin = 2;
// How far a head reaches beyond the face the classifiers find, in shares of that face's size.
// Measured on portraits: the box runs from the brows to below the mouth, while hair reaches
// nearly a box's height above it and the ears half a box's width beside it.
constexpr double kHeadSides = 0.5;
constexpr double kHeadAbove = 1.0;
constexpr double kHeadBelow = 0.35;

bool isLargeEnough(const YUpRect& rect) {
    return rect.width() >= kSmallestSide && rect.height() >= kSmallestSide;
}

std::optional<YUpRect> usable(const std::optional<YUpRect>& rect) {
    if (rect && isLargeEnough(*rect))
        return rect;
    return std::nullopt;
}

void addFaces(const QList<QRect>& faces, const QSize& analysed, double width, double height,
              QList<PrivacyFinding>& findings) {
    // Boxes of the detection copy scale to the full image by the ratio of the sides, as the
    // copy's sides were truncated.
    const double sx = width / analysed.width();
    const double sy = height / analysed.height();
    for (const QRect& face : faces) {
        const YUpRect box = toYUp(
            QRectF(face.x() * sx, face.y() * sy, face.width() * sx, face.height() * sy), height);
        if (const std::optional<YUpRect> rect = faceRect(box, width, height))
            findings.append({QUuid::createUuid(), Kind::face, *rect,
                             QCoreApplication::translate("PrivacyScanner", "人脸")});
    }
}

void addLine(const RecognisedLine& line, const NameContext& names, double width, double height,
             QList<PrivacyFinding>& findings) {
    if (line.text.isEmpty())
        return;
    if (!usable(clippedRect(toYUp(line.rect, height), width, height)))
        return;
    const std::optional<YUpRect> lineRect =
        usable(clippedRect(toYUp(textCover(line.rect, line.rect), height), width, height));
    if (!lineRect)
        return;
    // The same thing found twice at one place of a line is reported once.
    QSet<QString> seen;
    for (const TextMatch& match : textMatches(line.text, names)) {
        const QString key =
            toRaw(match.kind) + u'|' +
            (match.range ? QStringLiteral("%1+%2").arg(match.range->start).arg(match.range->length)
                         : match.value);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        YUpRect rect = *lineRect;
        if (match.range) {
            const QRectF box = line.boxOf(match.range->start, match.range->length);
            if (!box.isNull()) {
                if (const std::optional<YUpRect> own = usable(
                        clippedRect(toYUp(textCover(box, line.rect), height), width, height)))
                    rect = *own;
            }
        }
        findings.append({QUuid::createUuid(), match.kind, rect, match.value});
    }
}

// The scan runs on the global pool, whose task must never wait for another task of that pool:
// on two cores both of its threads may be scans waiting for their faces.
QThreadPool& faceThreads() {
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

} // namespace

QRectF textCover(const QRectF& glyphs, const QRectF& line) {
    const double lineHeight = std::max(glyphs.height(), line.height());
    const double marginX = std::max(kSmallestMargin, lineHeight * 0.3);
    const double marginY = std::max(kSmallestMargin, lineHeight * 0.2);
    const double top = std::min(glyphs.top(), line.top()) - marginY;
    const double bottom = std::max(glyphs.bottom(), line.bottom()) + marginY;
    return QRectF(QPointF(glyphs.left() - marginX, top), QPointF(glyphs.right() + marginX, bottom));
}

Downscaled downscaled(const QImage& image, int maxSide) {
    const int longer = std::max(image.width(), image.height());
    if (longer <= maxSide)
        return {image, 1.0};
    const double scale = double(maxSide) / longer;
    const QSize size(std::max(1, int(image.width() * scale)),
                     std::max(1, int(image.height() * scale)));
    QImage copy = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (copy.isNull())
        return {image, 1.0};
    return {copy, scale};
}

std::optional<YUpRect> clippedRect(const YUpRect& rect, double width, double height) {
    const std::optional<YUpRect> inside = intersection(rect, YUpRect{0, 0, width, height});
    if (!inside || inside->isEmpty())
        return std::nullopt;
    return integral(*inside);
}

std::optional<YUpRect> faceRect(const YUpRect& box, double width, double height) {
    const std::optional<YUpRect> clipped = clippedRect(box, width, height);
    if (!clipped)
        return std::nullopt;
    // The classifiers' box holds the eyes, nose and mouth; hair, ears and chin lie around it,
    // most of all above.
    const double w = clipped->width();
    const double h = clipped->height();
    return usable(clippedRect({clipped->minX - kHeadSides * w, clipped->minY - kHeadBelow * h,
                               clipped->maxX + kHeadSides * w, clipped->maxY + kHeadAbove * h},
                              width, height));
}

void sortFindings(QList<PrivacyFinding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PrivacyFinding& a, const PrivacyFinding& b) {
                         const QString ka = toRaw(a.kind);
                         const QString kb = toRaw(b.kind);
                         if (ka != kb)
                             return ka < kb;
                         return a.rect.maxY > b.rect.maxY;
                     });
}

Detectors systemDetectors() {
    return {[](const QImage& image, QList<QRect>& faces, QString& error) {
                return detectFaces(image, defaultCascadeFolder(), faces, error);
            },
            [](const QImage& image, QList<RecognisedLine>& lines, QString& error) {
                try {
                    lines = OCRService::recognizeLines(image);
                    // Loading the engines again costs a check more than reading with them:
                    // one of each model stays for the next check if it comes soon (the next
                    // capture, or this one again once masked), and goes sooner than after a
                    // recognition.
                    OCRService::releaseIdleEnginesAfter(kTextEnginesKept);
                    return true;
                } catch (const OCRError& failure) {
                    error = failure.message();
                    return false;
                }
            }};
}

ScanResult scan(const QImage& image, const Detectors& detectors) {
    ScanResult result;
    if (image.isNull())
        return result;
    const double width = image.width();
    const double height = image.height();
    // Faces on one thread while the text engines read the blocks of the image on theirs.
    QList<QRect> faces;
    QFuture<bool> faceCheck = QtConcurrent::run(&faceThreads(), [&] {
        const QImage copy = downscaled(image, kDetectionSide).image;
        const bool ran = detectors.faces(copy, faces, result.faceError);
        if (ran)
            addFaces(faces, copy.size(), width, height, result.findings);
        return ran;
    });
    QList<RecognisedLine> lines;
    QString textError;
    // The lines are judged with the engine's phone numbers: without it the text is not checked,
    // and is never reported as holding nothing. Held for the whole check, so its library is
    // not closed and loaded again between lines.
    const EngineUse<PrivacyEngineLibrary> engine = usePrivacyEngine(&textError);
    bool textRan = bool(engine);
    // Read with the avatars and icons painted over: beside a name they are read as part of it.
    if (textRan)
        textRan = detectors.lines(withoutPictures(image), lines, textError);
    faceCheck.waitForFinished();
    result.textError = textError;
    if (textRan) {
        for (RecognisedLine& line : lines)
            line = withGapsSpaced(withoutStrayLeads(line));
        const NameLayout layout(lines);
        for (qsizetype i = 0; i < lines.size(); ++i)
            addLine(lines[i], layout.contextOf(i), width, height, result.findings);
    }
    sortFindings(result.findings);
    // The classifiers, the recognition's images and the lines are gone with this check.
    releaseFreeMemoryLater();
    return result;
}

} // namespace PrivacyScanner
