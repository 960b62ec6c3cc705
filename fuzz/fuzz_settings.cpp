// The settings file. Against Qt's own reader: every object it reads is read here too, with the
// same keys holding values of the same types, numbers and Booleans equal, and the settings store
// reading that file gives each key's value back through its typed reads, so no preference that
// type-checks is lost. And an object read is written back as text the reader takes again, whole.
#include "app/SettingsJson.h"
#include "app/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

QString withoutByteOrderMarks(QString text) {
    return text.remove(QChar(0xFEFF));
}

// Qt's reader drops U+FEFF starting a key, ours keeps it: the key of ours that Qt reads as `key`.
std::optional<QString> oursFor(const QJsonObject& ours, const QString& key) {
    if (ours.contains(key))
        return key;
    for (auto it = ours.begin(); it != ours.end(); ++it) {
        if (withoutByteOrderMarks(it.key()) == withoutByteOrderMarks(key))
            return it.key();
    }
    return std::nullopt;
}

// What the settings store gives back of a value Qt read: the typed read a preference of that
// type uses.
void requireStored(const UserDefaults& defaults, const QString& key, const QJsonValue& expected) {
    switch (expected.type()) {
    case QJsonValue::Double:
        require(defaults.storedNumber(key) == expected.toDouble());
        return;
    case QJsonValue::Bool:
        require(defaults.storedBoolean(key) == expected.toBool());
        return;
    case QJsonValue::String:
        require(defaults.string(key) == expected.toString());
        return;
    case QJsonValue::Array: {
        const QJsonArray array = expected.toArray();
        const bool strings = std::all_of(array.begin(), array.end(),
                                         [](const QJsonValue& item) { return item.isString(); });
        if (strings)
            require(defaults.stringArray(key) == expected.toVariant().toStringList());
        return;
    }
    default:
        require(defaults.contains(key));
        return;
    }
}

void checkAgainstQt(QByteArrayView input, const std::optional<QJsonObject>& ours) {
    const QJsonDocument qt = QJsonDocument::fromJson(input.toByteArray());
    if (!qt.isObject())
        return;
    require(ours.has_value());
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(input.data(), input.size());
    }
    const UserDefaults defaults(path);
    const QJsonObject theirs = qt.object();
    for (auto it = theirs.begin(); it != theirs.end(); ++it) {
        const auto key = oursFor(*ours, it.key());
        require(key.has_value());
        // A key that was U+FEFF apart is another key of ours: only its presence is compared, as
        // Qt's object may hold it twice.
        if (*key != it.key())
            continue;
        // Looked up, not iterated: Qt's object can hold a key twice when U+FEFF was dropped from
        // one of them, and a lookup finds the one that counts.
        const QJsonValue expected = theirs.value(it.key());
        const QJsonValue value = ours->value(it.key());
        require(value.type() == expected.type());
        if (value.isDouble() || value.isBool())
            require(value == expected);
        requireStored(defaults, *key, expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto object = parseSettingsJson(input);
    checkAgainstQt(input, object);
    if (!object)
        return 0;
    const auto text = settingsJsonText(*object);
    if (!text)
        return 0; // too large to write: refused, never written half readable
    const auto again = parseSettingsJson(*text);
    require(again && *again == *object);
    return 0;
}
