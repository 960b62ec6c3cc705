#include "ocr/translation/TranslationEndpoints.h"

#include "app/UserDefaults.h"

#include <QHostAddress>

namespace {

void overrideFrom(const UserDefaults& defaults, const char* key, QString& host) {
    // Only a text names a host; a number or a list edited in by hand keeps the built-in one.
    const auto stored = defaults.object(QString::fromLatin1(key));
    if (stored && stored->typeId() == QMetaType::QString && !stored->toString().trimmed().isEmpty())
        host = stored->toString().trimmed();
}

bool isLoopback(const QString& hostName) {
    if (hostName.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(hostName);
    return !address.isNull() && address.isLoopback();
}

} // namespace

TranslationEndpoints TranslationEndpoints::fromSettings(const UserDefaults& defaults) {
    TranslationEndpoints endpoints;
    overrideFrom(defaults, "translationHost.deeplFree", endpoints.deeplFreeHost);
    overrideFrom(defaults, "translationHost.deeplPaid", endpoints.deeplPaidHost);
    overrideFrom(defaults, "translationHost.azure", endpoints.azureHost);
    overrideFrom(defaults, "translationHost.baidu", endpoints.baiduHost);
    return endpoints;
}

QUrl serviceUrl(const QString& host, const QString& path) {
    QUrl url(QStringLiteral("https://") + host, QUrl::StrictMode);
    // Anything beyond an authority (a path, a query, user information) is not a host.
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty())
        return {};
    if (isLoopback(url.host()))
        url.setScheme(QStringLiteral("http"));
    url.setPath(path);
    return url;
}
