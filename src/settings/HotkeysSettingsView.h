// The hot-keys page: one section of actions at a time, each with a shortcut recorder, a
// restore button and a mark when the desktop refused its key. Every change goes straight to
// the hot-key store. While a recorder records, the program's own global keys are released so
// the combination reaches the field.
#pragma once

#include "app/HotKeyAction.h"
#include "settings/SettingsServices.h"

#include <QWidget>

#include <map>

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ShortcutRecorderView;

class HotkeysSettingsView : public QWidget {
    Q_OBJECT
public:
    HotkeysSettingsView(SettingsServices& services, HotKeySection section,
                        QWidget* parent = nullptr);
    ~HotkeysSettingsView() override;

    [[nodiscard]] HotKeySection section() const { return section_; }
    void setSection(HotKeySection section);

    // The row widgets of the shown section's action; null for an action not shown.
    [[nodiscard]] ShortcutRecorderView* recorder(HotKeyAction action) const;
    [[nodiscard]] QToolButton* restoreButton(HotKeyAction action) const;
    [[nodiscard]] QLabel* refusedMark(HotKeyAction action) const;
    [[nodiscard]] QAbstractButton* restoreSectionButton() const { return restoreSection_; }

    [[nodiscard]] static QString sectionTitle(HotKeySection section);
    [[nodiscard]] static QString sectionHeader(HotKeySection section);

Q_SIGNALS:
    void sectionChanged(HotKeySection section);

private:
    struct Row {
        ShortcutRecorderView* recorder = nullptr;
        QToolButton* restore = nullptr;
        QLabel* refused = nullptr;
    };

    void buildRows();
    void refreshRows();
    void refreshRefusedMarks();
    void suspendGlobalKeys(bool suspend);

    SettingsServices& services_;
    HotKeySection section_;
    QLabel* header_;
    QWidget* rowsArea_;
    QVBoxLayout* rowsLayout_;
    QAbstractButton* restoreSection_;
    std::map<HotKeyAction, Row> rows_;
    bool suspended_ = false;
};
