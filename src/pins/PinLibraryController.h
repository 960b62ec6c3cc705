// The "Pin 图库" window: every stored pin as a card in a scrolling grid, open and closed alike,
// most recently used first, with a footer that counts them and closes all open pins. Closing
// the window only hides it; it keeps reloading on "pinLibraryListDidChange" so it is current
// whenever it is shown, and it reopens where the user left it.
#pragma once

#include "pins/PinLibraryCard.h"
#include "pins/PinLibraryEntry.h"

#include <QWidget>

class PinLibraryModel;
class PinLibraryStore;
class QLabel;
class QListView;
class QPushButton;
class UserDefaults;

class PinLibraryController : public QWidget {
    Q_OBJECT
public:
    // Where the window's frame is kept between runs.
    static constexpr const char* frameKey = "PinLibraryGridWindow";

    PinLibraryController(PinLibraryStore& store, UserDefaults& defaults);
    ~PinLibraryController() override;

    static PinLibraryController& shared();

    // Reloads, then shows the window in front with the focus.
    void showLibrary();
    void reload();

    [[nodiscard]] const QList<PinLibraryEntry>& entries() const;
    [[nodiscard]] QListView* collectionView() const { return collectionView_; }
    [[nodiscard]] QLabel* emptyLabel() const { return emptyLabel_; }
    [[nodiscard]] QLabel* statusLabel() const { return statusLabel_; }
    [[nodiscard]] QPushButton* closeAllButton() const { return closeAllButton_; }
    [[nodiscard]] PinLibraryCardDelegate* cardDelegate() const { return delegate_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void cardButtonClicked(const QUuid& id, PinCard::Button button);
    void saveFrame();

    PinLibraryStore& store_;
    UserDefaults& defaults_;
    PinLibraryModel* model_ = nullptr;
    PinLibraryCardDelegate* delegate_ = nullptr;
    QListView* collectionView_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* closeAllButton_ = nullptr;
};
