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

// Path separators and line breaks become "-"; other control characters are dropped.
QString withoutSeparators(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u':' || u == u'\r' || u == u'\n')
            safe.append(u'-');
        else if (u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0))
            safe.append(c);
    }
    return safe;
}

// The part after the last point, unless that point starts the name (".profile" has none).
QString pathExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot + 1) : QString();
}

// Cuts the part before the extension so the UTF-8 name fits; never splits a character. An
// extension too long to leave room for any of the name is cut with the rest.
QString fittedToLength(const QString& name) {
    if (name.toUtf8().size() <= maxFileNameBytes)
        return name;
    const QString extension = pathExtension(name);
    QString tail = extension.isEmpty() ? QString() : u'.' + extension;
    if (tail.toUtf8().size() >= maxFileNameBytes)
        tail.clear();
    QString stem = name.left(name.size() - tail.size());
    const qsizetype budget = maxFileNameBytes - tail.toUtf8().size();
    while (!stem.isEmpty() && stem.toUtf8().size() > budget) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + tail;
}

QString finished(const QString& expanded, const QString& extension) {
    QString name = withoutSeparators(expanded);
    if (pathExtension(name).isEmpty())
        name = withoutSeparators(name + u'.' + extension);
    return fittedToLength(name);
}

bool isUsable(const QString& name) {
    return !name.isEmpty() && name != QLatin1StringView(".") && name != QLatin1StringView("..");
}

} // namespace

QString makeFileName(const QString& fileTemplate, const QString& extension, const QDateTime& date,
                     const QString& displayName, const QTimeZone& zone) {
    const QString defaultTemplate = QLatin1StringView(settingkeys::defaultFileNameTemplate);
    const QString chosen = fileTemplate.trimmed().isEmpty() ? defaultTemplate : fileTemplate;
    const QString name = finished(expand(chosen, extension, date, displayName, zone), extension);
    if (isUsable(name))
        return name;
    return finished(expand(defaultTemplate, extension, date, displayName, zone), extension);
}

QString makeFileName(const AppSettings& settings, const QString& extension, const QDateTime& date) {
    return makeFileName(settings.fileNameTemplate(), extension, date, appDisplayName());
}

QString makeFileName(const QString& extension, const QDateTime& date) {
    return makeFileName(AppSettings::shared(), extension, date);
}
