// A window holding a toolbar at the top, as the editor window does, and an options panel of
// that window writing to a recording target.
#pragma once

#include "RecordingOptionsTarget.h"
#include "editor/options/ToolOptionsPanel.h"
#include "editor/toolbar/ModernToolbar.h"

#include <QTest>
#include <QWidget>

#include <optional>

// A window holding a toolbar at the top, as the editor window does.
struct ToolbarWindowFixture {
    ToolbarWindowFixture() {
        window.setGeometry(20, 100, 700, 500);
        toolbar = new ModernToolbar(ModernToolbarMode::standaloneEditor, &window);
        toolbar->move(10, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    ModernToolbar* toolbar = nullptr;
};

// A panel on a recording target whose callbacks write into the same log as the target.
struct PanelFixture : ToolbarWindowFixture {
    PanelFixture()
        : panel(target, ToolOptionsPanel::Placement::toolWindow, &window) {
        panel.onChange = [this] { target.calls.append(QStringLiteral("onChange")); };
        panel.onStructureChange = [this] {
            target.calls.append(QStringLiteral("onStructureChange"));
        };
        panel.onAction = [this](ToolOptionsAction action) {
            target.calls.append(QStringLiteral("onAction(%1)").arg(toRaw(action)));
        };
    }
    // Shows the panel as an owner does: the selection only with the select tool.
    void show(EditorCanvasTool tool, std::optional<Annotation> selected = std::nullopt) {
        target.currentTool = tool;
        target.selection = selected;
        panel.show(tool, tool == EditorCanvasTool::select ? selected : std::nullopt, toolbar,
                   &window);
    }
    RecordingOptionsTarget target;
    ToolOptionsPanel panel;
};
