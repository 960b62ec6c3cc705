/*
 * Converts pins to and from the JSON manifest and makes and checks the names of their image files.
 * Decoding goes from strict parsing of each record, through a sort by last access, to the removal
 * of duplicates, and what fails either check is returned as its original JSON. The same file name
 * rule guards what is read that the naming functions satisfy when writing. Nothing here touches
 * the disk or keeps state.
 */
#include "pins/PinLibraryEntry.h"

#include "app/StoreFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString pngSuffix = QStringLiteral(".png");

// One spelling for file names and the manifest. An id read in lower case parses to the same QUuid
// and is written back in upper case.
QString canonical(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QJsonValue milliseconds(const QDateTime& date) {
    return double(date.toMSecsSinceEpoch());
}

// The finite and range checks come before llround(), whose result is unspecified for values
// outside its integer type. The limit of 1e16 ms is roughly 317,000 years to either side of 1970
// and fits a qint64 easily.
std::optional<QDateTime> dateFrom(const QJsonValue& value) {
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    const double ms = value.toDouble();
    // QDateTime covers far more, but a date beyond a few hundred thousand years is no pin's.
    constexpr double limit = 1e16;
    if (std::abs(ms) > limit)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ms)), Qt::UTC);
}

// Checks the JSON types first and the values second, so a string where a number belongs is refused
// and not read as 0. One bad field refuses the whole record.
std::optional<PinLibraryEntry> recordFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue fileName = object.value(QLatin1String("fileName"));
    const QJsonValue scale = object.value(QLatin1String("scale"));
    const auto createdAt = dateFrom(object.value(QLatin1String("createdAt")));
    const auto lastAccessedAt = dateFrom(object.value(QLatin1String("lastAccessedAt")));
    const auto width = pixelCount(object.value(QLatin1String("pixelWidth")));
    const auto height = pixelCount(object.value(QLatin1String("pixelHeight")));
    if (!id.isString() || !fileName.isString() || !scale.isDouble() || !createdAt ||
        !lastAccessedAt || !width || !height)
        return std::nullopt;
    PinLibraryEntry entry;
    entry.id = QUuid::fromString(id.toString());
    entry.fileName = fileName.toString();
    entry.scale = scale.toDouble();
    if (entry.id.isNull() || !isAcceptablePinFileName(entry.fileName) ||
        !std::isfinite(entry.scale) || entry.scale <= 0)
        return std::nullopt;
    // Runs after the check for zero and below, so 0.001 is raised to 0.01 while -1 is refused, not
    // raised.
    entry.scale = std::max(entry.scale, minimumPinScale);
    entry.createdAt = *createdAt;
    entry.lastAccessedAt = *lastAccessedAt;
    entry.pixelWidth = *width;
    entry.pixelHeight = *height;
    return entry;
}

} // namespace

QString pinFileName(const QUuid& id) {
    return canonical(id) + pngSuffix;
}

QString replacedPinFileName(const QUuid& id, const QUuid& revision) {
    return canonical(id) + u'-' + canonical(revision) + pngSuffix;
}

bool isAcceptablePinFileName(const QString& fileName) {
    // The size test refuses a bare ".png", and endsWith() is case-sensitive, so "a.PNG" is refused
    // too.
    return isPlainFileName(fileName) && fileName.size() > pngSuffix.size() &&
           fileName.endsWith(pngSuffix);
}

QByteArray encodePinManifest(const QList<PinLibraryEntry>& entries) {
    QJsonArray array;
    for (const PinLibraryEntry& entry : entries) {
        // QJsonObject keeps its keys sorted, which is the order readers of the file expect.
        array.append(QJsonObject{
            {QStringLiteral("createdAt"), milliseconds(entry.createdAt)},
            {QStringLiteral("fileName"), entry.fileName},
            {QStringLiteral("id"), canonical(entry.id)},
            {QStringLiteral("lastAccessedAt"), milliseconds(entry.lastAccessedAt)},
            {QStringLiteral("pixelHeight"), entry.pixelHeight},
            {QStringLiteral("pixelWidth"), entry.pixelWidth},
            {QStringLiteral("scale"), entry.scale},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// An empty array gives a result with no entries, which differs from no result: callers take the
// latter as an unreadable manifest.
std::optional<DecodedPinManifest> decodePinManifest(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    DecodedPinManifest decoded;
    // Each parsed entry travels with its source value, so a duplicate found later can be set aside
    // unaltered, unknown keys included.
    QList<std::pair<PinLibraryEntry, QJsonValue>> records;
    for (const QJsonValue& value : document.array()) {
        if (auto entry = recordFrom(value))
            records.append({std::move(*entry), value});
        else
            decoded.setAside.append(value);
    }
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.first.lastAccessedAt > b.first.lastAccessedAt;
    });
    // After the sort the first record of an identifier is its most recently used one. A
    // second pin naming a kept pin's file would take the image with it when it goes.
    QSet<QUuid> seen;
    QSet<QString> listed;
    // Two records with one id, used at 5 and at 9, arrive here as 9, 5: the one used at 9 is kept
    // and the other set aside. A refused record adds neither its id nor its file name to the sets,
    // so it cannot block a later one.
    for (const auto& [entry, value] : records) {
        if (seen.contains(entry.id) || listed.contains(entry.fileName)) {
            decoded.setAside.append(value);
            continue;
        }
        seen.insert(entry.id);
        listed.insert(entry.fileName);
        decoded.entries.append(entry);
    }
    return decoded;
}

void sortByLastAccess(QList<PinLibraryEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PinLibraryEntry& a, const PinLibraryEntry& b) {
                         return a.lastAccessedAt > b.lastAccessedAt;
                     });
}
