#include "platform/CarbonKeys.h"

#include <QTest>

#include <X11/keysym.h>

#include <set>

class CarbonKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every row can be found again from each of its three sides, and from no other row.
    void everyKeyMapsBothWays() {
        std::set<quint32> keyCodes;
        std::set<quint32> keysyms;
        std::set<int> qtKeys;
        for (const CarbonKey& key : carbonKeys()) {
            QVERIFY(keyCodes.insert(key.keyCode).second);
            QVERIFY(keysyms.insert(key.keysym).second);
            QVERIFY(qtKeys.insert(key.qtKey).second);
            QCOMPARE(carbonKey(key.keyCode)->keysym, key.keysym);
            QCOMPARE(keyCodeForKeysym(key.keysym), std::optional(key.keyCode));
            QCOMPARE(keyCodeForQtKey(key.qtKey), std::optional(key.keyCode));
        }
        QCOMPARE(keyCodes.size(), size_t(81));
    }

    void lookups_data() {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("keyCode"); // -1: none

        QTest::newRow("A") << quint32(XK_A) << int(Qt::Key_A) << 0;
        QTest::newRow("a") << quint32(XK_a) << int(Qt::Key_A) << 0;
        QTest::newRow("Z") << quint32(XK_Z) << int(Qt::Key_Z) << 6;
        QTest::newRow("keypad Enter") << quint32(XK_KP_Enter) << int(Qt::Key_Enter) << -1;
        QTest::newRow("Backtab") << quint32(XK_ISO_Left_Tab) << int(Qt::Key_Backtab) << -1;
        QTest::newRow("comma") << quint32(XK_comma) << int(Qt::Key_Comma) << 43;
        QTest::newRow("grave") << quint32(XK_grave) << int(Qt::Key_QuoteLeft) << 50;
        QTest::newRow("Page Down") << quint32(XK_Next) << int(Qt::Key_PageDown) << 121;
        QTest::newRow("F13") << quint32(XK_F13) << int(Qt::Key_F13) << 105;
        QTest::newRow("F21") << quint32(XK_F21) << int(Qt::Key_F21) << -1;
        QTest::newRow("Shift_L") << quint32(XK_Shift_L) << int(Qt::Key_Shift) << -1;
    }

    void lookups() {
        QFETCH(quint32, keysym);
        QFETCH(int, qtKey);
        QFETCH(int, keyCode);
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
        QTest::addColumn<Qt::KeyboardModifiers>("back");

        QTest::newRow("none") << Qt::KeyboardModifiers() << 0U << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl is command") << Qt::KeyboardModifiers(Qt::ControlModifier) << 256U
                                         << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt is option") << Qt::KeyboardModifiers(Qt::AltModifier) << 2048U
                                       << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Super is control") << Qt::KeyboardModifiers(Qt::MetaModifier) << 4096U
                                          << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("all four") << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier |
                                      Qt::MetaModifier)
                                  << 6912U
                                  << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier |
                                      Qt::MetaModifier);
        QTest::newRow("keypad and group ignored")
            << (Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier) << 512U
            << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void modifiers() {
        QFETCH(Qt::KeyboardModifiers, qt);
        QFETCH(quint32, carbon);
        QFETCH(Qt::KeyboardModifiers, back);
        QCOMPARE(carbonModifiers(qt), carbon);
        QCOMPARE(qtModifiers(carbon), back);
    }
};

QTEST_GUILESS_MAIN(CarbonKeysTest)
#include "tst_carbon_keys.moc"
