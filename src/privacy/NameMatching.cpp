/*
 * Finds names of persons in one line of text, in two passes that share a set of names already
 * seen. The first takes the value after a label such as "Name:" or "姓名：", the second takes
 * separate words shaped like a Chinese name and lets the layout's verdict weigh in. Both hold back
 * a name that overlaps one of the ranges in `used`, and the shared set keeps a name to one report
 * per line.
 */
#include "privacy/ChineseNames.h"
#include "privacy/SensitiveText.h"
#include "privacy/TextCharacters.h"

#include <QRegularExpression>
#include <QSet>

namespace PrivacyScanner {
namespace {

// "File Name", "Printer Name", "Display Name", "Hostname": the label names a thing, not a person.
bool namesAThing(const QString& line, qsizetype labelStart) {
    static const QSet<QString> things{
        QStringLiteral("file"),    QStringLiteral("printer"),  QStringLiteral("display"),
        QStringLiteral("host"),    QStringLiteral("computer"), QStringLiteral("device"),
        QStringLiteral("product"), QStringLiteral("project"),  QStringLiteral("folder"),
        QStringLiteral("font"),    QStringLiteral("server"),   QStringLiteral("network"),
        QStringLiteral("domain"),  QStringLiteral("app"),      QStringLiteral("application"),
        QStringLiteral("model"),   QStringLiteral("brand"),    QStringLiteral("company"),
        QStringLiteral("field"),   QStringLiteral("column"),   QStringLiteral("table"),
        QStringLiteral("item"),    QStringLiteral("package"),  QStringLiteral("path"),
        QStringLiteral("screen"),  QStringLiteral("service"),  QStringLiteral("database"),
        QStringLiteral("branch"),  QStringLiteral("bank"),     QStringLiteral("team"),
        QStringLiteral("group"),   QStringLiteral("course"),   QStringLiteral("event"),
        QStringLiteral("machine"), QStringLiteral("variable"), QStringLiteral("class"),
        QStringLiteral("module"),  QStringLiteral("image"),    QStringLiteral("document")};
    // Steps back over spaces and then over letters to the word before the label: in "File Name: x"
    // the label starts at 5, so the word is 0 to 4, "file" once lowered. With no space, as in
    // "Hostname", the same steps give "host". At the start of the line the word is empty and
    // matches nothing.
    qsizetype end = labelStart;
    while (end > 0 && line[end - 1].isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && (line[start - 1].isLetter() || line[start - 1] == u'\''))
        --start;
    return things.contains(line.mid(start, end - start).toLower());
}

// A file's name ("report.pdf") ends in a short extension after a dot.
bool looksLikeFileName(const QString& candidate) {
    static const QRegularExpression extension(QStringLiteral(R"(\.[A-Za-z0-9]{1,5}$)"));
    return extension.match(candidate).hasMatch();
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
        // The pattern asks for no word boundary, so "Hostname:" matches from its "name". Matches
        // that begin at "name" face the two checks below; "Full Name" and the other labels begin
        // differently and pass them by.
        const bool nameLabel =
            match.captured().startsWith(QLatin1String("name"), Qt::CaseInsensitive);
        if (nameLabel && (namesAThing(line, match.capturedStart()) || looksLikeFileName(candidate)))
            continue;
        // A candidate dropped for overlap is not added to `seen`, so the same name after a later
        // label on the line can still be reported.
        if (overlapsAny(range, used) || isRejectedCandidate(candidate) || seen.contains(candidate))
            continue;
        seen.insert(candidate);
        found.append({candidate, range});
    }
}

// Short all-Han words between the separators of a form ("：", "|", "<", …) and spaces, shaped
// like a name. Where the layout tells (`context`), it decides; where it does not, everyday
// words are left out.
void standaloneNames(const QString& line, const QList<TextRange>& used, const NameContext& context,
                     QSet<QString>& seen, QList<NameMatch>& found) {
    static const QRegularExpression word(QStringLiteral(R"([^\s:：<>|｜]+)"));
    auto it = word.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString candidate = match.captured();
        if (candidate.contains(u'@') || !hasChineseNameShape(candidate) ||
            isNameLabelWord(candidate) || isRejectedCandidate(candidate) ||
            !digitsOf(candidate).isEmpty())
            continue;
        // NameLayout looks its cell up by this exact range, so a word cut differently from the
        // cells gets no verdict.
        const TextRange range{match.capturedStart(), match.capturedLength()};
        const std::optional<bool> inContext = context ? context(range) : std::nullopt;
        // A verdict of true keeps even a word that reads as ordinary. A word dropped here stays
        // out of `seen`, so another occurrence that stands better can still be taken.
        if (inContext == false || (!inContext && readsAsOrdinaryWord(candidate)))
            continue;
        // Like the labelled phase, one report per name; an occurrence that overlaps a number
        // still counts as seen, so the name is not reported from elsewhere on the line.
        if (seen.contains(candidate))
            continue;
        seen.insert(candidate);
        if (!overlapsAny(range, used))
            found.append({candidate, range});
    }
}

} // namespace

QList<NameMatch> nameMatches(const QString& line, const QList<TextRange>& used,
                             const NameContext& context) {
    QSet<QString> seen;
    QList<NameMatch> found;
    // Labels come first: in "Contact: 李小明" this pass takes the name at 9 with length 3, and the
    // next one finds it in `seen` and skips it.
    labelledNames(line, used, seen, found);
    standaloneNames(line, used, context, seen, found);
    return found;
}

} // namespace PrivacyScanner
