/*
 * Checks the text half of the privacy check on plain strings: which names, numbers and addresses
 * are found in a line, where they lie, and how they are masked for display. Most of it is tables
 * of input and expected result, many rows differing from a neighbour in one detail so that a
 * single rule decides the outcome. Matches are compared whole, with kind, value, range and order,
 * so a change in any of these shows up. The check-digit functions are also tested alone, which
 * helps to tell a broken checksum from a broken search.
 */
#include "privacy/SensitiveText.h"

#include <QRandomGenerator>
#include <QTest>

using Kind = PrivacyFinding::Kind;
using PrivacyScanner::TextMatch;

// Needed so that a column can hold a whole list of expected matches.
Q_DECLARE_METATYPE(QList<TextMatch>)

namespace {

// A match whose range is the first occurrence of `text` in `line`.
TextMatch at(Kind kind, const QString& line, const QString& text, const QString& value = {}) {
    // Since the first occurrence is taken, a row whose text appears twice in the line cannot use
    // this helper for the second one. The value defaults to the text as written; rows pass it
    // separately where the scanner is expected to normalise it.
    const qsizetype start = line.indexOf(text);
    Q_ASSERT(start >= 0);
    return {kind, value.isEmpty() ? text : value, TextRange{start, text.size()}};
}

// Makes a failing row readable. A match without a range is shown with -1 for both start and
// length.
QString describe(const QList<TextMatch>& matches) {
    QStringList parts;
    for (const TextMatch& m : matches)
        parts.append(QStringLiteral("%1 \"%2\" @%3+%4")
                         .arg(toRaw(m.kind), m.value)
                         .arg(m.range ? m.range->start : -1)
                         .arg(m.range ? m.range->length : -1));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestSensitiveText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textMatches_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<TextMatch>>("expected");

        // The variable l is reused from row to row, and the expected ranges are computed from it,
        // so it must be assigned before each row that uses it.
        const auto row = [](const char* name, const QString& line, QList<TextMatch> expected) {
            QTest::newRow(name) << line << expected;
        };
        QString l = QStringLiteral("姓名：张三");
        row("labelled Chinese name", l, {at(Kind::name, l, QStringLiteral("张三"))});
        l = QStringLiteral("name: john smith");
        row("label in any case", l, {at(Kind::name, l, QStringLiteral("john smith"))});
        l = QStringLiteral("Username: bob");
        row("label inside a longer word", l, {at(Kind::name, l, QStringLiteral("bob"))});
        // Extra is a fourth word and stays outside both value and range.
        l = QStringLiteral("Full Name: John Smith Jr Extra");
        row("at most three Latin words", l, {at(Kind::name, l, QStringLiteral("John Smith Jr"))});
        // A label followed by a placeholder, meaning "none for now" here, is no name; the next row
        // asks the same of a Latin word.
        row("stop word", QStringLiteral("联系人：暂无"), {});
        row("stop word in Latin", QStringLiteral("联系人：Test"), {});
        l = QStringLiteral("李四");
        row("Chinese numeral is no digit", l, {at(Kind::name, l, QStringLiteral("李四"))});
        // Without a name label directly before it, a four-character name is accepted because 欧阳 is
        // a surname of two characters.
        l = QStringLiteral("负责人 | 欧阳修文");
        row("compound surname standing alone", l, {at(Kind::name, l, QStringLiteral("欧阳修文"))});
        // Several of these words, such as 方法 and 高级, begin with a character that is also a
        // surname; that alone must not make them names.
        row("ordinary words", QStringLiteral("设置 保存 文件 方法 高级 安全"), {});
        row("everyday words that start with a surname",
            QStringLiteral("关于 于是 华为 宁静 金融 明天 程序 马上 江湖 方便 周末 黄金"), {});
        l = QStringLiteral("关于 王芳");
        row("a name among such words", l, {at(Kind::name, l, QStringLiteral("王芳"))});
        // The word before "name" decides whether the label means a person. File, printer and
        // display names are passed over, while the user name further down is reported.
        row("file name", QStringLiteral("File Name: report.pdf"), {});
        row("file name in one word", QStringLiteral("Filename: Budget"), {});
        row("printer name", QStringLiteral("Printer Name: HP LaserJet"), {});
        row("display name", QStringLiteral("Display Name: Main"), {});
        l = QStringLiteral("User Name: alice");
        row("user name is a person's", l, {at(Kind::name, l, QStringLiteral("alice"))});

        l = QStringLiteral("身份证 11010519491231002X");
        row("valid identity card, not also a bank card", l,
            {at(Kind::idCard, l, QStringLiteral("11010519491231002X"))});
        // The value keeps the x as typed; accepting it must not turn it into a capital.
        l = QStringLiteral("id 11010519491231002x");
        row("lower-case check character kept", l,
            {at(Kind::idCard, l, QStringLiteral("11010519491231002x"))});
        row("wrong check character", QStringLiteral("号码 110105194912310021"), {});
        // The birth date is digits 7 to 14, here 19990230. The check digit itself is right, so the
        // impossible date is what rules the number out.
        row("30 February", QStringLiteral("号码 110101199902301231"), {});
        // The range covers the 19 characters on screen, spaces included, while the value holds the
        // 16 digits alone.
        l = QStringLiteral("卡号 6222 0212 3456 7894 请核对");
        row("spaced card", l,
            {at(Kind::bankCard, l, QStringLiteral("6222 0212 3456 7894"),
                QStringLiteral("6222021234567894"))});
        row("card failing Luhn", QStringLiteral("卡号 6222 0212 3456 7895"), {});
        // These digits pass the Luhn check with a sum of 60, so the leading 1 is what rejects
        // them.
        row("card starting with 1", QStringLiteral("卡号 1234 5678 9012 3452"), {});
        l = QStringLiteral("卡号 4111111111111111 与 6222021234567894");
        row("every card on a line", l,
            {at(Kind::bankCard, l, QStringLiteral("4111111111111111")),
             at(Kind::bankCard, l, QStringLiteral("6222021234567894"))});
        l = QStringLiteral("身份证 440306199003071232 卡 4111111111111111");
        row("card beside an identity card", l,
            {at(Kind::idCard, l, QStringLiteral("440306199003071232")),
             at(Kind::bankCard, l, QStringLiteral("4111111111111111"))});

        // The row number and the card form one run of 17 digits, and the card has to be found
        // within it. No word for a card is present either: being written in groups of four is
        // enough here, unlike the unbroken number further down.
        l = QStringLiteral("3 6222 0212 3456 7894");
        row("card after a row number", l,
            {at(Kind::bankCard, l, QStringLiteral("6222 0212 3456 7894"),
                QStringLiteral("6222021234567894"))});
        l = QStringLiteral("卡号 86222021234567894");
        row("card with a digit read before it", l,
            {at(Kind::bankCard, l, QStringLiteral("6222021234567894"))});
        l = QStringLiteral("卡号 6222021234567894 7");
        row("card with a digit after it", l,
            {at(Kind::bankCard, l, QStringLiteral("6222021234567894"))});
        // A run of 34 digits must be divided into the stray 12 and two complete cards.
        l = QStringLiteral("12 4111 1111 1111 1111 6222 0212 3456 7894");
        row("two cards in one run of groups", l,
            {at(Kind::bankCard, l, QStringLiteral("4111 1111 1111 1111"),
                QStringLiteral("4111111111111111")),
             at(Kind::bankCard, l, QStringLiteral("6222 0212 3456 7894"),
                QStringLiteral("6222021234567894"))});
        row("no card inside a long order number", QStringLiteral("订单 12345678901234567890123"),
            {});
        // Sixteen unbroken digits that pass Luhn may be anything, so a word for cards is required.
        // The two rows after it show that an order label also overrules the grouping.
        row("a number that passes the card check, without a word of cards",
            QStringLiteral("6222021234567894"), {});
        row("after the label of an order number", QStringLiteral("订单号：6222021234567894"), {});
        row("grouped after the label of an order number",
            QStringLiteral("订单号 6222 0212 3456 7894"), {});
        // Both numbers pass Luhn. The first follows the label of a serial number and is dropped;
        // the second follows a card label and is kept.
        l = QStringLiteral("流水号 4111111111111111 退款至卡号 6222021234567894");
        row("the label nearest before the number counts", l,
            {at(Kind::bankCard, l, QStringLiteral("6222021234567894"))});
        // Unlike a grouped card, a grouped identity number keeps its separators in the value.
        l = QStringLiteral("身份证：110101 19900307 4514");
        row("identity card written in groups", l,
            {at(Kind::idCard, l, QStringLiteral("110101 19900307 4514"))});
        l = QStringLiteral("110101-1990-0307-4514");
        row("identity card in groups of four", l,
            {at(Kind::idCard, l, QStringLiteral("110101-1990-0307-4514"))});
        row("a longer run of groups is no identity card", QStringLiteral("110101 19900307 4514 22"),
            {});
        // The range is wider than the value: it starts at 3, after the label, and its 22
        // characters include "sales", so the whole address gets covered although the value is the
        // part that still reads as an address.
        l = QStringLiteral("邮箱：sales team@example.com");
        row("e-mail whose dot was read as a space", l,
            {{Kind::email, QStringLiteral("team@example.com"), TextRange{3, 22}}});
        // Two gaps are bridged: the range starts at "anna." and runs 24 characters to the end of
        // the address, leaving the label and the text after it outside.
        l = QStringLiteral("Mail: anna. b. lee@example.org 已发送");
        row("e-mail with two dots read as spaces", l,
            {{Kind::email, QStringLiteral("lee@example.org"), TextRange{6, 24}}});
        // This 13-digit number has a Luhn sum of 60, so the checksum would not keep it out.
        row("EAN-13 barcode number", QStringLiteral("条码 6901234567892"), {});

        l = QStringLiteral("电话 +86 13812345678");
        row("+86 mobile", l, {at(Kind::phone, l, QStringLiteral("+86 13812345678"))});
        l = QStringLiteral("13812345678 / 15900001111");
        row("two mobiles on one line", l,
            {at(Kind::phone, l, QStringLiteral("13812345678")),
             at(Kind::phone, l, QStringLiteral("15900001111"))});
        l = QStringLiteral("座机 010-62345678");
        row("landline", l, {at(Kind::phone, l, QStringLiteral("010-62345678"))});
        // The first eleven digits alone would be a mobile number; a longer run of digits must not
        // be cut down to one.
        row("twelve digits are no mobile", QStringLiteral("订单 138123456789"), {});
        // Twelve digits with a leading zero also describe a landline, as in the row after next, so
        // the invoice codes have to be told apart from those.
        row("invoice code", QStringLiteral("发票代码：044031900111"), {});
        row("invoice code of Shanghai", QStringLiteral("发票代码 031001900111"), {});
        l = QStringLiteral("电话 075586013388");
        row("twelve-digit landline", l, {at(Kind::phone, l, QStringLiteral("075586013388"))});
        // Ranges count UTF-16 units. The emoji takes two and the space one, so the number starts
        // at 3.
        l = QStringLiteral("😀 13812345678");
        row("offset after an emoji", l, {at(Kind::phone, l, QStringLiteral("13812345678"))});
        // The full-width digits are recognised but not converted: the value is expected as it
        // stands in the line.
        l = QStringLiteral("😀电话：１３８１２３４５６７８");
        row("full-width digits after an emoji, through the phone library", l,
            {at(Kind::phone, l, QStringLiteral("１３８１２３４５６７８"))});

        l = QStringLiteral("邮箱 zhang.san@example.com 或 li@example.cn");
        row("every e-mail address", l,
            {at(Kind::email, l, QStringLiteral("zhang.san@example.com")),
             at(Kind::email, l, QStringLiteral("li@example.cn"))});
        // The range includes the scheme, so the cover spans the whole link, but the value is the
        // bare address. A host without a dot is accepted in this form.
        l = QStringLiteral("写信 mailto:bob@localhost 即可");
        row("mailto link", l,
            {at(Kind::email, l, QStringLiteral("mailto:bob@localhost"),
                QStringLiteral("bob@localhost"))});
        // Matches come grouped by kind, not by position: the name stands first in the line and
        // last in the result.
        l = QStringLiteral("联系人：王五 13912345678 wang@example.com");
        row("everything on one line, kinds in order", l,
            {at(Kind::email, l, QStringLiteral("wang@example.com")),
             at(Kind::phone, l, QStringLiteral("13912345678")),
             at(Kind::name, l, QStringLiteral("王五"))});
        // After its label "bob" could pass for a name, but the address already claims those
        // characters, so it is reported once.
        row("name overlapping an address", QStringLiteral("Contact: bob@example.com"),
            {at(Kind::email, QStringLiteral("Contact: bob@example.com"),
                QStringLiteral("bob@example.com"))});
    }

