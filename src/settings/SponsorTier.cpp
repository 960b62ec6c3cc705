#include "settings/SponsorTier.h"

#include <QCoreApplication>

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("SponsorTier", text);
}

} // namespace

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
        return translated("小杯");
    case SponsorTier::medium:
        return translated("中杯");
    case SponsorTier::large:
        return translated("大杯");
    case SponsorTier::huge:
        return translated("超大杯");
    }
    return {};
}

QString subtitle(SponsorTier tier) {
    switch (tier) {
    case SponsorTier::small:
        return translated("谢谢你的心意");
    case SponsorTier::medium:
        return translated("今天也被你照顾到了");
    case SponsorTier::large:
        return translated("这份支持，我记下了");
    case SponsorTier::huge:
        return translated("太客气了，谢谢你");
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
