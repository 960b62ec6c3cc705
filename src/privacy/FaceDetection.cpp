/*
 * Hands face detection to the privacy engine library, and passes back its boxes, its error text
 * and whether it succeeded.
 */
#include "privacy/FaceDetection.h"

#include "privacy/PrivacyEngine.h"

namespace PrivacyScanner {

QString defaultCascadeFolder() {
    return QStringLiteral("/usr/share/opencv4/lbpcascades");
}

bool detectFaces(const QImage& image, const QString& cascadeFolder, QList<QRect>& faces,
                 QString& error) {
    // Emptied first, so a missing engine leaves no boxes of an earlier call.
    faces.clear();
    const EngineUse<PrivacyEngineLibrary> engine = usePrivacyEngine(&error);
    if (!engine)
        return false;
    const bool ran = engine.work([&](const PrivacyEngineLibrary& privacy) {
        return privacy.detectFaces(image, cascadeFolder, faces, error);
    });
    error = ownedText(error);
    return ran;
}

} // namespace PrivacyScanner
