/*
 * Converts both the language and the reader's locale from BCP 47 to ICU locale IDs, then asks ICU
 * for the display name, falling back to the identifier.
 */
#include "ocr/translation/LanguageNames.h"

#include <unicode/uloc.h>

#include <array>

namespace {

// Returns an empty array when ICU rejects the tag, which the caller takes as the sign of failure.
QByteArray icuLocaleId(const QString& bcp47) {
    std::array<char, ULOC_FULLNAME_CAPACITY> id{};
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray tag = bcp47.toLatin1();
    uloc_forLanguageTag(tag.constData(), id.data(), static_cast<int32_t>(id.size()), nullptr,
                        &status);
    return U_SUCCESS(status) ? QByteArray(id.data()) : QByteArray();
}

} // namespace

QString languageDisplayName(const QString& identifier, const QLocale& locale) {
    const QByteArray id = icuLocaleId(identifier);
    const QByteArray display = icuLocaleId(locale.bcp47Name());
    if (id.isEmpty())
        return identifier;
    // A name over 256 UTF-16 units makes ICU report an overflow, so the identifier is returned
    // instead of a cut name.
    std::array<UChar, 256> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(id.constData(), display.constData(), name.data(),
                                               static_cast<int32_t>(name.size()), &status);
    // ICU spells out the raw codes when it knows no name; that is no better than the identifier.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return identifier;
    // The length is passed because a name filling the whole buffer has no terminating zero.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), length);
}
