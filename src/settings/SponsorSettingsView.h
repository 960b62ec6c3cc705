// The sponsor page: tipping is voluntary and unlocks nothing. The store edition offers the four
// tiers of the tip store as cards with their prices; the directly distributed edition (every
// Linux build) shows the two payment QR codes from the resources instead. Everything shown
// follows the store's state, which outlives the page.
#pragma once

#include "settings/SettingsForm.h"
#include "settings/SponsorTier.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class SponsorQrItem;
class SponsorStore;
class SponsorTierCard;

class SponsorSettingsView : public QWidget {
    Q_OBJECT
public:
    // A resource image by its name without extension; a null image when there is none.
    using ImageSource = std::function<QImage(const QString& name)>;

    SponsorSettingsView(SponsorStore& store, bool storeEdition, settingsform::UrlOpener openUrl,
                        QWidget* parent = nullptr, ImageSource images = &resourceImage);

    // The QR codes ("支付宝", then "微信支付"); empty in the store edition.
    [[nodiscard]] const QList<SponsorQrItem*>& qrItems() const { return qrItems_; }
    // The tier cards in tier order; empty in the direct edition.
    [[nodiscard]] const QList<SponsorTierCard*>& cards() const { return cards_; }
    // The row under the cards while the store holds no products.
    [[nodiscard]] QLabel* loadingRow() const { return loading_; }
    [[nodiscard]] QWidget* failureRow() const { return failure_; }
    [[nodiscard]] QPushButton* reloadButton() const { return reload_; }
    [[nodiscard]] QLabel* thankYouLabel() const { return thankYou_; }
    [[nodiscard]] QLabel* errorLabel() const { return error_; }

    // The PNG of that name among the program's resources (":/sponsor/<name>.png").
    [[nodiscard]] static QImage resourceImage(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildQrSection(QWidget* content, QVBoxLayout& page, const ImageSource& images);
    void buildTierSection(QWidget* content, QVBoxLayout& page,
                          const settingsform::UrlOpener& openUrl);
    void clickCard(SponsorTier tier);
    void refresh();

    SponsorStore& store_;
    QList<SponsorQrItem*> qrItems_;
    QList<SponsorTierCard*> cards_;
    QLabel* loading_ = nullptr;
    QWidget* failure_ = nullptr;
    QPushButton* reload_ = nullptr;
    QLabel* thankYou_ = nullptr;
    QLabel* error_ = nullptr;
};
