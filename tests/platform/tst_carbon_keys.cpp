/*
 * Checks the table that ties Carbon key codes to X11 keysyms and Qt keys, and the conversion of
 * modifiers between Qt and Carbon. The first test walks the table itself and proves that its rows
 * are unique and can be found from each side; the second compares it with an independent list,
 * which catches errors that are consistent within the table. The last two cover input the table
 * does not hold as such, such as capital keysyms, keypad keys and modifiers without a Carbon
 * counterpart.
 */
#include "platform/CarbonKeys.h"

#include <QTest>

#include <X11/keysym.h>

#include <set>

class CarbonKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row can be found again from each of its three sides, and from no other row.
    void everyKeyMapsBothWays() {
        // One set for each side of the table; a value met twice would make a lookup from that side
        // ambiguous.
        std::set<quint32> keyCodes;
        std::set<quint32> keysyms;
        std::set<int> qtKeys;
        for (const CarbonKey& key : carbonKeys()) {
            // insert() reports false in second when the value was already there, so a duplicate
            // fails at its row.
            QVERIFY(keyCodes.insert(key.keyCode).second);
            QVERIFY(keysyms.insert(key.keysym).second);
            QVERIFY(qtKeys.insert(key.qtKey).second);
            QCOMPARE(carbonKey(key.keyCode)->keysym, key.keysym);
            QCOMPARE(keyCodeForKeysym(key.keysym), std::optional(key.keyCode));
            QCOMPARE(keyCodeForQtKey(key.qtKey), std::optional(key.keyCode));
        }
        // The same number as the rows listed below: 26 letters, 10 digits, 11 punctuation keys, 14
        // editing and movement keys and F1 to F20. As codes are unique and each listed one is
        // looked up, a row added to the table needs one here as well.
        QCOMPARE(keyCodes.size(), size_t(81));
    }

    // The stored key codes are the layout-independent codes of the keys; written out here so
    // that two swapped codes in the table cannot go unnoticed.
    void everyStoredKeyCode_data() {
        // The label is the exact text the table stores as the key's name, while the row's name
        // only identifies it in test output.
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("keysym");
        // clang-format off
        QTest::newRow("A") << QStringLiteral("A") << 0U << quint32(XK_a);
        // Codes follow neither the alphabet nor the keysyms, so none can be worked out from its
        // neighbour. They begin at 0, which is the code of A and thus a real key, not a sign for
        // none.
        QTest::newRow("S") << QStringLiteral("S") << 1U << quint32(XK_s);
        QTest::newRow("D") << QStringLiteral("D") << 2U << quint32(XK_d);
        QTest::newRow("F") << QStringLiteral("F") << 3U << quint32(XK_f);
        QTest::newRow("H") << QStringLiteral("H") << 4U << quint32(XK_h);
        QTest::newRow("G") << QStringLiteral("G") << 5U << quint32(XK_g);
        QTest::newRow("Z") << QStringLiteral("Z") << 6U << quint32(XK_z);
        QTest::newRow("X") << QStringLiteral("X") << 7U << quint32(XK_x);
        QTest::newRow("C") << QStringLiteral("C") << 8U << quint32(XK_c);
        QTest::newRow("V") << QStringLiteral("V") << 9U << quint32(XK_v);
        // Code 10 is passed over: V is 9 and B is 11.
        QTest::newRow("B") << QStringLiteral("B") << 11U << quint32(XK_b);
        QTest::newRow("Q") << QStringLiteral("Q") << 12U << quint32(XK_q);
        QTest::newRow("W") << QStringLiteral("W") << 13U << quint32(XK_w);
        QTest::newRow("E") << QStringLiteral("E") << 14U << quint32(XK_e);
        QTest::newRow("R") << QStringLiteral("R") << 15U << quint32(XK_r);
        QTest::newRow("Y") << QStringLiteral("Y") << 16U << quint32(XK_y);
        QTest::newRow("T") << QStringLiteral("T") << 17U << quint32(XK_t);
        QTest::newRow("O") << QStringLiteral("O") << 31U << quint32(XK_o);
        QTest::newRow("U") << QStringLiteral("U") << 32U << quint32(XK_u);
        QTest::newRow("I") << QStringLiteral("I") << 34U << quint32(XK_i);
        QTest::newRow("P") << QStringLiteral("P") << 35U << quint32(XK_p);
        QTest::newRow("L") << QStringLiteral("L") << 37U << quint32(XK_l);
        QTest::newRow("J") << QStringLiteral("J") << 38U << quint32(XK_j);
        QTest::newRow("K") << QStringLiteral("K") << 40U << quint32(XK_k);
        QTest::newRow("N") << QStringLiteral("N") << 45U << quint32(XK_n);
        QTest::newRow("M") << QStringLiteral("M") << 46U << quint32(XK_m);
        QTest::newRow("1") << QStringLiteral("1") << 18U << quint32(XK_1);
        QTest::newRow("2") << QStringLiteral("2") << 19U << quint32(XK_2);
        QTest::newRow("3") << QStringLiteral("3") << 20U << quint32(XK_3);
        QTest::newRow("4") << QStringLiteral("4") << 21U << quint32(XK_4);
        // The digits are not in sequence: 6 has 22 and 5 has 23, an easy pair to swap by mistake.
        QTest::newRow("6") << QStringLiteral("6") << 22U << quint32(XK_6);
        QTest::newRow("5") << QStringLiteral("5") << 23U << quint32(XK_5);
        QTest::newRow("9") << QStringLiteral("9") << 25U << quint32(XK_9);
        QTest::newRow("7") << QStringLiteral("7") << 26U << quint32(XK_7);
        QTest::newRow("8") << QStringLiteral("8") << 28U << quint32(XK_8);
        QTest::newRow("0") << QStringLiteral("0") << 29U << quint32(XK_0);
        QTest::newRow("-") << QStringLiteral("-") << 27U << quint32(XK_minus);
        // The codes of minus and equal lie among those of the digits: 24 is equal, 25 is 9, 26 is
        // 7, 27 is minus and 28 is 8.
        QTest::newRow("=") << QStringLiteral("=") << 24U << quint32(XK_equal);
        QTest::newRow("[") << QStringLiteral("[") << 33U << quint32(XK_bracketleft);
        QTest::newRow("]") << QStringLiteral("]") << 30U << quint32(XK_bracketright);
        QTest::newRow(";") << QStringLiteral(";") << 41U << quint32(XK_semicolon);
        QTest::newRow("'") << QStringLiteral("'") << 39U << quint32(XK_apostrophe);
        QTest::newRow(",") << QStringLiteral(",") << 43U << quint32(XK_comma);
        QTest::newRow(".") << QStringLiteral(".") << 47U << quint32(XK_period);
        QTest::newRow("/") << QStringLiteral("/") << 44U << quint32(XK_slash);
        // The row is named by a word, but the label is one backslash, written twice only for the
        // C++ literal.
        QTest::newRow("backslash") << QStringLiteral("\\") << 42U << quint32(XK_backslash);
        QTest::newRow("`") << QStringLiteral("`") << 50U << quint32(XK_grave);
        QTest::newRow("Return") << QStringLiteral("Return") << 36U << quint32(XK_Return);
        QTest::newRow("Esc") << QStringLiteral("Esc") << 53U << quint32(XK_Escape);
        QTest::newRow("Space") << QStringLiteral("Space") << 49U << quint32(XK_space);
        QTest::newRow("Tab") << QStringLiteral("Tab") << 48U << quint32(XK_Tab);
        QTest::newRow("Backspace") << QStringLiteral("Backspace") << 51U << quint32(XK_BackSpace);
        // This is the key that deletes forwards; Backspace is a key of its own with code 51.
        QTest::newRow("Del") << QStringLiteral("Del") << 117U << quint32(XK_Delete);
        QTest::newRow("Left") << QStringLiteral("Left") << 123U << quint32(XK_Left);
        QTest::newRow("Right") << QStringLiteral("Right") << 124U << quint32(XK_Right);
        QTest::newRow("Up") << QStringLiteral("Up") << 126U << quint32(XK_Up);
        QTest::newRow("Down") << QStringLiteral("Down") << 125U << quint32(XK_Down);
        QTest::newRow("Home") << QStringLiteral("Home") << 115U << quint32(XK_Home);
        QTest::newRow("End") << QStringLiteral("End") << 119U << quint32(XK_End);
        // Prior and Next are the X11 names of Page Up and Page Down.
        QTest::newRow("PgUp") << QStringLiteral("PgUp") << 116U << quint32(XK_Prior);
        QTest::newRow("PgDown") << QStringLiteral("PgDown") << 121U << quint32(XK_Next);
        // Function keys are scattered as well: F1 is 122, F2 is 120 and F3 is 99, so each is
        // listed rather than counted up from the first.
        QTest::newRow("F1") << QStringLiteral("F1") << 122U << quint32(XK_F1);
        QTest::newRow("F2") << QStringLiteral("F2") << 120U << quint32(XK_F2);
        QTest::newRow("F3") << QStringLiteral("F3") << 99U << quint32(XK_F3);
        QTest::newRow("F4") << QStringLiteral("F4") << 118U << quint32(XK_F4);
        QTest::newRow("F5") << QStringLiteral("F5") << 96U << quint32(XK_F5);
        QTest::newRow("F6") << QStringLiteral("F6") << 97U << quint32(XK_F6);
        QTest::newRow("F7") << QStringLiteral("F7") << 98U << quint32(XK_F7);
        QTest::newRow("F8") << QStringLiteral("F8") << 100U << quint32(XK_F8);
        QTest::newRow("F9") << QStringLiteral("F9") << 101U << quint32(XK_F9);
        QTest::newRow("F10") << QStringLiteral("F10") << 109U << quint32(XK_F10);
        QTest::newRow("F11") << QStringLiteral("F11") << 103U << quint32(XK_F11);
        QTest::newRow("F12") << QStringLiteral("F12") << 111U << quint32(XK_F12);
        QTest::newRow("F13") << QStringLiteral("F13") << 105U << quint32(XK_F13);
        QTest::newRow("F14") << QStringLiteral("F14") << 107U << quint32(XK_F14);
        QTest::newRow("F15") << QStringLiteral("F15") << 113U << quint32(XK_F15);
        QTest::newRow("F16") << QStringLiteral("F16") << 106U << quint32(XK_F16);
        QTest::newRow("F17") << QStringLiteral("F17") << 64U << quint32(XK_F17);
        QTest::newRow("F18") << QStringLiteral("F18") << 79U << quint32(XK_F18);
        QTest::newRow("F19") << QStringLiteral("F19") << 80U << quint32(XK_F19);
        QTest::newRow("F20") << QStringLiteral("F20") << 90U << quint32(XK_F20);
        // clang-format on
    }

    // Starts from the key code alone and checks the name and keysym found for it, so two rows with
    // exchanged codes both fail, although every lookup in the first test would still agree.
    void everyStoredKeyCode() {
        QFETCH(QString, label);
        QFETCH(quint32, keyCode);
        QFETCH(quint32, keysym);
        const auto key = carbonKey(keyCode);
        // Has to come before the fields are read, as a code without a row gives an empty result.
        QVERIFY(key);
        QCOMPARE(QString::fromUtf8(key->name), label);
        QCOMPARE(key->keysym, keysym);
    }

    void lookups_data() {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("qtKey");
        // A signed column, because 0 is already the code of A and cannot stand for a missing key.
        QTest::addColumn<int>("keyCode"); // -1: none

        // The table stores the small letter's keysym, yet the capital must find the same key: XK_A
        // and XK_a both give 0.
        QTest::newRow("A") << quint32(XK_A) << int(Qt::Key_A) << 0;
        QTest::newRow("a") << quint32(XK_a) << int(Qt::Key_A) << 0;
        QTest::newRow("Z") << quint32(XK_Z) << int(Qt::Key_Z) << 6;
        // The -1 holds for the keysym only; the Qt key of this row and the next is expected to
        // find a code, as the test body sets out.
        QTest::newRow("keypad Enter") << quint32(XK_KP_Enter) << int(Qt::Key_Enter) << -1;
        // X11 reports this keysym of its own for Shift+Tab, and Qt likewise has a separate key for
        // it.
        QTest::newRow("Backtab") << quint32(XK_ISO_Left_Tab) << int(Qt::Key_Backtab) << -1;
        QTest::newRow("comma") << quint32(XK_comma) << int(Qt::Key_Comma) << 43;
        // Qt calls the grave accent QuoteLeft, so the two names in this row mean one key.
        QTest::newRow("grave") << quint32(XK_grave) << int(Qt::Key_QuoteLeft) << 50;
        QTest::newRow("Page Down") << quint32(XK_Next) << int(Qt::Key_PageDown) << 121;
        QTest::newRow("F13") << quint32(XK_F13) << int(Qt::Key_F13) << 105;
        // The table ends at F20, so the next function key must give nothing from either side.
        QTest::newRow("F21") << quint32(XK_F21) << int(Qt::Key_F21) << -1;
        // A modifier pressed alone is no key of the table; modifiers are converted separately.
        QTest::newRow("Shift_L") << quint32(XK_Shift_L) << int(Qt::Key_Shift) << -1;
    }

    void lookups() {
        QFETCH(quint32, keysym);
        QFETCH(int, qtKey);
        QFETCH(int, keyCode);
        // Turns the column into the lookup's own form: -1 becomes an empty optional and 43 an
        // optional holding 43.
        const auto expected = keyCode < 0 ? std::nullopt : std::optional(quint32(keyCode));
        QCOMPARE(keyCodeForKeysym(keysym), expected);
        // A recorder sees Qt keys: the keypad's Enter and Shift+Tab still mean Return and Tab.
        if (qtKey == Qt::Key_Enter)
            QCOMPARE(keyCodeForQtKey(qtKey), std::optional(quint32(36)));
        else if (qtKey == Qt::Key_Backtab)
            QCOMPARE(keyCodeForQtKey(qtKey), std::optional(quint32(48)));
        else
            QCOMPARE(keyCodeForQtKey(qtKey), expected);
    }

    void modifiers_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("qt");
        QTest::addColumn<quint32>("carbon");
        // What comes back from the Carbon value; it differs from the first column where a modifier
        // was dropped on the way.
        QTest::addColumn<Qt::KeyboardModifiers>("back");

        QTest::newRow("none") << Qt::KeyboardModifiers() << 0U << Qt::KeyboardModifiers();
        // Qt's Control stands for the Command key, as Qt itself has it on macOS, and therefore
        // Meta stands for the Control key two rows on.
        QTest::newRow("Ctrl is command") << Qt::KeyboardModifiers(Qt::ControlModifier) << 256U
                                         << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt is option") << Qt::KeyboardModifiers(Qt::AltModifier) << 2048U
                                       << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Super is control") << Qt::KeyboardModifiers(Qt::MetaModifier) << 4096U
                                          << Qt::KeyboardModifiers(Qt::MetaModifier);
        // Each modifier is one bit, so the values add up: 256 for command, 512 for shift, 2048 for
        // option and 4096 for control make 6912.
        QTest::newRow("all four") << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier |
                                      Qt::MetaModifier)
                                  << 6912U
                                  << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier |
                                      Qt::MetaModifier);
        // Keypad and group switch have no bit in the result: only Shift's 512 is left, and the way
        // back gives Shift alone.
        QTest::newRow("keypad and group ignored")
            << (Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier) << 512U
            << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void modifiers() {
        QFETCH(Qt::KeyboardModifiers, qt);
        QFETCH(quint32, carbon);
        QFETCH(Qt::KeyboardModifiers, back);
        QCOMPARE(carbonModifiers(qt), carbon);
        // Starts from the expected number, so the way back is checked independently of the result
        // above.
        QCOMPARE(qtModifiers(carbon), back);
    }
};

// Only tables and conversions are tested, so no GUI application and no display are needed.
QTEST_GUILESS_MAIN(CarbonKeysTest)
#include "tst_carbon_keys.moc"
