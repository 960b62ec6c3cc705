#include "privacy/PrivacyEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace PrivacyEngineCode {
namespace {

// Faces smaller than this are not looked for at all; those up to kEnlargedUpTo are looked for in
// an enlarged copy, when that copy's longer side stays within kLargestEnlarged.
constexpr int kTinyFace = 16;
constexpr int kSmallestFace = 20;
constexpr int kEnlargedUpTo = 56;
constexpr int kLargestEnlarged = 4096;
// Photo-like cells of this side, with at least kPhotoColours colours (eight levels a channel)
// and none of them on more than kPhotoMostShare of the cell.
constexpr int kCell = 12;
constexpr int kPhotoColours = 12;
constexpr double kPhotoMostShare = 0.4;
// Photo-like areas over more than this share of the image: the image is a photo.
constexpr double kWholeShare = 0.4;

struct Classifiers {
    cv::CascadeClassifier frontal;
    cv::CascadeClassifier profile;
};

// Loaded for each check and dropped after it: the two cascades are small files read in a few
// milliseconds, and an idle program should hold nothing of them.
std::unique_ptr<Classifiers> classifiersIn(const QString& folder) {
    auto loaded = std::make_unique<Classifiers>();
    const QDir dir(folder);
    const auto load = [&dir](cv::CascadeClassifier& classifier, const char* name) {
        const QString path = dir.filePath(QLatin1String(name));
        return QFile::exists(path) && classifier.load(QFile::encodeName(path).toStdString());
    };
    if (!load(loaded->frontal, "lbpcascade_frontalface_improved.xml") ||
        !load(loaded->profile, "lbpcascade_profileface.xml"))
        return nullptr;
    return loaded;
}

double overlapRatio(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    if (common.isEmpty())
        return 0;
    const double smaller = std::min(a.width() * a.height(), b.width() * b.height());
    return common.width() * common.height() / smaller;
}

void addUnlessSeen(QList<QRect>& faces, const QRect& face) {
    const bool seen = std::any_of(faces.begin(), faces.end(), [&](const QRect& known) {
        return overlapRatio(known, face) > 0.4;
    });
    if (!seen)
        faces.append(face);
}

// Faces from `minSide` up to `maxSide` pixels (0: no upper bound).
std::vector<cv::Rect> detect(cv::CascadeClassifier& classifier, const cv::Mat& grey, int minSide,
                             int maxSide) {
    std::vector<cv::Rect> found;
    classifier.detectMultiScale(grey, found, 1.1, 4, 0, cv::Size(minSide, minSide),
                                cv::Size(maxSide, maxSide));
    return found;
}

// Frontal faces, and profiles turned either way (the classifier knows one way; the mirrored
// image shows the others), in `scale` times the pixels of the image searched, which lies at
// `origin` of the whole.
void detectAll(Classifiers& classifiers, const cv::Mat& grey, int minSide, int maxSide,
               double scale, QList<QRect>& faces, QPoint origin = {}) {
    const auto add = [&](const cv::Rect& r, bool mirrored) {
        const int x = mirrored ? grey.cols - r.x - r.width : r.x;
        addUnlessSeen(faces, QRect(origin.x() + qRound(x / scale), origin.y() + qRound(r.y / scale),
                                   qRound(r.width / scale), qRound(r.height / scale)));
    };
    for (const cv::Rect& r : detect(classifiers.frontal, grey, minSide, maxSide))
        add(r, false);
    for (const cv::Rect& r : detect(classifiers.profile, grey, minSide, maxSide))
        add(r, false);
    cv::Mat mirrored;
    cv::flip(grey, mirrored, 1);
    for (const cv::Rect& r : detect(classifiers.profile, mirrored, minSide, maxSide))
        add(r, true);
}

} // namespace

