/*
 * Shows a page title in bold with a greyed note under it, centred between two stretches.
 */
#include "settings/PlaceholderSettingsView.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderSettingsView::PlaceholderSettingsView(const QString& title, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    // Keeps a title containing markup characters from being read as rich text.
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    auto* note = new QLabel(tr("此页的设置即将推出。"), this);
    // Disabled only for the greyed look.
    note->setEnabled(false);
    layout->addStretch();
    layout->addWidget(heading, 0, Qt::AlignCenter);
    layout->addWidget(note, 0, Qt::AlignCenter);
    layout->addStretch();
}
