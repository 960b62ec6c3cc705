#include "privacy/FaceDetection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>

namespace PrivacyScanner {
namespace {

struct Classifiers {
    QString folder;
    cv::CascadeClassifier frontal;
    cv::CascadeClassifier profile;
};

// Loading a classifier parses megabytes of XML; each worker thread keeps its own, since a
// classifier must not be shared between threads that detect at once.
Classifiers* classifiersIn(const QString& folder) {
    thread_local std::unique_ptr<Classifiers> loaded;
    if (loaded && loaded->folder == folder)
        return loaded.get();
    auto fresh = std::make_unique<Classifiers>();
    fresh->folder = folder;
    const QDir dir(folder);
    const auto load = [&dir](cv::CascadeClassifier& classifier, const char* name) {
        const QString path = dir.filePath(QLatin1String(name));
        return QFile::exists(path) && classifier.load(QFile::encodeName(path).toStdString());
    };
    if (!load(fresh->frontal, "lbpcascade_frontalface_improved.xml") ||
        !load(fresh->profile, "lbpcascade_profileface.xml"))
        return nullptr;
    loaded = std::move(fresh);
    return loaded.get();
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

std::vector<cv::Rect> detect(cv::CascadeClassifier& classifier, const cv::Mat& grey) {
    std::vector<cv::Rect> found;
    const int smallest = std::max(20, std::min(grey.cols, grey.rows) / 40);
    classifier.detectMultiScale(grey, found, 1.2, 4, 0, cv::Size(smallest, smallest));
    return found;
}

} // namespace

QString defaultCascadeFolder() {
    return QStringLiteral("/usr/share/opencv4/lbpcascades");
}

bool detectFaces(const QImage& image, const QString& cascadeFolder, QList<QRect>& faces,
                 QString& error) {
    faces.clear();
    Classifiers* classifiers = classifiersIn(cascadeFolder);
    if (!classifiers) {
        error = QCoreApplication::translate("PrivacyScanner", "找不到人脸识别模型（opencv-data）");
        return false;
    }
    if (image.isNull())
        return true;
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, grey.bits(),
                       std::size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    cv::equalizeHist(view, equalised);
    for (const cv::Rect& r : detect(classifiers->frontal, equalised))
        addUnlessSeen(faces, QRect(r.x, r.y, r.width, r.height));
    // The profile classifier knows faces turned one way; the mirrored image shows the others.
    for (const cv::Rect& r : detect(classifiers->profile, equalised))
        addUnlessSeen(faces, QRect(r.x, r.y, r.width, r.height));
    cv::Mat mirrored;
    cv::flip(equalised, mirrored, 1);
    for (const cv::Rect& r : detect(classifiers->profile, mirrored))
        addUnlessSeen(faces, QRect(equalised.cols - r.x - r.width, r.y, r.width, r.height));
    return true;
}

} // namespace PrivacyScanner
