#include "privacy/SensitiveText.h"
#include "privacy/TextCharacters.h"

#include <QRegularExpression>
#include <QSet>

namespace PrivacyScanner {
namespace {

// The common surnames of mainland China; a Chinese name is one of these and one or two
// given-name characters.
const QSet<QString>& singleSurnames() {
    static const QSet<QString> names = [] {
        QSet<QString> set;
        const QString table = QStringLiteral(
            "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余"
            "杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史"
            "陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤常温康施文牛樊葛邢安齐易乔伍庞颜倪庄聂章鲁岳翟"
            "殷詹申欧耿关兰焦俞左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴霍涂成苗谷盛曲翁冉骆蓝路游"
            "辛靳管柴蒙鲍华喻祁蒲房滕屈饶解牟艾尤阳时穆农司卓古吉缪简车项连芦麦褚娄窦戚岑景党宫"
            "费卜冷晏席卫米柏宗瞿桂全佟应臧闵苟邬边卞姬师和仇栾隋商刁沙荣巫寇桑郎甄丛仲虞敖巩明"
            "佘池查麻苑迟邝");
        for (const QChar c : table)
            set.insert(QString(c));
        return set;
    }();
    return names;
}

const QSet<QString>& compoundSurnames() {
    static const QSet<QString> names{
        QStringLiteral("欧阳"), QStringLiteral("司马"), QStringLiteral("上官"),
        QStringLiteral("诸葛"), QStringLiteral("东方"), QStringLiteral("皇甫"),
        QStringLiteral("慕容"), QStringLiteral("令狐"), QStringLiteral("司徒"),
        QStringLiteral("夏侯"), QStringLiteral("尉迟"), QStringLiteral("公孙"),
        QStringLiteral("长孙"), QStringLiteral("宇文"), QStringLiteral("轩辕"),
        QStringLiteral("端木"), QStringLiteral("独孤"), QStringLiteral("南宫"),
        QStringLiteral("西门"), QStringLiteral("百里"), QStringLiteral("呼延"),
        QStringLiteral("澹台"), QStringLiteral("太史"), QStringLiteral("申屠")};
    return names;
}

// Words of the forms themselves that the surname rule would take for names.
bool isLabelWord(const QString& text) {
    static const QSet<QString> words{
        QStringLiteral("申请人"), QStringLiteral("申请"),   QStringLiteral("经办人"),
        QStringLiteral("姓名"),   QStringLiteral("联系人"), QStringLiteral("收货人"),
        QStringLiteral("收件人"), QStringLiteral("寄件人"), QStringLiteral("发件人"),
        QStringLiteral("审批人"), QStringLiteral("负责人"), QStringLiteral("户名"),
        QStringLiteral("持卡人"), QStringLiteral("签署人")};
    return words.contains(text);
}

// Characters that end common words of forms and menus ("文件", "方法", "高级", "安全") and
// rarely stand in a given name; a surname followed by one of them is a word, not a name.
bool endsAWord(const QString& character) {
    static const QString table = QStringLiteral(
        "件法级全色额果度式型码号称址期间格量数率面本位置务户态据表单图片项目录时候字段类别"
        "页区域线框钮键盘标题签栏说明细节点击开关闭启用户名称密送达达到达成功败误");
    return character.size() == 1 && table.contains(character[0]);
}

bool isHan(const QString& character) {
    const QList<uint> codes = character.toUcs4();
    return codes.size() == 1 && QChar::script(codes.first()) == QChar::Script_Han;
}

// A surname followed by one or two given-name characters, all Han.
bool looksLikeChineseName(const QString& text) {
    const QStringList chars = characters(text);
    if (chars.size() < 2 || chars.size() > 4 || !std::all_of(chars.begin(), chars.end(), isHan))
        return false;
    if (endsAWord(chars.last()))
        return false;
    const qsizetype givenSingle = chars.size() - 1;
    const qsizetype givenCompound = chars.size() - 2;
    if (compoundSurnames().contains(chars[0] + chars[1]) && givenCompound >= 1)
        return true;
    return singleSurnames().contains(chars[0]) && givenSingle <= 2;
}

bool isRejectedCandidate(const QString& candidate) {
    return characters(candidate).size() < 2 || isNameStopWord(candidate);
}

void labelledNames(const QString& line, const QList<TextRange>& used, QSet<QString>& seen,
                   QList<NameMatch>& found) {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:真实姓名|员工姓名|客户姓名|患者姓名|姓名|联系人|收货人|收件人|寄件人|)"
                       R"(发件人|申请人|审批人|负责人|经办人|户名|持卡人|签署人|Full\s+Name|Name|)"
                       R"(Contact|Recipient|Sender)\s*[:：]\s*(\p{Han}{2,6}|[A-Za-z][A-Za-z.'-]*)"
                       R"((?:\s+[A-Za-z][A-Za-z.'-]*){0,2}))"),
        QRegularExpression::CaseInsensitiveOption);
    auto it = pattern.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString captured = match.captured(1);
        const QString candidate = captured.trimmed();
        const TextRange range{match.capturedStart(1) + captured.indexOf(candidate),
                              candidate.size()};
        if (overlapsAny(range, used) || isRejectedCandidate(candidate) || seen.contains(candidate))
            continue;
        seen.insert(candidate);
        found.append({candidate, range});
    }
}

// Short all-Han words between the separators of a form ("：", "|", "<", …) and spaces.
void standaloneNames(const QString& line, const QList<TextRange>& used, QSet<QString>& seen,
                     QList<NameMatch>& found) {
    static const QRegularExpression word(QStringLiteral(R"([^\s:：<>|｜]+)"));
    auto it = word.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString candidate = match.captured();
        if (candidate.contains(u'@') || !looksLikeChineseName(candidate) || isLabelWord(candidate))
            continue;
        if (isRejectedCandidate(candidate) || !digitsOf(candidate).isEmpty())
            continue;
        // Like the labelled phase, one report per name; an occurrence that overlaps a number
        // still counts as seen, so the name is not reported from elsewhere on the line.
        if (seen.contains(candidate))
            continue;
        seen.insert(candidate);
        const TextRange range{match.capturedStart(), match.capturedLength()};
        if (!overlapsAny(range, used))
            found.append({candidate, range});
    }
}

} // namespace

QList<NameMatch> nameMatches(const QString& line, const QList<TextRange>& used) {
    QSet<QString> seen;
    QList<NameMatch> found;
    labelledNames(line, used, seen, found);
    standaloneNames(line, used, seen, found);
    return found;
}

} // namespace PrivacyScanner
