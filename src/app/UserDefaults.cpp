#include "app/UserDefaults.h"

#include "app/SettingsJson.h"
#include "app/StoreFiles.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcDefaults, "vistrel.settings")

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("UserDefaults", text);
}

// A Boolean is no number: "captureHistoryLimit": false must not read as a limit of 0, which
// deletes captures.
std::optional<double> numberFrom(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String: {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        return ok ? std::optional(parsed) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// NaN converts to nothing; infinities stay and are clamped by the caller.
std::optional<double> finiteOrInfinite(std::optional<double> number) {
    if (number && std::isnan(*number))
        return std::nullopt;
    return number;
}

// JSON has no infinities: they are kept as the largest finite numbers, which every clamp
// treats the same way.
QJsonValue jsonValue(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        if (std::isinf(number))
            return number > 0 ? std::numeric_limits<double>::max()
                              : std::numeric_limits<double>::lowest();
    }
    return QJsonValue::fromVariant(value);
}

} // namespace

UserDefaults::UserDefaults(QString filePath)
    : filePath_(std::move(filePath)) {
    load();
}

UserDefaults& UserDefaults::shared() {
    static UserDefaults instance(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/vistrel/settings.json"));
    return instance;
}

void UserDefaults::load() const {
    const QFileInfo info(filePath_);
    loadedModified_ = info.lastModified();
    loadedSize_ = info.exists() ? info.size() : -1;
    values_ = {};
    unreadable_ = false;
    readFile();
    // Choices not yet on disk stay what the user made them, whatever the file says meanwhile.
    for (auto it = unsaved_.cbegin(); it != unsaved_.cend(); ++it) {
        if (it.value())
            values_.insert(it.key(), *it.value());
        else
            values_.remove(it.key());
    }
}

void UserDefaults::readFile() const {
    // Only what the file holds is read, never a buffer of the limit's size for a few kilobytes.
    const ManifestRead read = readManifestFile(filePath_, maxSettingsFileBytes);
    if (read.missing)
        return;
    if (read.openProblem) {
        // Its contents are unknown, so no write may replace them; the next access tries again.
        unreadable_ = true;
        qCWarning(lcDefaults) << "cannot read the settings file:" << *read.openProblem;
        return;
    }
    const auto object = read.bytes ? parseSettingsJson(*read.bytes) : std::nullopt;
    if (!object) {
        setUnreadableFileAside();
        return;
    }
    values_ = *object;
}

void UserDefaults::setUnreadableFileAside() const {
    // The next write would replace it and every choice in it would be lost for good.
    const auto aside = keepUnreadableCopy(filePath_, QDateTime::currentDateTimeUtc());
    if (aside && QFile::remove(filePath_)) {
        qCWarning(lcDefaults) << "the settings file could not be read; moved to" << *aside;
        reportReset(tr("设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。")
                        .arg(QDir::toNativeSeparators(*aside)));
        return;
    }
    // Where it cannot be moved it cannot be replaced either: read again before every access,
    // never written over.
    unreadable_ = true;
    qCWarning(lcDefaults) << "the settings file could not be read nor moved aside";
    reportReset(tr("设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。")
                    .arg(QDir::toNativeSeparators(filePath_)));
}

void UserDefaults::reportReset(const QString& message) const {
    // Once for each file: a file left in place is read again before every access.
    if (message == lastResetNotice_)
        return;
    lastResetNotice_ = message;
    if (resetReporter_)
        resetReporter_(message);
    else
        pendingResetNotice_ = message;
}

void UserDefaults::setResetReporter(ResetReporter reporter) {
    resetReporter_ = std::move(reporter);
    if (resetReporter_ && pendingResetNotice_)
        resetReporter_(*std::exchange(pendingResetNotice_, std::nullopt));
}

void UserDefaults::reloadIfChanged() const {
    if (unreadable_) {
        load();
        return;
    }
    const QFileInfo info(filePath_);
    const qint64 size = info.exists() ? info.size() : -1;
    if (size != loadedSize_ || info.lastModified() != loadedModified_)
        load();
}

void UserDefaults::synchronize() {
    // Values whose write failed exist only here: they go over what the file holds now and are
    // written again.
    load();
    if (!unsaved_.isEmpty())
        save();
}

void UserDefaults::save() {
    // Whatever a worker is writing lands first: the newest contents must be written last.
    if (deferredWrite_)
        deferredWrite_->stop();
    finishWriteInBackground();
    if (unreadable_) {
        lastError_ = tr("无法读取设置文件“%1”，更改未保存。").arg(filePath_);
        qCWarning(lcDefaults) << "the settings file could not be read; not overwriting it";
        reportWrite();
        return;
    }
    auto problem = ensurePrivateFolder(QFileInfo(filePath_).absolutePath());
    if (!problem) {
        // A file the reader would refuse is never written: the next start would lose it all.
        if (const auto text = settingsJsonText(values_))
            problem = writePrivateFile(filePath_, *text);
        else
            problem = tr("设置内容太多，超过 %1 MB，无法保存。")
                          .arg(maxSettingsFileBytes / (1024 * 1024));
    }
    finishWrite(problem, changes_);
}

void UserDefaults::finishWrite(const std::optional<QString>& problem, quint64 changesWritten) {
    if (problem) {
        lastError_ = *problem;
        qCWarning(lcDefaults) << "cannot write the settings file:" << lastError_;
        reportWrite();
        return;
    }
    lastError_.clear();
    // Changes made while a worker wrote are not on disk yet.
    if (changesWritten == changes_)
        unsaved_.clear();
    const QFileInfo info(filePath_);
    loadedModified_ = info.lastModified();
    loadedSize_ = info.size();
    reportWrite();
}

int UserDefaults::observeWrites(WriteObserver observer) {
    const int token = nextObserverToken_++;
    writeObservers_.emplace(token, std::move(observer));
    return token;
}

void UserDefaults::stopObservingWrites(int token) {
    writeObservers_.erase(token);
}

void UserDefaults::reportWrite() {
    // An observer may add or remove observers.
    const auto observers = writeObservers_;
    for (const auto& [token, observer] : observers)
        observer(lastError_);
}

std::optional<QVariant> UserDefaults::object(const QString& key) const {
    reloadIfChanged();
    const auto it = values_.constFind(key);
    if (it == values_.constEnd())
        return std::nullopt;
    if (it->isNull())
        return QVariant::fromValue(nullptr);
    return it->toVariant();
}

bool UserDefaults::contains(const QString& key) const {
    reloadIfChanged();
    return values_.contains(key);
}

std::optional<double> UserDefaults::storedNumber(const QString& key) const {
    reloadIfChanged();
    return finiteOrInfinite(numberFrom(values_.value(key)));
}

std::optional<int> UserDefaults::storedInteger(const QString& key) const {
    const auto number = storedNumber(key);
    if (!number)
        return std::nullopt;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(*number), lowest, highest));
}