QList<QRect> smallFaceAreas(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int columns = (image.width() + kCell - 1) / kCell;
    const int rows = (image.height() + kCell - 1) / kCell;
    // Photo-like cells: many colours, none of them most of the cell. Text is its ground and one
    // ink with the shades between; flat areas are one colour.
    std::vector<char> photo(std::size_t(columns) * std::size_t(rows), 0);
    std::array<int, 512> counts{};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            counts.fill(0);
            const QRect cell = QRect(column * kCell, row * kCell, kCell, kCell) & image.rect();
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = cell.left(); x <= cell.right(); ++x)
                    ++counts[std::size_t(((qRed(line[x]) >> 5) << 6) |
                                         ((qGreen(line[x]) >> 5) << 3) | (qBlue(line[x]) >> 5))];
            }
            const int pixels = cell.width() * cell.height();
            const int most = *std::max_element(counts.begin(), counts.end());
            const auto colours =
                std::count_if(counts.begin(), counts.end(), [](int count) { return count >= 2; });
            photo[std::size_t(row * columns + column)] =
                colours >= kPhotoColours && most < kPhotoMostShare * pixels;
        }
    }
    // Areas of touching photo cells, with a cell of margin all round for the classifiers' window.
    QList<QRect> areas;
    std::vector<char> seen(photo.size(), 0);
    for (int start = 0; start < int(photo.size()); ++start) {
        if (!photo[std::size_t(start)] || seen[std::size_t(start)])
            continue;
        QRect cells;
        std::vector<int> pending{start};
        seen[std::size_t(start)] = 1;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int column = at % columns;
            const int row = at / columns;
            cells |= QRect(column, row, 1, 1);
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int c = column + dx;
                    const int r = row + dy;
                    const auto next = std::size_t(r * columns + c);
                    if (c < 0 || r < 0 || c >= columns || r >= rows || !photo[next] || seen[next])
                        continue;
                    seen[next] = 1;
                    pending.push_back(int(next));
                }
            }
        }
        const QRect area = QRect(cells.x() * kCell, cells.y() * kCell, cells.width() * kCell,
                                 cells.height() * kCell)
                               .adjusted(-kCell, -kCell, kCell, kCell) &
                           image.rect();
        if (area.width() >= kTinyFace && area.height() >= kTinyFace)
            areas.append(area);
    }
    return areas;
}

bool detectFaces(const QImage& image, const QString& cascadeFolder, QList<QRect>& faces,
                 QString& error) {
    faces.clear();
    const std::unique_ptr<Classifiers> classifiers = classifiersIn(cascadeFolder);
    if (!classifiers) {
        error = QCoreApplication::translate("PrivacyScanner", "找不到人脸识别模型（opencv-data）");
        return false;
    }
    if (image.isNull())
        return true;
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, grey.bits(),
                       std::size_t(grey.bytesPerLine()));
    // A screenshot is mostly flat colour: a histogram equalised over all of it stretches the
    // background and flattens the small faces in it. Contrast is evened out tile by tile.
    cv::Mat evened;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(view, evened);
    const int smallest = std::max(kSmallestFace, std::min(grey.width(), grey.height()) / 40);
    detectAll(*classifiers, evened, smallest, 0, 1.0, faces);
    // Chat avatars and faces in lists are smaller than the classifiers' window: those are looked
    // for again in copies twice the size of the photo-like areas alone (most of a screenshot is
    // text and flat colour, where no face is), and only at the sizes the first pass could not
    // see.
    if (std::max(grey.width(), grey.height()) * 2 <= kLargestEnlarged) {
        QList<QRect> areas = smallFaceAreas(image);
        qint64 covered = 0;
        for (const QRect& area : areas)
            covered += qint64(area.width()) * area.height();
        // A photo is photo-like all over: searched whole, as one area.
        if (covered > kWholeShare * double(grey.width()) * grey.height())
            areas = {QRect(0, 0, grey.width(), grey.height())};
        for (const QRect& area : areas) {
            cv::Mat enlarged;
            cv::resize(evened(cv::Rect(area.x(), area.y(), area.width(), area.height())), enlarged,
                       cv::Size(), 2.0, 2.0, cv::INTER_LINEAR);
            detectAll(*classifiers, enlarged, 2 * kTinyFace, 2 * kEnlargedUpTo, 2.0, faces,
                      area.topLeft());
        }
    }
    return true;
}

} // namespace PrivacyEngineCode
