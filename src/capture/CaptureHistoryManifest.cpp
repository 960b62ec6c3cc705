#include "capture/CaptureHistoryManifest.h"

#include "app/StoreFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

// The date form the manifest has always used: seconds from this moment, not Unix time.
const QDateTime& referenceDate() {
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

// About three thousand years either way; keeps the date arithmetic in range.
constexpr double maxSeconds = 1e11;

} // namespace

QString historyFileName(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
}

QByteArray encodeManifest(const QList<CaptureHistoryEntry>& entries) {
    QJsonArray array;
    for (const CaptureHistoryEntry& entry : entries) {
        const double seconds = double(referenceDate().msecsTo(entry.createdAt)) / 1000.0;
        array.append(QJsonObject{
            {QStringLiteral("id"), entry.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("fileName"), entry.fileName},
            {QStringLiteral("createdAt"), seconds},
            {QStringLiteral("width"), entry.width},
            {QStringLiteral("height"), entry.height},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<DecodedManifest> decodeManifest(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    DecodedManifest decoded;
    QSet<QUuid> seen;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(QLatin1StringView("id"));
        const QJsonValue fileName = object.value(QLatin1StringView("fileName"));
        const QJsonValue createdAt = object.value(QLatin1StringView("createdAt"));
        const QJsonValue width = object.value(QLatin1StringView("width"));
        const QJsonValue height = object.value(QLatin1StringView("height"));
        if (!id.isString() || !fileName.isString() || !createdAt.isDouble() || !width.isDouble() ||
            !height.isDouble())
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(id.toString());
        if (uuid.isNull())
            return std::nullopt;

        // Two entries naming one file would let trimming one delete the other's screenshot; a
        // name that is the record's own in other letter case still names only its file.
        const QString name = fileName.toString();
        const auto pixelWidth = pixelCount(width);
        const auto pixelHeight = pixelCount(height);
        const double seconds = createdAt.toDouble();
        if (name.compare(historyFileName(uuid), Qt::CaseInsensitive) != 0 || seen.contains(uuid) ||
            !pixelWidth || !pixelHeight || !(std::abs(seconds) <= maxSeconds)) {
            decoded.setAside.append(object);
            // A repeated record's file is its first record's, which is kept.
            if (!seen.contains(uuid) && isPlainFileName(name) &&
                !decoded.setAsideFileNames.contains(name))
                decoded.setAsideFileNames.append(name);
            continue;
        }
        CaptureHistoryEntry entry;
        entry.id = uuid;
        entry.fileName = name;
        entry.createdAt = referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
        entry.width = *pixelWidth;
        entry.height = *pixelHeight;
        decoded.entries.append(entry);
        seen.insert(uuid);
    }
    return decoded;
}
