/*
 * Tells a store edition from a direct one and, for a store edition, loads the tip products and
 * runs purchases through the purchasing service. Loading and buying each have a flag that admits
 * one request at a time, and changed() tells listeners to read the state again. Answers come back
 * through callbacks that hold a guarded pointer, so one that arrives after the store is destroyed
 * is dropped.
 */
#include "settings/SponsorStore.h"

#include "app/AppInfo.h"
#include "settings/SettingsLog.h"

#include "AppInfo.generated.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>

// A recognised channel decides alone: "direct" gives false even where a receipt file exists. A
// missing, non-text or other value falls through to the receipt, which counts only if the path is
// given and names an existing file.
bool isAppStoreDistribution(const QVariantMap& info, const std::optional<QString>& receiptPath) {
    const auto channel = info.constFind(QStringLiteral("NXDistributionChannel"));
    if (channel != info.constEnd() && channel->typeId() == QMetaType::QString) {
        if (channel->toString() == QLatin1StringView("mas"))
            return true;
        if (channel->toString() == QLatin1StringView("direct"))
            return false;
    }
    return receiptPath && QFileInfo(*receiptPath).isFile();
}

// With no receipt path, only the channel "mas" makes this true.
bool isAppStoreDistribution() {
    return isAppStoreDistribution(InfoDictionaries::bundled().main, std::nullopt);
}

QUrl sponsorPageURL() {
    static const QUrl url(QString::fromUtf8(appinfo::sponsorPageUrl));
    return url;
}

SponsorStore::SponsorStore(TipPurchasing* purchasing, std::function<bool()> isStoreEdition,
                           Clock now, QObject* parent)
    : QObject(parent)
    , purchasing_(purchasing)
    , isStoreEdition_(std::move(isStoreEdition))
    , now_(std::move(now)) {}

// This instance has no purchasing service, so load and purchase return without sending anything or
// changing state.
SponsorStore& SponsorStore::shared() {
    static SponsorStore store(nullptr, [] { return isAppStoreDistribution(); });
    return store;
}

std::optional<TipProduct> SponsorStore::product(SponsorTier tier) const {
    const auto found = products_.constFind(tier);
    return found == products_.constEnd() ? std::nullopt : std::optional(*found);
}

// Asks again only after a failed attempt, and not before the retry interval has passed since that
// attempt began. A load turned away by its own conditions leaves no attempt time and so causes no
// wait.
void SponsorStore::loadIfNeeded() {
    if (hasLoaded_)
        return;
    if (lastLoadAttempt_) {
        // A clock set back counts as too soon as well.
        const qint64 since = lastLoadAttempt_->secsTo(now_());
        if (since < retryIntervalSeconds)
            return;
    }
    load(false);
}

void SponsorStore::load(bool force) {
    // force lifts only the check for an earlier success; a running load, another edition or a
    // missing service still stops it.
    if ((hasLoaded_ && !force) || isLoading_ || !isStoreEdition_() || !purchasing_)
        return;
    isLoading_ = true;
    lastLoadAttempt_ = now_();
    Q_EMIT changed();
    // Shared because the callback may run long after this function has returned.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    purchasing_->requestProducts(
        allProductIDs(), [self = QPointer(this), started](const QList<TipProduct>& returned,
                                                          const std::optional<QString>& error) {
            if (!self)
                return;
            const qint64 elapsed = started->elapsed();
            if (error) {
                // hasLoaded_ and the products stay as they were: a failed first load can be
                // retried, and a failed forced one keeps the earlier list.
                self->errorMessage_ = *error;
                qCInfo(lcSettingsWindow).noquote()
                    << QStringLiteral("SponsorPerf: Product.products 失败，用时 %1 ms，错误：%2")
                           .arg(elapsed)
                           .arg(*error);
            } else {
                self->applyProducts(returned, elapsed);
            }
            self->isLoading_ = false;
            Q_EMIT self->changed();
        });
}

