#include "app/FileNames.h"

#include "app/AppInfo.h"
#include "app/AppSettings.h"

#include <QLocale>

#include <array>
#include <utility>

namespace {

constexpr int maxFileNameBytes = 255;

// Longer tokens first, so "${YYYY-MM-DD}" is never read as "${YYYY}" and text.
constexpr std::array<std::pair<const char*, const char*>, 9> dateTokens{{
    {"${YYYY-MM-DD}", "yyyy-MM-dd"},
    {"${HH-mm-ss}", "HH-mm-ss"},
    {"${HHMMSS}", "HHmmss"},
    {"${YYYY}", "yyyy"},
    {"${MM}", "MM"},
    {"${DD}", "dd"},
    {"${HH}", "HH"},
    {"${mm}", "mm"},
    {"${ss}", "ss"},
}};

QString expand(const QString& fileTemplate, const QString& extension, const QDateTime& date,
               const QString& displayName, const QTimeZone& zone) {
    QString text = fileTemplate;
    text.replace(QStringLiteral("${APPNAME}"), displayName);
    text.replace(QStringLiteral("${suffix}"), extension);
    const QDateTime local = date.toTimeZone(zone);
    const QLocale posix = QLocale::c();
    for (const auto& [token, format] : dateTokens) {
        const QString name = QLatin1StringView(token);
        if (text.contains(name))
            text.replace(name, posix.toString(local, QLatin1StringView(format)));
    }
    return text;
}

// Path separators and line breaks become "-"; other control characters are dropped; a lone
// half of a surrogate pair becomes U+FFFD here, as writing it would, so it is measured as the
// three bytes it takes on disk.
QString withoutSeparators(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe.append(c);
            safe.append(text[++i]);
        } else if (c.isSurrogate()) {
            safe.append(QChar::ReplacementCharacter);
        } else if (u == u'/' || u == u':' || u == u'\r' || u == u'\n') {
            safe.append(u'-');
        } else if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0)) {
            safe.append(c);
        }
    }
    return safe;
}

// The part after the last point, unless that point starts the name (".profile" has none).
QString pathExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot + 1) : QString();
}

// UTF-8 bytes of the character starting at index (surrogates come only in pairs here).
int utf8Length(const QString& text, qsizetype index) {
    const char16_t u = text[index].unicode();
    if (QChar::isHighSurrogate(u))
        return 4;
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

// Cuts the part before the extension so the UTF-8 name fits; never splits a character. An
// extension too long to leave room for any of the name is cut with the rest. One pass, so a
// huge hand-edited template costs no more than reading it.
QString fittedToLength(const QString& name) {
    if (name.toUtf8().size() <= maxFileNameBytes)
        return name;
    const QString extension = pathExtension(name);
    const QString tail = extension.isEmpty() ? QString() : u'.' + extension;
    // The characters of name's first `length` that fit in `budget` UTF-8 bytes.
    const auto fitting = [&](qsizetype length, qsizetype budget) {
        qsizetype used = 0;
        qsizetype kept = 0;
        while (kept < length) {
            const int bytes = utf8Length(name, kept);
            if (used + bytes > budget)
                break;
            used += bytes;
            kept += bytes == 4 ? 2 : 1;
        }
        return kept;
    };
    const qsizetype tailBytes = tail.toUtf8().size();
    if (tailBytes < maxFileNameBytes) {
        const qsizetype kept = fitting(name.size() - tail.size(), maxFileNameBytes - tailBytes);
        if (kept > 0)
            return name.left(kept) + tail;
    }
    // An extension that leaves no room for a single character of the name is cut with the
    // rest: the name alone would be hidden (".eee…").
    return name.left(fitting(name.size(), maxFileNameBytes));
}

// Empty when the template leaves nothing once unsafe characters and leading points are gone: a
// name starting with a point is hidden, and adding the extension to nothing would make one
// (".png"). The name always ends with the format's extension, so a file manager opens it with
// the right program whatever the template ends with.
QString finished(const QString& expanded, const QString& extension) {
    QString name = withoutSeparators(expanded);
    qsizetype points = 0;
    while (points < name.size() && name[points] == u'.')
        ++points;
    name.remove(0, points);
    if (name.isEmpty())
        return {};
    if (!name.endsWith(u'.' + extension, Qt::CaseInsensitive))
        name = withoutSeparators(name + u'.' + extension);
    return fittedToLength(name);
}

} // namespace

QString makeFileName(const QString& fileTemplate, const QString& extension, const QDateTime& date,
                     const QString& displayName, const QTimeZone& zone) {
    const QString defaultTemplate = QLatin1StringView(SettingKeys::defaultFileNameTemplate);
    const QString chosen = fileTemplate.trimmed().isEmpty() ? defaultTemplate : fileTemplate;
    const QString name = finished(expand(chosen, extension, date, displayName, zone), extension);
    if (!name.isEmpty())
        return name;
    return finished(expand(defaultTemplate, extension, date, displayName, zone), extension);
}

QString makeFileName(const AppSettings& settings, const QString& extension, const QDateTime& date) {
    return makeFileName(settings.fileNameTemplate(), extension, date, appDisplayName());
}

QString makeFileName(const QString& extension, const QDateTime& date) {
    return makeFileName(AppSettings::shared(), extension, date);
}
