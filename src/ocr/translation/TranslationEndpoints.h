// Where the online translation services are reached.
#pragma once

#include <QString>
#include <QUrl>

class UserDefaults;

struct TranslationEndpoints {
    QString deeplFreeHost = QStringLiteral("api-free.deepl.com");
    QString deeplPaidHost = QStringLiteral("api.deepl.com");
    QString azureHost = QStringLiteral("api.cognitive.microsofttranslator.com");
    QString baiduHost = QStringLiteral("fanyi-api.baidu.com");

    // The built-in hosts, each replaced by a non-empty text stored under its preference key
    // ("translationHost.deeplFree", ".deeplPaid", ".azure", ".baidu"), as host or host:port.
    [[nodiscard]] static TranslationEndpoints fromSettings(const UserDefaults& defaults);
};

// https://host/path; an invalid URL when the host is malformed. Plain http only for a loopback
// host (127.0.0.0/8, ::1, localhost): that traffic never leaves the machine, and it lets tests
// answer with a small local server that has no certificate.
[[nodiscard]] QUrl serviceUrl(const QString& host, const QString& path);
