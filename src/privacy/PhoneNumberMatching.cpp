/*
 * Runs libphonenumber over a line of text, or over a string of digits, with China as the default
 * region. The library works on UTF-8, so the matcher's byte positions are turned back into the
 * QString's own before they are returned.
 */
#include "privacy/PrivacyEngine.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <string>

namespace PrivacyEngineCode {
namespace {

// The library counts UTF-8 bytes; the line counts UTF-16 units.
qsizetype utf16Offset(const std::string& utf8, std::size_t byteOffset) {
    // Decodes the bytes before the offset and counts the result: in "电话 138" byte 7 gives 3, as
    // these Han characters take three bytes and one unit each.
    return QString::fromUtf8(utf8.data(), qsizetype(std::min(byteOffset, utf8.size()))).size();
}

} // namespace

QList<PrivacyScanner::TextMatch> detectPhoneNumbers(const QString& line) {
    using i18n::phonenumbers::PhoneNumberMatch;
    using i18n::phonenumbers::PhoneNumberMatcher;
    using i18n::phonenumbers::PhoneNumberUtil;
    const std::string utf8 = line.toStdString();
    // A bounded number of attempts keeps a line of digits from taking long.
    PhoneNumberMatcher matcher(*PhoneNumberUtil::GetInstance(), utf8, "CN",
                               PhoneNumberMatcher::VALID, 64);
    QList<PrivacyScanner::TextMatch> found;
    PhoneNumberMatch match;
    while (matcher.HasNext() && matcher.Next(&match)) {
        const std::size_t start = std::size_t(match.start());
        const qsizetype from = utf16Offset(utf8, start);
        // The end is converted, not the length, since a byte count alone does not tell the number
        // of UTF-16 units.
        const qsizetype to = utf16Offset(utf8, start + std::size_t(match.length()));
        found.append({PrivacyFinding::Kind::phone, QString::fromStdString(match.raw_string()),
                      TextRange{from, to - from}});
    }
    return found;
}

bool isAssignedChineseNumber(const QString& digits) {
    using i18n::phonenumbers::PhoneNumber;
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util.Parse(digits.toStdString(), "CN", &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return false;
    // A number that parses with another country's code is refused here, even if it is valid there.
    return util.IsValidNumberForRegion(number, "CN");
}

} // namespace PrivacyEngineCode
