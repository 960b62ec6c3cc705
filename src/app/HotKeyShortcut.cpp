/*
 * Converts a key combination between its stored text, its two numbers and the label shown to the
 * user, and judges whether it may be grabbed for the whole desktop. parse reads what storedForm
 * writes, while displayString takes its key labels from a table built once from carbonKeys(). Both
 * displayString and isUsableSystemWide settle the disabled case before they look at the modifiers.
 */
#include "app/HotKeyShortcut.h"

#include "platform/CarbonKeys.h"

#include <QList>
#include <QStringList>

#include <limits>

namespace {

std::optional<quint32> parseUnsigned(QStringView text) {
    // The digit check is needed because toULongLong also takes a sign and surrounding spaces: "+5"
    // and " 5" are refused here.
    for (const QChar character : text) {
        if (character < u'0' || character > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // 4294967295 still fits and equals noKey, so the stored form of a disabled shortcut,
    // "4294967295,0", reads back as disabled; 4294967296 is refused.
    if (!ok || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<quint32>(value);
}

} // namespace

QString HotKeyShortcut::displayString() const {
    if (isDisabled())
        return {};
    // In the order Qt writes the shortcuts it shows (the tray menu's), so both read alike.
    QStringList parts;
    if (modifiers & Carbon::controlMask)
        parts.append(QStringLiteral("Super"));
    if (modifiers & Carbon::commandMask)
        parts.append(QStringLiteral("Ctrl"));
    if (modifiers & Carbon::optionMask)
        parts.append(QStringLiteral("Alt"));
    if (modifiers & Carbon::shiftMask)
        parts.append(QStringLiteral("Shift"));
    parts.append(keyName(keyCode));
    return parts.join(u'+');
}

QString HotKeyShortcut::storedForm() const {
    return QStringLiteral("%1,%2").arg(keyCode).arg(modifiers);
}

const std::map<quint32, QString>& HotKeyShortcut::keyNames() {
    static const std::map<quint32, QString> names = [] {
        std::map<quint32, QString> table;
        // emplace keeps the first entry, so if two keys shared a code, the earlier one in
        // carbonKeys() would give the label.
        for (const CarbonKey& key : carbonKeys())
            table.emplace(key.keyCode, QString::fromLatin1(key.name));
        return table;
    }();
    return names;
}

QString HotKeyShortcut::keyName(quint32 keyCode) {
    const auto& names = keyNames();
    const auto it = names.find(keyCode);
    return it != names.end() ? it->second : QStringLiteral("Key %1").arg(keyCode);
}

bool HotKeyShortcut::isUsableSystemWide() const {
    if (isDisabled())
        return true;
    constexpr quint32 systemWideModifiers =
        Carbon::commandMask | Carbon::optionMask | Carbon::controlMask;
    if ((modifiers & systemWideModifiers) != 0)
        return true;
    const auto key = carbonKey(keyCode);
    const bool functionKey = key && key->qtKey >= Qt::Key_F1 && key->qtKey <= Qt::Key_F35;
    return functionKey && (modifiers & Carbon::shiftMask) != 0;
}

quint32 HotKeyShortcut::carbonModifiers(Qt::KeyboardModifiers modifiers) {
    return ::carbonModifiers(modifiers);
}

std::optional<HotKeyShortcut> HotKeyShortcut::parse(QStringView stored) {
    const QList<QStringView> pieces = stored.split(u',', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    const auto keyCode = parseUnsigned(pieces[0]);
    const auto modifiers = parseUnsigned(pieces[1]);
    if (!keyCode || !modifiers)
        return std::nullopt;
    // Key code 0 is a real key when a modifier goes with it: "0,2304" stays a combination, while
    // the pair of zeros becomes disabled.
    if (*keyCode == 0 && *modifiers == 0)
        return disabled();
    return HotKeyShortcut{*keyCode, *modifiers};
}
