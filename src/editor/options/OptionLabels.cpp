/*
 * Builds the small passive widgets of the options row. The text labels all start from one
 * plain-text factory and then get their own font, while the separator is a bare widget that paints
 * itself. Colours are taken from the palette inherited from the parent, so the parent has to carry
 * the right palette before a label is made.
 */
#include "editor/options/OptionLabels.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

QFont panelFont(int pixelSize, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Titles are ours, but a label never interprets markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

class OptionsSeparator : public QWidget {
public:
    explicit OptionsSeparator(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(1, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor color = palette().color(QPalette::Mid);
        color.setAlphaF(0.5f);
        painter.fillRect(rect(), color);
    }
};

} // namespace

QLabel* makeHeaderLabel(const QString& title, QWidget* parent) {
    QLabel* label = plainLabel(title, parent);
    label->setFont(panelFont(10, QFont::DemiBold));
    return label;
}

QWidget* makeOptionsSeparator(QWidget* parent) {
    return new OptionsSeparator(parent);
}

QLabel* makeSectionLabel(const QString& text, QWidget* parent) {
    QLabel* label = plainLabel(text, parent);
    label->setFont(panelFont(10, QFont::Medium));
    // The muted colour is copied from the palette in effect now and set on the label itself, so a
    // later palette change of the parent doesn't reach it.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

QLabel* makeValueLabel(int width, QWidget* parent) {
    QLabel* label = plainLabel(QString(), parent);
    // A fixed-pitch font, right alignment and a fixed width keep the row from shifting while a
    // value changes, say from 9 to 10.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(width);
    return label;
}
