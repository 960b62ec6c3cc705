#include "settings/SettingsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace settingsform {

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
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QHBoxLayout* addLabelledRow(QVBoxLayout& section, const QString& label, QWidget* control) {
    auto* row = new QHBoxLayout;
    auto* text = new QLabel(label, control->parentWidget());
    text->setTextFormat(Qt::PlainText);
    text->setBuddy(control);
    row->addWidget(text);
    row->addStretch();
    row->addWidget(control);
    section.addLayout(row);
    return row;
}

} // namespace settingsform
