// One tip tier on the sponsor page of the store edition: the cup letter, the price, the tier's
// title and subtitle. Dimmed and not clickable while the store has no product for it; not
// clickable while a purchase runs.
#pragma once

#include "settings/SponsorTier.h"

#include <QAbstractButton>

class SponsorTierCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit SponsorTierCard(SponsorTier tier, QWidget* parent = nullptr);

    [[nodiscard]] SponsorTier tier() const { return tier_; }
    [[nodiscard]] QString priceText() const { return priceText_; }
    [[nodiscard]] bool isAvailable() const { return available_; }

    void setState(const QString& priceText, bool available, bool busy);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SponsorTier tier_;
    QString priceText_;
    bool available_ = false;
    bool hovering_ = false;
};
