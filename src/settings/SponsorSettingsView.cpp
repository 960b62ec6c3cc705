/*
 * Fills a scrolling page with an introduction and, where at least one code image loads, a section
 * of QR codes. Images are fetched through a replaceable function before any widget of that section
 * is made, so its heading never stands alone.
 */
#include "settings/SponsorSettingsView.h"

#include "settings/SettingsForm.h"
#include "settings/SponsorQrItem.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

using namespace SettingsForm;

namespace {

// Plain text makes Qt show markup characters in a translation literally instead of interpreting
// them.
QLabel* callout(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// A missing or undecodable file gives a null image, which buildQrSection takes as no code.
QImage SponsorSettingsView::resourceImage(const QString& name) {
    QImageReader reader(QStringLiteral(":/sponsor/%1.png").arg(name), "png");
    return reader.read();
}

SponsorSettingsView::SponsorSettingsView(QWidget* parent, ImageSource images)
    : QWidget(parent) {
    QVBoxLayout* page = makeScrollingPage(*this);
    // The sections' widgets belong to the widget that carries the page layout, not to the view
    // itself, so they scroll with it.
    QWidget* content = page->parentWidget();
    QVBoxLayout* intro = addSection(*page, tr("赞助开发者"), content);
    intro->addWidget(callout(
        tr("所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。"), content));
    buildQrSection(content, *page, images);
    // Takes up spare height, keeping the sections at the top.
    page->addStretch();
}

void SponsorSettingsView::buildQrSection(QWidget* content, QVBoxLayout& page,
                                         const ImageSource& images) {
    // The first part is the resource name, the second the caption; this order is the order on the
    // page.
    const std::array codes{std::pair{QStringLiteral("alipay-qr"), tr("支付宝")},
                           std::pair{QStringLiteral("wepay-qr"), tr("微信支付")}};
    QList<std::pair<QImage, QString>> shown;
    for (const auto& [name, title] : codes) {
        // Calling an empty std::function throws, so an empty source counts as having no images.
        QImage image = images ? images(name) : QImage();
        // The codes are the maker's and ship only with the maker's builds: a build without
        // them shows none rather than empty squares nobody can scan.
        if (!image.isNull())
            shown.append({std::move(image), title});
    }
    if (shown.isEmpty())
        return;
    QVBoxLayout* section = addSection(page, tr("扫码赞助"), content);
    QLabel* note = callout(tr("所有功能永久免费，金额随意，完全自愿。"), content);
    note->setForegroundRole(QPalette::PlaceholderText);
    section->addWidget(note);
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    row->setContentsMargins(0, 4, 0, 4);
    // Equal stretches at both ends keep the row centred, with one code or two.
    row->addStretch();
    for (const auto& [image, title] : shown) {
        auto* item = new SponsorQrItem(image, title, content);
        qrItems_.append(item);
        row->addWidget(item, 0, Qt::AlignTop);
    }
    row->addStretch();
    section->addLayout(row);
}