std::optional<bool> UserDefaults::storedBoolean(const QString& key) const {
    reloadIfChanged();
    const QJsonValue value = values_.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1StringView("true") || text == QLatin1StringView("yes"))
            return true;
        if (text == QLatin1StringView("false") || text == QLatin1StringView("no"))
            return false;
    }
    const auto number = finiteOrInfinite(numberFrom(value));
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

int UserDefaults::integer(const QString& key) const {
    return storedInteger(key).value_or(0);
}

double UserDefaults::doubleValue(const QString& key) const {
    return storedNumber(key).value_or(0.0);
}

bool UserDefaults::boolean(const QString& key) const {
    return storedBoolean(key).value_or(false);
}

std::optional<QString> UserDefaults::string(const QString& key) const {
    reloadIfChanged();
    const QJsonValue value = values_.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringArray(const QString& key) const {
    reloadIfChanged();
    const QJsonValue value = values_.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList strings;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        strings.append(element.toString());
    }
    return strings;
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
    reloadIfChanged();
    const QJsonValue stored = jsonValue(value);
    values_.insert(key, stored);
    unsaved_.insert(key, stored);
    ++changes_;
    save();
}

bool UserDefaults::apply(const QList<std::pair<QString, QVariant>>& values) {
    reloadIfChanged();
    bool changed = false;
    for (const auto& [key, value] : values) {
        const QJsonValue stored = jsonValue(value);
        const auto it = values_.constFind(key);
        if (it != values_.constEnd() && *it == stored)
            continue;
        values_.insert(key, stored);
        unsaved_.insert(key, stored);
        changed = true;
    }
    if (changed)
        ++changes_;
    return changed;
}

void UserDefaults::setValues(const QList<std::pair<QString, QVariant>>& values) {
    if (apply(values))
        save();
}

void UserDefaults::remove(const QString& key) {
    reloadIfChanged();
    if (!values_.contains(key))
        return;
    values_.remove(key);
    unsaved_.insert(key, std::nullopt);
    ++changes_;
    save();
}
