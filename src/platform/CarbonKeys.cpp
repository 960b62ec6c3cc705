/*
 * Translates shortcuts between stored Carbon codes and the X keysyms, Qt keys and modifier flags
 * used on Linux. One constant table holds a row per key, and each key lookup is a linear search of
 * it on a different column, so a new key needs only a new row. Modifiers are separate bit masks,
 * mapped by two functions that must stay mirror images of each other. Nothing here changes state.
 */
#include "platform/CarbonKeys.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array<CarbonKey, 81> keys{{
    {0, XK_a, Qt::Key_A, "A"}, {11, XK_b, Qt::Key_B, "B"}, {8, XK_c, Qt::Key_C, "C"},
    {2, XK_d, Qt::Key_D, "D"}, {14, XK_e, Qt::Key_E, "E"}, {3, XK_f, Qt::Key_F, "F"},
    {5, XK_g, Qt::Key_G, "G"}, {4, XK_h, Qt::Key_H, "H"}, {34, XK_i, Qt::Key_I, "I"},
    {38, XK_j, Qt::Key_J, "J"}, {40, XK_k, Qt::Key_K, "K"}, {37, XK_l, Qt::Key_L, "L"},
    {46, XK_m, Qt::Key_M, "M"}, {45, XK_n, Qt::Key_N, "N"}, {31, XK_o, Qt::Key_O, "O"},
    {35, XK_p, Qt::Key_P, "P"}, {12, XK_q, Qt::Key_Q, "Q"}, {15, XK_r, Qt::Key_R, "R"},
    {1, XK_s, Qt::Key_S, "S"}, {17, XK_t, Qt::Key_T, "T"}, {32, XK_u, Qt::Key_U, "U"},
    {9, XK_v, Qt::Key_V, "V"}, {13, XK_w, Qt::Key_W, "W"}, {7, XK_x, Qt::Key_X, "X"},
    {16, XK_y, Qt::Key_Y, "Y"}, {6, XK_z, Qt::Key_Z, "Z"},

    {29, XK_0, Qt::Key_0, "0"}, {18, XK_1, Qt::Key_1, "1"}, {19, XK_2, Qt::Key_2, "2"},
    {20, XK_3, Qt::Key_3, "3"}, {21, XK_4, Qt::Key_4, "4"}, {23, XK_5, Qt::Key_5, "5"},
    {22, XK_6, Qt::Key_6, "6"}, {26, XK_7, Qt::Key_7, "7"}, {28, XK_8, Qt::Key_8, "8"},
    {25, XK_9, Qt::Key_9, "9"},

    {27, XK_minus, Qt::Key_Minus, "-"}, {24, XK_equal, Qt::Key_Equal, "="},
    {33, XK_bracketleft, Qt::Key_BracketLeft, "["}, {30, XK_bracketright, Qt::Key_BracketRight, "]"},
    {41, XK_semicolon, Qt::Key_Semicolon, ";"}, {39, XK_apostrophe, Qt::Key_Apostrophe, "'"},
    {43, XK_comma, Qt::Key_Comma, ","}, {47, XK_period, Qt::Key_Period, "."},
    {44, XK_slash, Qt::Key_Slash, "/"}, {42, XK_backslash, Qt::Key_Backslash, "\\"},
    {50, XK_grave, Qt::Key_QuoteLeft, "`"},

    {36, XK_Return, Qt::Key_Return, "Return"}, {53, XK_Escape, Qt::Key_Escape, "Esc"},
    {49, XK_space, Qt::Key_Space, "Space"}, {48, XK_Tab, Qt::Key_Tab, "Tab"},
    {51, XK_BackSpace, Qt::Key_Backspace, "Backspace"}, {117, XK_Delete, Qt::Key_Delete, "Del"},

    {123, XK_Left, Qt::Key_Left, "Left"}, {124, XK_Right, Qt::Key_Right, "Right"},
    {126, XK_Up, Qt::Key_Up, "Up"}, {125, XK_Down, Qt::Key_Down, "Down"},
    {115, XK_Home, Qt::Key_Home, "Home"}, {119, XK_End, Qt::Key_End, "End"},
    {116, XK_Prior, Qt::Key_PageUp, "PgUp"}, {121, XK_Next, Qt::Key_PageDown, "PgDown"},

    {122, XK_F1, Qt::Key_F1, "F1"}, {120, XK_F2, Qt::Key_F2, "F2"}, {99, XK_F3, Qt::Key_F3, "F3"},
    {118, XK_F4, Qt::Key_F4, "F4"}, {96, XK_F5, Qt::Key_F5, "F5"}, {97, XK_F6, Qt::Key_F6, "F6"},
    {98, XK_F7, Qt::Key_F7, "F7"}, {100, XK_F8, Qt::Key_F8, "F8"}, {101, XK_F9, Qt::Key_F9, "F9"},
    {109, XK_F10, Qt::Key_F10, "F10"}, {103, XK_F11, Qt::Key_F11, "F11"},
    {111, XK_F12, Qt::Key_F12, "F12"}, {105, XK_F13, Qt::Key_F13, "F13"},
    {107, XK_F14, Qt::Key_F14, "F14"}, {113, XK_F15, Qt::Key_F15, "F15"},
    {106, XK_F16, Qt::Key_F16, "F16"}, {64, XK_F17, Qt::Key_F17, "F17"},
    {79, XK_F18, Qt::Key_F18, "F18"}, {80, XK_F19, Qt::Key_F19, "F19"},
    {90, XK_F20, Qt::Key_F20, "F20"},
}};
// clang-format on

