// The engine library of the privacy check: OpenCV's face classifiers and libphonenumber (with
// protobuf). Loaded on first use and closed again once idle (platform/EngineLibraryUse.h);
// what it hands over is all the program calls.
#pragma once

#include "platform/EngineLibraryUse.h"
#include "privacy/SensitiveText.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

struct PrivacyEngineLibrary {
    // Faces of the image in its y-down pixels, one box per face, with the classifiers of the
    // folder loaded for this call; false with the reason in `error` when they cannot be.
    bool (*detectFaces)(const QImage& image, const QString& cascadeFolder, QList<QRect>& faces,
                        QString& error);
    // Phone numbers of a line of text, each as written, with its range in the line.
    QList<PrivacyScanner::TextMatch> (*detectPhoneNumbers)(const QString& line);
    // Whether the digits are a number the phone plan of mainland China gives out.
    bool (*isAssignedChineseNumber)(const QString& digits);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kPrivacyEngineLibraryFile = "libvistrel-privacy-engine.so";

// A use of the library, loaded unless it is; empty with an error in the user's words naming the
// packages to install. Safe from any thread.
[[nodiscard]] EngineUse<PrivacyEngineLibrary> usePrivacyEngine(QString* error);

// The engine code itself, built into the engine library (and, for tests, into the program).
namespace PrivacyEngineCode {

[[nodiscard]] bool detectFaces(const QImage& image, const QString& cascadeFolder,
                               QList<QRect>& faces, QString& error);
[[nodiscard]] QList<PrivacyScanner::TextMatch> detectPhoneNumbers(const QString& line);
// Where faces too small for the classifiers' window at full size can be: the photo-like areas
// of the image (avatars, thumbnails), with a margin; text and flat colour hold none.
[[nodiscard]] QList<QRect> smallFaceAreas(const QImage& image);
[[nodiscard]] bool isAssignedChineseNumber(const QString& digits);

} // namespace PrivacyEngineCode
