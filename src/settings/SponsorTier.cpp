/*
 * Turns a tip tier into its product identifier and its display texts, keeping no state:
 * identifiers come from the stored raw value, texts from a switch over the four tiers.
 */
#include "settings/SponsorTier.h"

#include <QCoreApplication>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SponsorTier)
};

} // namespace

// Built on the stored raw value, so renaming an entry in the tier table changes the identifier
// too; medium ends in "sponsor.medium".
QString productID(SponsorTier tier) {
    return QStringLiteral("com.norvexa.vistrel.sponsor.") + toRaw(tier);
}

QStringList allProductIDs() {
    QStringList ids;
    for (const SponsorTier tier : allCases<SponsorTier>())
        ids.append(productID(tier));
    return ids;
}

QString title(SponsorTier tier) {
    switch (tier) {
    case SponsorTier::small:
        return Texts::tr("小杯");
    case SponsorTier::medium:
        return Texts::tr("中杯");
    case SponsorTier::large:
        return Texts::tr("大杯");
    case SponsorTier::huge:
        return Texts::tr("超大杯");
    }
    // The switch has no default, so a compiler can warn when a tier lacks a case; a value outside
    // the enumeration gets an empty string.
    return {};
}

QString subtitle(SponsorTier tier) {
    switch (tier) {
    case SponsorTier::small:
        return Texts::tr("谢谢你的心意");
    case SponsorTier::medium:
        return Texts::tr("今天也被你照顾到了");
    case SponsorTier::large:
        return Texts::tr("这份支持，我记下了");
    case SponsorTier::huge:
        return Texts::tr("太客气了，谢谢你");
    }
    return {};
}

QString cupLetter(SponsorTier tier) {
    switch (tier) {
    case SponsorTier::small:
        return QStringLiteral("S");
    case SponsorTier::medium:
        return QStringLiteral("M");
    case SponsorTier::large:
        return QStringLiteral("L");
    case SponsorTier::huge:
        return QStringLiteral("U");
    }
    return {};
}
