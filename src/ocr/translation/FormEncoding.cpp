#include "ocr/translation/FormEncoding.h"

#include <QUrl>

namespace {

// QUrl::toPercentEncoding leaves exactly the unreserved characters of RFC 3986 alone.
QByteArray strict(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

} // namespace

QByteArray encodeForm(const FormItems& items) {
    QByteArray body;
    for (const auto& [name, value] : items) {
        if (!body.isEmpty())
            body += '&';
        body += strict(name) + '=' + strict(value);
    }
    return body;
}
