// A purchase service that records every call and answers when the test says so.
#pragma once

#include "settings/TipPurchasing.h"

#include <QList>

class FakeTipPurchasing final : public TipPurchasing {
public:
    QList<QStringList> productRequests;
    QList<QString> purchases;
    QList<QString> finished;
    // Callbacks wait here in call order, so each answer goes to the oldest request still open.
    QList<ProductsCallback> pendingProducts;
    QList<PurchaseCallback> pendingPurchases;

    void requestProducts(const QStringList& ids, ProductsCallback done) override {
        productRequests.append(ids);
        pendingProducts.append(std::move(done));
    }
    void purchase(const TipProduct& product, PurchaseCallback done) override {
        purchases.append(product.id);
        pendingPurchases.append(std::move(done));
    }
    // Unlike the other two calls, this one does not wait for the test: done runs before finish
    // returns.
    void finish(const QString& transactionId, std::function<void()> done) override {
        finished.append(transactionId);
        done();
    }

    void answerProducts(const QList<TipProduct>& products,
                        const std::optional<QString>& error = std::nullopt) {
        // takeFirst removes the callback before it runs, so a callback that asks again only
        // appends a new entry. A request must be pending, because takeFirst needs a non-empty
        // list.
        pendingProducts.takeFirst()(products, error);
    }
    void answerPurchase(Outcome outcome, const std::optional<QString>& error = std::nullopt) {
        // The same transaction id goes out with any outcome, so a test can look for it in
        // finished.
        pendingPurchases.takeFirst()(Purchase{outcome, QStringLiteral("transaction-1")}, error);
    }
};

[[nodiscard]] inline TipProduct tipProduct(const QString& tier, const QString& price) {
    return {QStringLiteral("com.norvexa.vistrel.sponsor.") + tier, price};
}
