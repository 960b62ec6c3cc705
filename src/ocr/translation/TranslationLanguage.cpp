/*
 * Holds the table of offered languages and finds rows in it by language code alone. A lookup
 * reduces both the identifier asked for and each row's locale through languageCodeOf, then takes
 * the first row that agrees. The full identifier of a row is not stored but worked out by QLocale
 * on request.
 */
#include "ocr/translation/TranslationLanguage.h"

#include <QLocale>
#include <QRegularExpression>

QString TranslationLanguage::id() const {
    // QLocale fills in the likely script and territory that the locale leaves out: "ja" becomes
    // ja-Jpan-JP.
    const QLocale maximal(locale);
    return QLocale::languageToCode(maximal.language()) + u'-' +
           QLocale::scriptToCode(maximal.script()) + u'-' +
           QLocale::territoryToCode(maximal.territory());
}

const QList<TranslationLanguage>& TranslationLanguage::all() {
    // Values go by position: locale, DeepL source, DeepL target, Azure, Baidu. The two DeepL codes
    // can differ, as with EN and EN-US. zh-Hans has to stay ahead of zh-Hant, because lookup()
    // stops at the first "zh" row.
    static const QList<TranslationLanguage> table{
        {QStringLiteral("zh-Hans"), QStringLiteral("ZH"), QStringLiteral("ZH"),
         QStringLiteral("zh-Hans"), QStringLiteral("zh")},
        {QStringLiteral("zh-Hant"), QStringLiteral("ZH"), QStringLiteral("ZH-HANT"),
         QStringLiteral("zh-Hant"), QStringLiteral("cht")},
        {QStringLiteral("en"), QStringLiteral("EN"), QStringLiteral("EN-US"), QStringLiteral("en"),
         QStringLiteral("en")},
        {QStringLiteral("ja"), QStringLiteral("JA"), QStringLiteral("JA"), QStringLiteral("ja"),
         QStringLiteral("jp")},
        {QStringLiteral("ko"), QStringLiteral("KO"), QStringLiteral("KO"), QStringLiteral("ko"),
         QStringLiteral("kor")},
        {QStringLiteral("fr"), QStringLiteral("FR"), QStringLiteral("FR"), QStringLiteral("fr"),
         QStringLiteral("fra")},
        {QStringLiteral("de"), QStringLiteral("DE"), QStringLiteral("DE"), QStringLiteral("de"),
         QStringLiteral("de")},
        {QStringLiteral("es"), QStringLiteral("ES"), QStringLiteral("ES"), QStringLiteral("es"),
         QStringLiteral("spa")},
        {QStringLiteral("it"), QStringLiteral("IT"), QStringLiteral("IT"), QStringLiteral("it"),
         QStringLiteral("it")},
        {QStringLiteral("pt"), QStringLiteral("PT"), QStringLiteral("PT-PT"), QStringLiteral("pt"),
         QStringLiteral("pt")},
        {QStringLiteral("ru"), QStringLiteral("RU"), QStringLiteral("RU"), QStringLiteral("ru"),
         QStringLiteral("ru")},
        {QStringLiteral("ar"), QStringLiteral("AR"), QStringLiteral("AR"), QStringLiteral("ar"),
         QStringLiteral("ara")},
    };
    return table;
}

QString languageCodeOf(const QString& identifier) {
    // A language subtag is 2 to 3 letters (4 to 8 are reserved or registered ones) and comes
    // first; "Hans" or "419" alone name a script or a region, not a language.
    static const QRegularExpression language(
        QStringLiteral("^([A-Za-z]{2,3}|[A-Za-z]{5,8})(?:[-_]|$)"));
    // The separator or end required after the letters keeps "Hans" from matching as "han".
    // "zh_CN.UTF-8" gives "zh" and "EN-us" gives "en", while "C" is too short and gives nothing.
    const auto match = language.match(identifier.trimmed());
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

std::optional<TranslationLanguage> TranslationLanguage::lookup(const QString& identifier) {
    // An identifier without a language gives an empty code, which equals no row's, so the result
    // is nullopt.
    const QString code = languageCodeOf(identifier);
    for (const TranslationLanguage& row : all()) {
        if (languageCodeOf(row.locale) == code)
            return row;
    }
    return std::nullopt;
}
