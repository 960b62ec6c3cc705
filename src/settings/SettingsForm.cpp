/*
 * Assembles the shared layouts and labels of the settings pages and opens links through a function
 * passed in by the caller. Widgets are handed to Qt parents, which delete them, so callers keep
 * plain pointers.
 */
#include "settings/SettingsForm.h"

#include "app/WarningAlert.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SettingsForm {

QVBoxLayout* addSection(QVBoxLayout& page, const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(6);
    page.addWidget(group);
    return layout;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps angle brackets in a note from being read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QHBoxLayout* addLabelledRow(QVBoxLayout& section, const QString& label, QWidget* control) {
    auto* row = new QHBoxLayout;
    // The label takes the control's parent, so the control needs its parent before this call.
    auto* text = new QLabel(label, control->parentWidget());
    text->setTextFormat(Qt::PlainText);
    text->setBuddy(control);
    row->addWidget(text);
    row->addStretch();
    row->addWidget(control);
    section.addLayout(row);
    return row;
}

QVBoxLayout* makeScrollingPage(QWidget& view) {
    auto* outer = new QVBoxLayout(&view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(&view);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    // The layout goes onto the content widget before setWidget, as QScrollArea requires; setWidget
    // then takes ownership of the parentless widget.
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(20, 16, 20, 16);
    page->setSpacing(12);
    scroll->setWidget(content);
    return page;
}

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
    // A caption draws with the placeholder role, so without this switch the colour set above would
    // not show on it.
    widget.setForegroundRole(QPalette::WindowText);
}

bool openLink(const QString& address, const UrlOpener& opener,
              std::function<void(bool opened)> done) {
    const QUrl url(address, QUrl::StrictMode);
    // Text without a scheme parses as a relative URL and is refused here, as is an empty opener;
    // true means only that the opener was called, not that anything opened.
    if (!url.isValid() || url.isRelative() || !opener)
        return false;
    opener(url, std::move(done));
    return true;
}

QPushButton* linkButton(const QString& text, const QString& address, const UrlOpener& opener,
                        QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(address);
    // Drawn as a link: the text alone, at the leading edge, in the link colour.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 0px; "
                                         "text-align: left; color: palette(link); }"));
    // The address and opener are captured by copy, because the references passed in may be gone
    // when the click comes.
    QObject::connect(button, &QPushButton::clicked, button, [button, address, opener] {
        // Without a desktop handler (no xdg-open, or one with no browser set) the click would
        // otherwise do nothing at all. The answer comes later: the window may be gone by then.
        const auto failed = [page = QPointer<QWidget>(button->window()), address] {
            showWarningAlert(
                QCoreApplication::translate("SettingsForm", "无法打开链接"),
                QCoreApplication::translate("SettingsForm",
                                            "这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1")
                    .arg(address),
                page.data());
        };
        // The two failure paths exclude each other: false means the callback was never handed on,
        // so a refused address warns once, here.
        if (!openLink(address, opener, [failed](bool opened) {
                if (!opened)
                    failed();
            }))
            failed();
    });
    return button;
}

} // namespace SettingsForm