template <typename Matches> std::optional<CarbonKey> findKey(Matches matches) {
    // The first matching row wins, so a value repeated in a column would make the later row
    // unreachable by that column.
    const auto* found = std::find_if(keys.begin(), keys.end(), matches);
    return found == keys.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// The span views the constant table itself, so it stays valid for the life of the program.
std::span<const CarbonKey> carbonKeys() {
    return keys;
}

// An unknown code gives an empty optional. Zero could not serve as "not found", because key code 0
// is the letter A.
std::optional<CarbonKey> carbonKey(quint32 keyCode) {
    return findKey([keyCode](const CarbonKey& key) { return key.keyCode == keyCode; });
}

std::optional<quint32> keyCodeForKeysym(quint32 keysym) {
    // The table holds lower-case letters only, so capitals are shifted down first: XK_A (0x41)
    // plus 0x20 gives XK_a (0x61). Other shifted symbols are not folded, so XK_plus finds nothing
    // although XK_equal does.
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    const auto key = findKey([keysym](const CarbonKey& row) { return row.keysym == keysym; });
    return key ? std::optional(key->keyCode) : std::nullopt;
}

std::optional<quint32> keyCodeForQtKey(int qtKey) {
    // Qt reports Shift+Tab as Key_Backtab and the keypad's Return as Key_Enter. Neither has a row,
    // so both are replaced before the search and share the main key's code.
    if (qtKey == Qt::Key_Enter)
        qtKey = Qt::Key_Return;
    else if (qtKey == Qt::Key_Backtab)
        qtKey = Qt::Key_Tab;
    const auto key = findKey([qtKey](const CarbonKey& row) { return row.qtKey == qtKey; });
    return key ? std::optional(key->keyCode) : std::nullopt;
}

// Each flag adds its own bit, so Ctrl+Shift gives 256 + 512 = 768 and no modifiers give 0. A
// change to a pairing here must be made in qtModifiers too, or stored shortcuts would read back
// differently.
quint32 carbonModifiers(Qt::KeyboardModifiers modifiers) {
    quint32 mask = 0;
    if (modifiers & Qt::ControlModifier)
        mask |= Carbon::commandMask;
    if (modifiers & Qt::AltModifier)
        mask |= Carbon::optionMask;
    if (modifiers & Qt::MetaModifier)
        mask |= Carbon::controlMask;
    if (modifiers & Qt::ShiftModifier)
        mask |= Carbon::shiftMask;
    return mask;
}

// The inverse of carbonModifiers: 768 gives Ctrl+Shift back. Bits outside the four masks are
// dropped, so a mask holding others does not survive a round trip.
Qt::KeyboardModifiers qtModifiers(quint32 carbonMask) {
    Qt::KeyboardModifiers modifiers;
    if (carbonMask & Carbon::commandMask)
        modifiers |= Qt::ControlModifier;
    if (carbonMask & Carbon::optionMask)
        modifiers |= Qt::AltModifier;
    if (carbonMask & Carbon::controlMask)
        modifiers |= Qt::MetaModifier;
    if (carbonMask & Carbon::shiftMask)
        modifiers |= Qt::ShiftModifier;
    return modifiers;
}
