#include "app/StoreFiles.h"

#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

std::optional<QString> keepSetAsideRecords(const QString& path, const QJsonArray& records,
                                           qint64 maxBytes) {
    QJsonArray kept;
    QFile earlier(path);
    if (earlier.open(QIODevice::ReadOnly)) {
        kept = QJsonDocument::fromJson(earlier.read(maxBytes)).array();
        earlier.close();
    }
    for (const QJsonValue& record : records)
        kept.append(record);
    const QByteArray bytes = QJsonDocument(kept).toJson(QJsonDocument::Compact);
    if (bytes.size() > maxBytes)
        return QCoreApplication::translate("StoreFiles", "无法使用的记录太多，无法另存。");
    return writePrivateFile(path, bytes);
}
