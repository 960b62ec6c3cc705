// An in-app purchase service that sells the tip products. Linux builds are the directly
// distributed edition and have none; the tip store is written against this interface so the
// store edition's flow is the same code wherever such a service exists.
//
// Every call answers through its callback later, on the interface thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TipProduct {
    QString id;
    // The price as the service shows it, in the user's currency.
    QString displayPrice;
};

class TipPurchasing {
public:
    enum class Outcome {
        verified,   // paid, and the service vouches for the transaction
        unverified, // paid, but the transaction failed the service's check
        userCancelled,
        pending, // waits for someone's approval
        other,   // anything a later version of the service may add
    };
    struct Purchase {
        Outcome outcome = Outcome::other;
        QString transactionId;
    };

    // The products known among the identifiers, in any order, possibly fewer; or the service's
    // own description of why the request failed.
    using ProductsCallback =
        std::function<void(const QList<TipProduct>& products, const std::optional<QString>& error)>;
    using PurchaseCallback =
        std::function<void(const Purchase& purchase, const std::optional<QString>& error)>;

    virtual ~TipPurchasing() = default;

    virtual void requestProducts(const QStringList& ids, ProductsCallback done) = 0;
    virtual void purchase(const TipProduct& product, PurchaseCallback done) = 0;
    // Marks a verified transaction as delivered.
    virtual void finish(const QString& transactionId, std::function<void()> done) = 0;
};
