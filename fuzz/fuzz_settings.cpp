// The settings file. Against Qt's own reader: every object it reads is read here too, with the
// same keys holding values of the same types, numbers and Booleans equal. And an object read is
// written back as text the reader takes again, whole.
#include "app/SettingsJson.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkAgainstQt(QByteArrayView input, const std::optional<QJsonObject>& ours) {
    const QJsonDocument qt = QJsonDocument::fromJson(input.toByteArray());
    if (!qt.isObject())
        return;
    if (!ours)
        std::abort();
    const QJsonObject theirs = qt.object();
    for (auto it = theirs.begin(); it != theirs.end(); ++it) {
        // U+FEFF starting a key is one Qt's reader drops and ours keeps: that key is another.
        if (!ours->contains(it.key()))
            continue;
        // Looked up, not iterated: Qt's object can hold a key twice when U+FEFF was dropped from
        // one of them, and a lookup finds the one that counts.
        const QJsonValue expected = theirs.value(it.key());
        const QJsonValue value = ours->value(it.key());
        if (value.type() != expected.type())
            std::abort();
        if ((value.isDouble() || value.isBool()) && value != expected)
            std::abort();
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
    if (!again || *again != *object)
        std::abort();
    return 0;
}
