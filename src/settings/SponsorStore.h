// The tip jar's store: which edition this is, the tip products and one purchase at a time.
// Nothing is persisted and a tip unlocks nothing; the thank-you flag lasts for the run. In the
// directly distributed edition (every Linux build) the store never asks for anything.
#pragma once

#include "settings/SponsorTier.h"
#include "settings/TipPurchasing.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The store edition: the information key "NXDistributionChannel" is "mas"; "direct" is the
// direct edition; any other value falls back to whether a store receipt file exists.
[[nodiscard]] bool isAppStoreDistribution(const QVariantMap& info,
                                          const std::optional<QString>& receiptPath);
// This build's answer (Linux builds carry no receipt).
[[nodiscard]] bool isAppStoreDistribution();

// The sponsor web page.
[[nodiscard]] QUrl sponsorPageURL();

class SponsorStore : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `purchasing` may be none: then nothing can be loaded or bought.
    SponsorStore(TipPurchasing* purchasing, std::function<bool()> isStoreEdition,
                 Clock now = &QDateTime::currentDateTimeUtc, QObject* parent = nullptr);

    // The store of this program, with no purchase service (the direct edition).
    static SponsorStore& shared();

    [[nodiscard]] const QMap<SponsorTier, TipProduct>& products() const { return products_; }
    [[nodiscard]] std::optional<TipProduct> product(SponsorTier tier) const;
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] bool isPurchasing() const { return isPurchasing_; }
    [[nodiscard]] bool thankYou() const { return thankYou_; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return errorMessage_; }
    [[nodiscard]] bool hasLoaded() const { return hasLoaded_; }
    [[nodiscard]] const std::optional<QDateTime>& lastLoadAttempt() const {
        return lastLoadAttempt_;
    }

    // Loads unless loaded already or tried less than 30 seconds ago.
    void loadIfNeeded();
    // One product request; without `force` none once loaded.
    void load(bool force = false);
    // Buys the product once; a call while a purchase runs is ignored.
    void purchase(const TipProduct& product);

    static constexpr qint64 retryIntervalSeconds = 30;

Q_SIGNALS:
    // Any of the published fields changed.
    void changed();

private:
    void applyProducts(const QList<TipProduct>& returned, qint64 elapsedMs);
    void finishPurchase(const QString& productId, qint64 elapsedMs);

    TipPurchasing* purchasing_;
    std::function<bool()> isStoreEdition_;
    Clock now_;
    QMap<SponsorTier, TipProduct> products_;
    bool isLoading_ = false;
    bool isPurchasing_ = false;
    bool thankYou_ = false;
    std::optional<QString> errorMessage_;
    bool hasLoaded_ = false;
    std::optional<QDateTime> lastLoadAttempt_;
};
