/*
 * Builds, installs and removes a per-user autostart entry for a program. Installing resolves the
 * path, creates the folder, then turns the entry into text and hands it to the private-file
 * writer; removing resolves the same path, so both must be given the same file name. Failures come
 * back as text, and an empty optional means success.
 */
#include "platform/AutostartEntry.h"
#include "platform/PrivateFiles.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

// The escapes every string value of a desktop entry takes.
QString escapedStringValue(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // Each input character is looked at once, so a backslash added here is not escaped again.
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString autostartEntryPath(const QString& fileName) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::cleanPath(config + QStringLiteral("/autostart/") + fileName);
}

QString desktopExecArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        // Unlike the characters above, a percent sign is escaped by doubling it, not with a
        // backslash.
        if (c == u'%')
            quoted += u'%';
    }
    quoted += u'"';
    // The quoting must come first, as this pass doubles its backslashes: a$b% becomes "a\$b%%" and
    // then "a\\$b%%".
    return escapedStringValue(quoted);
}

QByteArray autostartEntryContents(const AutostartEntry& entry) {
    // Both values go into one arg() call, so a name containing "%2" is kept as text and not
    // replaced by the command.
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Exec=%2\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(escapedStringValue(entry.name), desktopExecArgument(entry.executable));
    return text.toUtf8();
}

std::optional<QString> installAutostartEntry(const AutostartEntry& entry) {
    const QString path = autostartEntryPath(entry.fileName);
    const QString folder = QFileInfo(path).absolutePath();
    std::error_code error;
    // A folder that already exists is no error here, and missing parents are created too.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return systemErrorText(error.value());
    return writePrivateFile(path, autostartEntryContents(entry));
}

std::optional<QString> removeAutostartEntry(const QString& fileName) {
    QFile file(autostartEntryPath(fileName));
    if (!file.exists() || file.remove())
        return std::nullopt;
    return fileErrorText(file.errorString());
}
