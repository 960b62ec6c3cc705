// The review list: one row per finding with a tick box, a thumbnail, the kind and the masked
// value, and the buttons that ignore, cover the ticked findings or cover them all.
#pragma once

#include "privacy/PrivacyReviewItem.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <QWidget>

class QLabel;
class QPushButton;

class PrivacyReviewView : public QWidget {
    Q_OBJECT
public:
    explicit PrivacyReviewView(QList<PrivacyReviewItem> items, QWidget* parent = nullptr);

    [[nodiscard]] const QList<PrivacyReviewItem>& items() const { return items_; }
    // Initially every item.
    [[nodiscard]] const QSet<QUuid>& selected() const { return selected_; }
    void setTicked(const QUuid& id, bool ticked);

    // A line under the header, for a check that could not run or an image that changed.
    void setNotice(const QString& text);
    // Once the image changed, nothing can be applied any more.
    void disableApplying();

    [[nodiscard]] QPushButton* ignoreButton() const { return ignoreButton_; }
    [[nodiscard]] QPushButton* applySelectedButton() const { return applySelectedButton_; }
    [[nodiscard]] QPushButton* applyAllButton() const { return applyAllButton_; }

Q_SIGNALS:
    void applyRequested(const QSet<QUuid>& ids);
    void ignoreRequested();

private:
    QWidget* makeRow(const PrivacyReviewItem& item);
    void updateButtons();

    QList<PrivacyReviewItem> items_;
    QSet<QUuid> selected_;
    QLabel* notice_ = nullptr;
    QPushButton* ignoreButton_ = nullptr;
    QPushButton* applySelectedButton_ = nullptr;
    QPushButton* applyAllButton_ = nullptr;
    bool applying_ = true;
};