// Matches the answer to the tiers by id and replaces the whole map, so a tier absent from this
// answer loses its earlier product. Even an incomplete or empty answer counts as loaded: its
// missing ids are logged, product() gives nullopt for them, and loadIfNeeded does not ask again.
void SponsorStore::applyProducts(const QList<TipProduct>& returned, qint64 elapsedMs) {
    QMap<SponsorTier, TipProduct> matched;
    QStringList missing;
    for (const SponsorTier tier : allCases<SponsorTier>()) {
        const QString id = productID(tier);
        const auto found = std::find_if(returned.cbegin(), returned.cend(),
                                        [&id](const TipProduct& p) { return p.id == id; });
        if (found != returned.cend())
            matched.insert(tier, *found);
        else
            missing.append(id);
    }
    products_ = matched;
    hasLoaded_ = true;
    if (!missing.isEmpty())
        qCInfo(lcSettingsWindow).noquote()
            << QStringLiteral("SponsorStore: 未返回的赞助商品 ID: %1")
                   .arg(missing.join(QStringLiteral(", ")));
    qCInfo(lcSettingsWindow).noquote()
        << QStringLiteral("SponsorPerf: Product.products 返回 %1/%2，用时 %3 ms")
               .arg(matched.size())
               .arg(allProductIDs().size())
               .arg(elapsedMs);
}

// Runs one purchase at a time. Each ending must reach finishPurchase, which alone clears
// isPurchasing_; a path that skipped it would have every later purchase ignored.
void SponsorStore::purchase(const TipProduct& product) {
    if (isPurchasing_) {
        qCInfo(lcSettingsWindow).noquote()
            << QStringLiteral("SponsorPerf: purchase 已在进行，忽略重复点击");
        return;
    }
    if (!purchasing_)
        return;
    isPurchasing_ = true;
    errorMessage_.reset();
    Q_EMIT changed();
    qCInfo(lcSettingsWindow).noquote()
        << QStringLiteral("SponsorPerf: purchase 开始 %1").arg(product.id);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // Copied because the product is a reference that may be gone when the callback runs.
    const QString id = product.id;
    purchasing_->purchase(
        product, [self = QPointer(this), started, id](const TipPurchasing::Purchase& result,
                                                      const std::optional<QString>& error) {
            if (!self)
                return;
            // An error is handled first, and the outcome is then not looked at.
            if (error) {
                self->errorMessage_ = *error;
                self->finishPurchase(id, started->elapsed());
                return;
            }
            switch (result.outcome) {
            case TipPurchasing::Outcome::verified:
                // Thanks are shown only once the service has confirmed the transaction as
                // finished. Until then the purchase still counts as running, so this case returns
                // instead of reaching the finishPurchase below the switch.
                self->purchasing_->finish(result.transactionId, [self, started, id] {
                    if (!self)
                        return;
                    self->thankYou_ = true;
                    self->finishPurchase(id, started->elapsed());
                });
                return;
            case TipPurchasing::Outcome::unverified:
                // The transaction stays unfinished, so the service offers it again later.
                self->errorMessage_ =
                    QCoreApplication::translate("SponsorStore", "交易校验失败，请稍后重试。");
                break;
            case TipPurchasing::Outcome::pending:
                self->errorMessage_ =
                    QCoreApplication::translate("SponsorStore", "购买需要家长批准，已提交。");
                break;
            // Cancelling is no failure: the message was cleared at the start and stays empty.
            case TipPurchasing::Outcome::userCancelled:
            case TipPurchasing::Outcome::other:
                break;
            }
            self->finishPurchase(id, started->elapsed());
        });
}

// The callers set the message or the thanks beforehand and the flag falls before the signal, so
// listeners see the final state in one update.
void SponsorStore::finishPurchase(const QString& productId, qint64 elapsedMs) {
    qCInfo(lcSettingsWindow).noquote()
        << QStringLiteral("SponsorPerf: purchase 结束 %1，用时 %2 ms（含系统验证等待）")
               .arg(productId)
               .arg(elapsedMs);
    isPurchasing_ = false;
    Q_EMIT changed();
}
