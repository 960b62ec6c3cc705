/*
 * Holds one table row per bindable action and answers every question about an action from it. The
 * enum value is the row index, so title, section and default shortcut are direct lookups. Scope
 * follows from the section alone, and accepts and sameScope build on that.
 */
#include "app/HotKeyAction.h"

#include "platform/CarbonKeys.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>

namespace {

constexpr quint32 command = Carbon::commandMask;
constexpr quint32 option = Carbon::optionMask;
constexpr quint32 shift = Carbon::shiftMask;
// Alt plus a letter opens the menus of every other program, so a global key also needs Ctrl.
constexpr quint32 global = command | option;

// The title is the untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction;
// title() translates it at each call, so a language change takes effect without touching the
// table.
struct ActionRow {
    HotKeySection section;
    const char* title;
    quint32 keyCode;
    quint32 modifiers;
};

// In declaration order of HotKeyAction.
constexpr std::array<ActionRow, 19> rows{{
    {HotKeySection::screenshot, QT_TRANSLATE_NOOP("HotKeyAction", "区域截图"), 0, global},
    {HotKeySection::screenshot, QT_TRANSLATE_NOOP("HotKeyAction", "窗口截图"), 13, global},
    {HotKeySection::screenshot, QT_TRANSLATE_NOOP("HotKeyAction", "全屏截图"), 3, global},
    {HotKeySection::screenshot, QT_TRANSLATE_NOOP("HotKeyAction", "延迟截图（最前置窗口）"), 2,
     global},
    {HotKeySection::screenshot, QT_TRANSLATE_NOOP("HotKeyAction", "延迟截图（全屏）"), 5, global},
    {HotKeySection::recording, QT_TRANSLATE_NOOP("HotKeyAction", "开始 / 结束录屏（全屏）"), 15,
     global},
    {HotKeySection::recording, QT_TRANSLATE_NOOP("HotKeyAction", "开始 / 结束录屏（区域）"), 15,
     global | shift},
    {HotKeySection::recording, QT_TRANSLATE_NOOP("HotKeyAction", "开始 / 结束录音"), 46, global},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "保存图片"), 1, command},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "复制到剪贴板"), 8, command},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "识别文字"), 31, option},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "识别并翻译"), 17, option},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "撤销"), 6, command},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "重做"), 6, command | shift},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "Pin 到屏幕"), 35, option},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "完成"), 36, command},
    {HotKeySection::editor, QT_TRANSLATE_NOOP("HotKeyAction", "取消"), 53, 0},
    {HotKeySection::general, QT_TRANSLATE_NOOP("HotKeyAction", "打开设置"), 43, global},
    {HotKeySection::general, QT_TRANSLATE_NOOP("HotKeyAction", "从剪贴板标注"), 9, global},
}};
// Catches a missing or extra row, but not two rows in the wrong order: a new action needs its row
// at the same position as in the enum.
static_assert(rows.size() == allCases<HotKeyAction>().size());

// The index isn't checked, so the action must be a declared enum value.
const ActionRow& row(HotKeyAction action) {
    return rows[static_cast<std::size_t>(action)];
}

} // namespace

// The context must match the one in the table's QT_TRANSLATE_NOOP entries, or the translation
// isn't found.
QString title(HotKeyAction action) {
    return QCoreApplication::translate("HotKeyAction", row(action).title);
}

HotKeySection section(HotKeyAction action) {
    return row(action).section;
}

// Two actions may share a key code and differ only in modifiers: screenRecording and
// regionRecording both use 15, the second with shift added.
HotKeyShortcut defaultShortcut(HotKeyAction action) {
    return {row(action).keyCode, row(action).modifiers};
}

QList<HotKeyAction> actions(HotKeySection wanted) {
    QList<HotKeyAction> result;
    for (const HotKeyAction action : allCases<HotKeyAction>()) {
        if (section(action) == wanted)
            result.append(action);
    }
    return result;
}

// Global means anything outside the editor section, so a newly added section would be grabbed
// system-wide unless this test changes.
bool isGlobal(HotKeyAction action) {
    return section(action) != HotKeySection::editor;
}

// Editor actions take any shortcut, even one without modifiers, as the default of editorCancel
// shows.
bool accepts(HotKeyAction action, const HotKeyShortcut& shortcut) {
    return !isGlobal(action) || shortcut.isUsableSystemWide();
}

// Sections don't matter beyond the editor split: areaCapture and openSettings share a scope,
// areaCapture and editorCopy don't, so those two may use the same keys.
bool sameScope(HotKeyAction first, HotKeyAction second) {
    return isGlobal(first) == isGlobal(second);
}
