// Finds the options panel's controls by the texts a user sees and works them as a user would.
#pragma once

#include "editor/options/ColorChipButton.h"
#include "editor/options/PillSegmented.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/options/ValueSlider.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

// The controls in row order.
inline QList<QWidget*> panelControls(const ToolOptionsPanel& panel) {
    // Layout items without a widget, such as spacers, are left out, so neighbours in the result
    // are neighbouring widgets even with a gap between them. A panel without controls or layout
    // gives an empty list.
    QList<QWidget*> widgets;
    QLayout* layout = panel.controls() ? panel.controls()->layout() : nullptr;
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            widgets.append(widget);
    }
    return widgets;
}

// Every text in the row: labels, buttons and pill segments, in order.
inline QStringList panelTexts(const ToolOptionsPanel& panel) {
    QStringList texts;
    for (QWidget* widget : panelControls(panel)) {
        // An empty label adds nothing, and neither do widgets of other kinds, such as sliders. A
        // pill adds a single entry with its segments joined, so segments A and B read "A|B".
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            texts.append(label->text());
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            texts.append(button->text());
        else if (auto* pill = qobject_cast<PillSegmented*>(widget))
            texts.append(pill->labels().join(u'|'));
    }
    return texts;
}

// The slider after the section label `label`.
inline ValueSlider* panelSlider(const ToolOptionsPanel& panel, const QString& label) {
    const QList<QWidget*> widgets = panelControls(panel);
    // Stops one short of the end because a slider is looked for directly after its label. A
    // matching label followed by something else does not end the search.
    for (int i = 0; i + 1 < widgets.size(); ++i) {
        auto* title = qobject_cast<QLabel*>(widgets[i]);
        if (title && title->text() == label) {
            if (auto* slider = qobject_cast<ValueSlider*>(widgets[i + 1]))
                return slider;
        }
    }
    return nullptr;
}

// Finds a pill by any one of its segments; the first in row order wins if several share the text.
inline PillSegmented* panelPill(const ToolOptionsPanel& panel, const QString& segment) {
    for (QWidget* widget : panelControls(panel)) {
        auto* pill = qobject_cast<PillSegmented*>(widget);
        if (pill && pill->labels().contains(segment))
            return pill;
    }
    return nullptr;
}

inline QPushButton* panelButton(const ToolOptionsPanel& panel, const QString& title) {
    for (QWidget* widget : panelControls(panel)) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->text() == title)
            return button;
    }
    return nullptr;
}

// Works one control: "slider:<label>=<value>", "pill:<segment>", "color:<preset index>" or
// "button:<title>". False when the control is not there.
inline bool operatePanel(ToolOptionsPanel& panel, const QString& step) {
    // Only the first colon splits, so a button title may contain more of them. "slider:Size=12"
    // gives kind "slider" and rest "Size=12", which is then split at its first "=" into the label
    // "Size" and the value 12.
    const QString kind = step.section(u':', 0, 0);
    const QString rest = step.section(u':', 1);
    if (kind == QLatin1String("slider")) {
        ValueSlider* slider = panelSlider(panel, rest.section(u'=', 0, 0));
        if (!slider)
            return false;
        // Sets the value through the slider itself rather than by mouse, so no pixel position has
        // to be worked out. Text that is not a number becomes 0.
        slider->moveTo(rest.section(u'=', 1).toDouble());
        return true;
    }
    if (kind == QLatin1String("pill")) {
        PillSegmented* pill = panelPill(panel, rest);
        if (!pill)
            return false;
        // Relies on buttons() and labels() having the same order. The index is valid because
        // panelPill only returns a pill that contains this segment.
        QTest::mouseClick(pill->buttons()[pill->labels().indexOf(rest)], Qt::LeftButton);
        return true;
    }
    if (kind == QLatin1String("color")) {
        if (!panel.colorChip())
            return false;
        // The picker is opened before popover() is used, as a user would have to open it before
        // choosing a colour.
        panel.colorChip()->showPicker();
        panel.colorChip()->popover()->colorClicked(rest.toInt());
        return true;
    }
    if (kind == QLatin1String("button")) {
        QPushButton* button = panelButton(panel, rest);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    // An unknown kind ends here too, so a misspelt step looks the same to the caller as a missing
    // control.
    return false;
}
