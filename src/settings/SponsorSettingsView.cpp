#include "settings/SponsorSettingsView.h"

#include "settings/SettingsLog.h"
#include "settings/SponsorQrItem.h"
#include "settings/SponsorStore.h"
#include "settings/SponsorTierCard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace settingsform;

namespace {

QLabel* callout(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QImage SponsorSettingsView::resourceImage(const QString& name) {
    QImageReader reader(QStringLiteral(":/sponsor/%1.png").arg(name), "png");
    return reader.read();
}

SponsorSettingsView::SponsorSettingsView(SponsorStore& store, bool storeEdition, UrlOpener openUrl,
                                         QWidget* parent, ImageSource images)
    : QWidget(parent)
    , store_(store) {
    QVBoxLayout* page = makeScrollingPage(*this);
    QWidget* content = page->parentWidget();
    QVBoxLayout* intro = addSection(*page, tr("赞助开发者"), content);
    intro->addWidget(callout(
        tr("所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。"), content));
    if (storeEdition)
        buildTierSection(content, *page, openUrl);
    else
        buildQrSection(content, *page, images);

    thankYou_ = callout(tr("感谢你的支持！"), content);
    setTextColour(*thankYou_, goodColour);
    page->addWidget(thankYou_);
    error_ = caption(QString(), content);
    setTextColour(*error_, failureColour);
    page->addWidget(error_);
    page->addStretch();

    connect(&store_, &SponsorStore::changed, this, &SponsorSettingsView::refresh);
    refresh();
}

void SponsorSettingsView::buildQrSection(QWidget* content, QVBoxLayout& page,
                                         const ImageSource& images) {
    QVBoxLayout* section = addSection(page, tr("扫码赞助"), content);
    QLabel* note = callout(tr("所有功能永久免费，金额随意，完全自愿。"), content);
    note->setForegroundRole(QPalette::PlaceholderText);
    section->addWidget(note);
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    row->setContentsMargins(0, 4, 0, 4);
    row->addStretch();
    const std::array codes{std::pair{QStringLiteral("alipay-qr"), tr("支付宝")},
                           std::pair{QStringLiteral("wepay-qr"), tr("微信支付")}};
    for (const auto& [name, title] : codes) {
        auto* item = new SponsorQrItem(images ? images(name) : QImage(), title, content);
        qrItems_.append(item);
        row->addWidget(item, 0, Qt::AlignTop);
    }
    row->addStretch();
    section->addLayout(row);
}

void SponsorSettingsView::buildTierSection(QWidget* content, QVBoxLayout& page,
                                           const UrlOpener& openUrl) {
    QVBoxLayout* section = addSection(page, tr("选择金额"), content);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(0, 4, 0, 4);
    int index = 0;
    for (const SponsorTier tier : allCases<SponsorTier>()) {
        auto* card = new SponsorTierCard(tier, content);
        grid->addWidget(card, index / 2, index % 2);
        connect(card, &SponsorTierCard::clicked, this, [this, tier] { clickCard(tier); });
        cards_.append(card);
        ++index;
    }
    section->addLayout(grid);

    loading_ = caption(tr("正在加载赞助选项…"), content);
    section->addWidget(loading_);
    failure_ = new QWidget(content);
    auto* failureRow = new QHBoxLayout(failure_);
    failureRow->setContentsMargins(0, 0, 0, 0);
    failureRow->setSpacing(12);
    failureRow->addWidget(caption(tr("暂时无法加载赞助选项。"), failure_));
    reload_ = new QPushButton(tr("重新加载"), failure_);
    reload_->setFlat(true);
    reload_->setAutoDefault(false);
    connect(reload_, &QPushButton::clicked, this, [this] { store_.load(true); });
    failureRow->addWidget(reload_);
    failureRow->addWidget(
        linkButton(tr("前往赞助页面"), sponsorPageURL().toString(), openUrl, failure_));
    failureRow->addStretch();
    section->addWidget(failure_);
    section->addWidget(caption(tr("四档功能完全一样，选哪一档都可以。"), content));
}

void SponsorSettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The store decides whether anything is asked (never in the direct edition).
    store_.loadIfNeeded();
}

void SponsorSettingsView::clickCard(SponsorTier tier) {
    const std::optional<TipProduct> product = store_.product(tier);
    qCInfo(lcSettingsWindow).noquote()
        << QStringLiteral("SponsorPerf: 点击档位 %1，已缓存=%2")
               .arg(toRaw(tier), product ? QStringLiteral("是") : QStringLiteral("否"));
    if (product)
        store_.purchase(*product);
}

void SponsorSettingsView::refresh() {
    const bool noProducts = store_.products().isEmpty();
    for (SponsorTierCard* card : cards_) {
        const std::optional<TipProduct> product = store_.product(card->tier());
        const QString price = product              ? product->displayPrice
                              : store_.isLoading() ? tr("加载中…")
                                                   : tr("暂不可用");
        card->setState(price, product.has_value(), store_.isPurchasing());
    }
    if (loading_) {
        loading_->setVisible(noProducts && store_.isLoading());
        failure_->setVisible(noProducts && !store_.isLoading());
    }
    thankYou_->setVisible(store_.thankYou());
    error_->setText(store_.errorMessage().value_or(QString()));
    error_->setVisible(store_.errorMessage().has_value());
}
