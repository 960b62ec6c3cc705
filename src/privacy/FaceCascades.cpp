#include "privacy/PrivacyEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <memory>

namespace PrivacyEngineCode {
namespace {

// Faces smaller than this are not looked for at all; those up to kEnlargedUpTo are looked for in
// an enlarged copy, when that copy's longer side stays within kLargestEnlarged.
constexpr int kTinyFace = 16;
constexpr int kSmallestFace = 20;
constexpr int kEnlargedUpTo = 56;
constexpr int kLargestEnlarged = 4096;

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
// image shows the others), in `scale` times the pixels of the image searched.
void detectAll(Classifiers& classifiers, const cv::Mat& grey, int minSide, int maxSide,
               double scale, QList<QRect>& faces) {
    const auto add = [&](const cv::Rect& r, bool mirrored) {
        const int x = mirrored ? grey.cols - r.x - r.width : r.x;
        addUnlessSeen(faces, QRect(qRound(x / scale), qRound(r.y / scale), qRound(r.width / scale),
                                   qRound(r.height / scale)));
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
    // for again in a copy twice the size, where only the sizes the first pass could not see are
    // searched.
    if (std::max(grey.width(), grey.height()) * 2 <= kLargestEnlarged) {
        cv::Mat enlarged;
        cv::resize(evened, enlarged, cv::Size(), 2.0, 2.0, cv::INTER_LINEAR);
        detectAll(*classifiers, enlarged, 2 * kTinyFace, 2 * kEnlargedUpTo, 2.0, faces);
    }
    return true;
}

} // namespace PrivacyEngineCode
