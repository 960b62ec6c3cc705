#include "privacy/ChineseNames.h"

#include "privacy/TextCharacters.h"

#include <QSet>

#include <algorithm>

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

// Characters that end common words of forms and menus ("文件", "方法", "高级", "安全") and
// rarely stand in a given name; a surname followed by one of them is a word, not a name.
bool endsAWord(const QString& character) {
    static const QString table = QStringLiteral(
        "件法级全色额果度式型码号称址期间格量数率面本位置务户态据表单图片项目录时候字段类别"
        "页区域线框钮键盘标题签栏说明细节点击开关闭启用户名称密送达达到达成功败误");
    return character.size() == 1 && table.contains(character[0]);
}

// Everyday two-character words that begin with a surname ("关于", "金融", "明天"): standing
// alone between spaces they are words far more often than names.
bool isCommonWord(const QString& text) {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        const QString table =
            QStringLiteral("关于 于是 华为 宁静 金融 明天 程序 马上 江湖 方便 周末 黄金 明白 "
                           "明显 明确 明星 明日 时代 时尚 时光 时刻 时常 时间 文化 文章 文字 "
                           "文学 文明 文档 常见 常用 常规 常常 高兴 高手 高速 高端 高度 高效 "
                           "高中 成为 成绩 成本 成长 成熟 成员 安装 安排 安静 安心 方向 方案 "
                           "方面 方式 白天 白色 黄色 蓝色 蓝天 金色 金属 金钱 江南 江山 石油 "
                           "石头 路上 路线 路口 路由 向上 向下 向前 向后 万一 万元 和平 和谐 "
                           "和好 连续 连接 连锁 管理 管道 简单 简介 简历 车辆 车站 车主 全部 "
                           "全国 全新 全面 全体 应该 应用 应答 司机 司法 商品 商业 商店 商量 "
                           "沙发 沙漠 龙头 马路 平安 平台 平时 周围 周年 周期 周一 周二 周三 "
                           "周四 周五 周六 周日 周到 毛巾 毛衣 钱包 季节 季度 曲线 曲目 景色 "
                           "景点 景区 党员 党委 雷达 包括 包装 包含 单位 单独 单击 项目 项链 "
                           "谷歌 谷物 苹果 古代 古典 古老 吉他 吉祥 田园 任务 任何 任意 程度 "
                           "余额 余下 杜绝 叶子 曾经 韩国 韩语 董事 丁香 沈阳 卢布 钟表 陆地 "
                           "陆续 汪洋 范围 夏天 夏季 付款 付费 熊猫 段落 史诗 陶瓷 黎明 贺卡 "
                           "顾客 顾问 严格 严重 武器 武汉 莫非 孔雀 汤圆 温度 温暖 康复 施工 "
                           "牛奶 齐全 庞大 颜色 庄园 章节 殷勤 欧元 耿直 关注 关系 关闭 关键 "
                           "兰花 焦点 焦虑 左边 左右 柳树 甘心 祝福 宁可 尚未 符合 舒适 纪念 "
                           "纪律 梅花 童年 凌晨 毕业 涂料 成功 苗条 盛大 骆驼 游戏 游客 辛苦 "
                           "柴油 蒙古 鲍鱼 华丽 房间 房子 屈服 解决 解释 尤其 阳光 农业 卓越 "
                           "芦苇 宫殿 费用 冷静 席位 卫生 米饭 柏林 宗教 桂花 边界 师傅 仇恨 "
                           "荣誉 巫师 桑拿 郎中 甄别 丛林 仲裁 巩固 池塘 查看 查询 麻烦 迟到 "
                           "王国 王者 李子 张开 刘海 陈列 杨树 黄河 周边 徐徐 孙子 朱红 胡说 "
                           "何必 林业 罗列 郑重 谢谢 宋朝 唐朝 许多 许可 明朝 秦朝 汉朝 元旦 "
                           "新年 春节 ");
        for (const QString& word : table.split(u' ', Qt::SkipEmptyParts))
            set.insert(word);
        return set;
    }();
    return words.contains(text);
}

// The labels of forms and lists that name a person: what follows such a label, or stands under
// it in its column, is a name.
const QStringList& nameLabels() {
    static const QStringList labels =
        QStringLiteral("真实姓名 员工姓名 客户姓名 患者姓名 姓名 联系人 收货人 "
                       "收件人 寄件人 发件人 申请人 审批人 负责人 经办人 户名 "
                       "持卡人 签署人")
            .split(u' ', Qt::SkipEmptyParts);
    return labels;
}

} // namespace

bool isHanCharacter(const QString& character) {
    const QList<uint> codes = character.toUcs4();
    return codes.size() == 1 && QChar::script(codes.first()) == QChar::Script_Han;
}

bool hasChineseNameShape(const QString& text) {
    const QStringList chars = characters(text);
    if (chars.size() < 2 || chars.size() > 4 ||
        !std::all_of(chars.begin(), chars.end(), isHanCharacter))
        return false;
    const qsizetype givenSingle = chars.size() - 1;
    const qsizetype givenCompound = chars.size() - 2;
    if (compoundSurnames().contains(chars[0] + chars[1]) && givenCompound >= 1)
        return true;
    return singleSurnames().contains(chars[0]) && givenSingle <= 2;
}

bool isNameLabelWord(const QString& text) {
    return nameLabels().contains(text) || text == QStringLiteral("申请");
}

bool holdsNameLabel(const QString& text) {
    const QStringList& labels = nameLabels();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QString& label) { return text.contains(label); });
}

bool readsAsOrdinaryWord(const QString& text) {
    const QStringList chars = characters(text);
    return (!chars.isEmpty() && endsAWord(chars.last())) || isCommonWord(text);
}

} // namespace PrivacyScanner