    // The comparison depends on order as well as content, so the rows list their matches in the
    // order the scanner returns them.
    void textMatches() {
        QFETCH(QString, line);
        QFETCH(QList<TextMatch>, expected);
        const QList<TextMatch> found = PrivacyScanner::textMatches(line);
        QVERIFY2(
            found == expected,
            qPrintable(
                QStringLiteral("found %1, expected %2").arg(describe(found), describe(expected))));
    }

    // Order numbers are as long as cards, and one in ten passes the card check by chance.
    void numbersAfterOtherLabelsAreNoCards_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("order") << QStringLiteral("订单号：");
        QTest::newRow("serial") << QStringLiteral("流水号 ");
        QTest::newRow("tracking") << QStringLiteral("快递单号 ");
        QTest::newRow("invoice") << QStringLiteral("Invoice No. ");
    }
    void numbersAfterOtherLabelsAreNoCards() {
        QFETCH(QString, label);
        // A fixed seed gives the same numbers in each run, so a failure can be repeated.
        QRandomGenerator random(20240601);
        int passing = 0;
        while (passing < 200) {
            // The upper bounds are exclusive: the first digit is 3 to 6 and the length 14 to 19.
            QString digits = QString::number(random.bounded(3, 7));
            const int length = random.bounded(14, 20);
            while (digits.size() < length)
                digits.append(QChar(u'0' + random.bounded(10)));
            // Numbers that fail Luhn would be no cards anyway and prove nothing about the label,
            // so they are skipped and not counted towards the 200.
            if (!PrivacyScanner::passesLuhnCheck(digits))
                continue;
            ++passing;
            // Other kinds are allowed here; the test only rules out a bank card.
            for (const TextMatch& match : PrivacyScanner::textMatches(label + digits))
                QVERIFY2(match.kind != Kind::bankCard, qPrintable(digits));
        }
    }

    // The last character is a weighted checksum of the 17 before it. For 320102198808153018 the
    // sum is 268, which leaves 4 when divided by 11, and 4 stands for 8. A remainder of 2 is
    // written X, as in the first row.
    void identityCards_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid, X") << QStringLiteral("11010519491231002X") << true;
        QTest::newRow("valid, x") << QStringLiteral("11010519491231002x") << true;
        QTest::newRow("valid, digit") << QStringLiteral("320102198808153018") << true;
        QTest::newRow("wrong check") << QStringLiteral("320102198808153017") << false;
        QTest::newRow("30 February") << QStringLiteral("110101199902301231") << false;
        QTest::newRow("year 1899") << QStringLiteral("110101189901011234") << false;
        QTest::newRow("17 characters") << QStringLiteral("32010219880815301") << false;
        QTest::newRow("letter inside") << QStringLiteral("3201021988A8153018") << false;
    }

    void identityCards() {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(PrivacyScanner::isValidIDCardNumber(number), valid);
    }

    // From the right, each second digit is doubled, less nine when that exceeds nine, and the
    // total must be a multiple of ten. The first row gives 8 + 14 + 8 = 30; one more in the last
    // digit makes 31. For 6222021234567894 the 9 becomes 18 and then 9, and the total is 60.
    // Spaces must be removed by the caller, and an empty string fails although its sum would be
    // zero.
    void luhn_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("passes");
        QTest::newRow("visa test") << QStringLiteral("4111111111111111") << true;
        QTest::newRow("one off") << QStringLiteral("4111111111111112") << false;
        QTest::newRow("doubled above nine") << QStringLiteral("6222021234567894") << true;
        QTest::newRow("not digits") << QStringLiteral("41111111 1111111") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void luhn() {
        QFETCH(QString, digits);
        QFETCH(bool, passes);
        QCOMPARE(PrivacyScanner::passesLuhnCheck(digits), passes);
    }

    void masks_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("shown");
        // Names keep their first and last characters, except that a name of two keeps just the
        // first, as otherwise nothing would be hidden.
        QTest::newRow("name of three")
            << QStringLiteral("张三丰") << Kind::name << QStringLiteral("张*丰");
        QTest::newRow("name of two")
            << QStringLiteral("张三") << Kind::name << QStringLiteral("张*");
        QTest::newRow("name of four")
            << QStringLiteral("欧阳修文") << Kind::name << QStringLiteral("欧**文");
        // Latin names are masked word by word with one star per hidden letter. A single letter
        // still gets a star, and the double space shrinks to one.
        QTest::newRow("Latin words")
            << QStringLiteral("John  Smith J") << Kind::name << QStringLiteral("J*** S**** J*");
        QTest::newRow("empty name") << QString() << Kind::name << QString();
        QTest::newRow("mobile") << QStringLiteral("13812345678") << Kind::phone
                                << QStringLiteral("138****5678");
        // The country code is dropped before masking, with or without the plus, so these forms of
        // one number look alike.
        QTest::newRow("+86 mobile")
            << QStringLiteral("+86 13812345678") << Kind::phone << QStringLiteral("138****5678");
        QTest::newRow("86 mobile without a plus")
            << QStringLiteral("8613812345678") << Kind::phone << QStringLiteral("138****5678");
        QTest::newRow("short phone")
            << QStringLiteral("1234") << Kind::phone << QStringLiteral("1234");
        // Four letters are hidden behind three stars, so the mask does not show the length of the
        // mailbox. The domain stays readable.
        QTest::newRow("e-mail") << QStringLiteral("zhang@example.com") << Kind::email
                                << QStringLiteral("z***@example.com");
        QTest::newRow("no mailbox")
            << QStringLiteral("@example.com") << Kind::email << QStringLiteral("@example.com");
        QTest::newRow("card") << QStringLiteral("6222021234567894") << Kind::bankCard
                              << QStringLiteral("**** **** **** 7894");
        // Four characters stay at each end, with ten stars for the ten between them.
        QTest::newRow("identity card") << QStringLiteral("11010519491231002X") << Kind::idCard
                                       << QStringLiteral("1101**********002X");
        QTest::newRow("short identity")
            << QStringLiteral("1101051") << Kind::idCard << QStringLiteral("1101051");
        // A face has no text to mask, so the value is ignored and a fixed label is shown.
        QTest::newRow("face") << QStringLiteral("whatever") << Kind::face << QStringLiteral("人脸");
    }

    void masks() {
        QFETCH(QString, value);
        QFETCH(Kind, kind);
        QFETCH(QString, shown);
        QCOMPARE(PrivacyScanner::maskedValue(value, kind), shown);
    }

    void taggedNameOverlappingANumberIsNotReportedElsewhere() {
        // The same name once inside a used range and once free: reported neither time.
        const QString line = QStringLiteral("张三 张三");
        // The used range covers the first name, characters 0 and 1. The second starts at 3,
        // outside it, and must be dropped because its text is the same.
        const QList<PrivacyScanner::NameMatch> names =
            PrivacyScanner::nameMatches(line, {TextRange{0, 2}});
        QVERIFY(names.isEmpty());
    }
};

// These checks work on strings alone, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestSensitiveText)
#include "tst_sensitive_text.moc"
