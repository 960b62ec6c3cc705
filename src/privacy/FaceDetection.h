// Faces in a photo or screenshot through OpenCV's cascade classifiers: frontal faces, and
// faces in profile turned either way.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace PrivacyScanner {

// Where the classifiers are read from; the folder opencv-data installs.
[[nodiscard]] QString defaultCascadeFolder();

// The faces of `image` in its y-down pixels, one box per face. False, with the reason in
// `error`, when a classifier cannot be loaded from `cascadeFolder`.
[[nodiscard]] bool detectFaces(const QImage& image, const QString& cascadeFolder,
                               QList<QRect>& faces, QString& error);

} // namespace PrivacyScanner
