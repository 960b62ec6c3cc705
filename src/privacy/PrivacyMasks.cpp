/*
 * Turns a found value into a short form that hints at it without spelling it out. The kind picks
 * the rule: names go through a helper of their own, phone and card numbers are first reduced to
 * their digits, and a face gives a fixed translated word. Values too short for their rule come
 * back unchanged.
 */
#include "privacy/SensitiveText.h"
#include "privacy/TextCharacters.h"

#include <QCoreApplication>
#include <QRegularExpression>

using Kind = PrivacyFinding::Kind;

namespace PrivacyScanner {
namespace {

QString maskedName(const QString& value) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList pieces = value.split(spaces, Qt::SkipEmptyParts);
    if (pieces.size() >= 2) {
        QStringList masked;
        // Each word keeps its first character and gets at least one star: "J Wei" becomes "J*
        // W**".
        for (const QString& piece : pieces) {
            const QStringList chars = characters(piece);
            masked.append(chars.first() + QString(std::max<qsizetype>(1, chars.size() - 1), u'*'));
        }
        return masked.join(u' ');
    }
    const QStringList chars = characters(value);
    if (chars.isEmpty())
        return value;
    // A single character gets a star too; from three on both ends stay, so "闪刘达" becomes "闪*达".
    if (chars.size() <= 2)
        return chars.first() + u'*';
    return chars.first() + QString(chars.size() - 2, u'*') + chars.last();
}

} // namespace

QString maskedValue(const QString& value, Kind kind) {
    switch (kind) {
    case Kind::face:
        return QCoreApplication::translate("PrivacyScanner", "人脸");
    case Kind::name:
        return maskedName(value);
    case Kind::phone: {
        QString digits = digitsOf(value);
        // The country code is no part of the number: "+86 138…" keeps 138 in front.
        if (digits.size() == 13 && digits.startsWith(QLatin1String("86")))
            digits.remove(0, 2);
        if (digits.size() < 5)
            return value;
        return digits.left(3) + QStringLiteral("****") + digits.right(4);
    }
    case Kind::email: {
        const qsizetype at = value.indexOf(u'@');
        const QString user = at < 0 ? value : value.left(at);
        const QString host = at < 0 ? QString() : value.mid(at + 1);
        // Without an "@", or with nothing on one side of it, there is no address to split.
        if (user.isEmpty() || host.isEmpty())
            return value;
        return characters(user).first() + QStringLiteral("***@") + host;
    }
    case Kind::bankCard: {
        const QString digits = digitsOf(value);
        if (digits.size() < 5)
            return value;
        return QStringLiteral("**** **** **** ") + digits.right(4);
    }
    case Kind::idCard: {
        const QStringList chars = characters(value);
        // Below eight characters the two ends of four would overlap. An 18-character number keeps
        // its length: 4 + 10 + 4.
        if (chars.size() < 8)
            return value;
        return chars.mid(0, 4).join(QString()) + QString(10, u'*') +
               chars.mid(chars.size() - 4).join(QString());
    }
    }
    return value;
}

} // namespace PrivacyScanner
