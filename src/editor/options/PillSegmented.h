// A row of pill-shaped segments of which one is accented. A click selects the segment and
// reports it, even when it was already the selected one.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class PillSegmented : public QWidget {
    Q_OBJECT

public:
    explicit PillSegmented(const QStringList& labels, QWidget* parent = nullptr);

    std::function<void(int)> onSelect;

    [[nodiscard]] const QStringList& labels() const { return m_labels; }
    [[nodiscard]] const QList<QPushButton*>& buttons() const { return m_buttons; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    // Takes effect at the next refresh.
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    void refresh();
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_labels;
    QList<QPushButton*> m_buttons;
    int m_selectedIndex = 0;
};
