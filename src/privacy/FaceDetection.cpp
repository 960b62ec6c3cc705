#include "privacy/FaceDetection.h"

#include "privacy/PrivacyEngine.h"

namespace PrivacyScanner {

QString defaultCascadeFolder() {
    return QStringLiteral("/usr/share/opencv4/lbpcascades");
}

bool detectFaces(const QImage& image, const QString& cascadeFolder, QList<QRect>& faces,
                 QString& error) {
    faces.clear();
    const PrivacyEngineLibrary* engine = privacyEngineLibrary(&error);
    return engine && engine->detectFaces(image, cascadeFolder, faces, error);
}

} // namespace PrivacyScanner
