// File names from the template the user types, and shortcuts as the settings file stores them.
// The first line of the input is the template, the second a stored shortcut.
#include "app/FileNames.h"
#include "app/HotKeyShortcut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What every name the template gives must be: a plain file name that fits on any disk.
bool isSafeName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u".." || name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    // Written as UTF-8 and read back, the name is the same: no lone half of a surrogate pair.
    return QString::fromUtf8(name.toUtf8()) == name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    const QString fileTemplate = lineEnd < 0 ? input : input.left(lineEnd);
    const QString shortcut = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);

    const QDateTime date(QDate(2026, 12, 16), QTime(23, 5, 9), Qt::UTC);
    for (const char* extension : {"png", "heic", "mp4"}) {
        const QString name = makeFileName(fileTemplate, QString::fromLatin1(extension), date,
                                          QStringLiteral("Vistrel"), QTimeZone::utc());
        if (!isSafeName(name))
            std::abort();
    }

    // A shortcut that parses is stored again in a form that parses to itself.
    if (const auto parsed = HotKeyShortcut::parse(shortcut)) {
        if (HotKeyShortcut::parse(parsed->storedForm()) != parsed)
            std::abort();
        (void)parsed->displayString();
        (void)parsed->isUsableSystemWide();
    }
    return 0;
}
