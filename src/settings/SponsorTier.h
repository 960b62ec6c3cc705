// The four sizes of a voluntary tip. A tip unlocks nothing; the sizes differ only in amount.
#pragma once

#include "app/StoredEnum.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

enum class SponsorTier { small, medium, large, huge };

template <> struct StoredEnumTable<SponsorTier> {
    static constexpr std::array entries{
        std::pair{SponsorTier::small, "small"},
        std::pair{SponsorTier::medium, "medium"},
        std::pair{SponsorTier::large, "large"},
        std::pair{SponsorTier::huge, "huge"},
    };
};

// "com.norvexa.vistrel.sponsor." and the raw value.
[[nodiscard]] QString productID(SponsorTier tier);
// The four identifiers in declaration order.
[[nodiscard]] QStringList allProductIDs();
[[nodiscard]] QString title(SponsorTier tier);
[[nodiscard]] QString subtitle(SponsorTier tier);
// The letter on the tier's cup badge ("U" for huge, so it does not read as "H" for hot).
[[nodiscard]] QString cupLetter(SponsorTier tier);
