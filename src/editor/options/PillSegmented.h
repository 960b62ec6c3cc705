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

    [[nodiscard]] const QStringList& labels() const { return labels_; }
    [[nodiscard]] const QList<QPushButton*>& buttons() const { return buttons_; }
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    // Takes effect at the next refresh.
    void setSelectedIndex(int index) { selectedIndex_ = index; }
    void refresh();
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList labels_;
    QList<QPushButton*> buttons_;
    int selectedIndex_ = 0;
};
