#include "ocr/KeyNames.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Ctr followed by one or two of the strokes the l is taken for ("Ctri", "ctrI", "Ctrit"), in
// a combination whose other keys are written with a capital; "ctrl" itself there when its C
// was read small.
bool isMisreadControl(const QString& part, bool capitalised) {
    static const QRegularExpression misread(QStringLiteral("^[Cc]tr[il1I|t]{1,2}$"));
    if (part == QStringLiteral("Ctrl") || (part == QStringLiteral("ctrl") && !capitalised))
        return false;
    return misread.match(part).hasMatch();
}

// Whether a key of the combination other than `index` is written with a capital.
bool othersCapitalised(const QStringList& parts, qsizetype index) {
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i != index && parts[i].size() > 1 && parts[i].front().isUpper())
            return true;
    }
    return false;
}

// A letter key the English model read small where its capital, alike but for its size, is
// drawn ("Ctrl+Alt+o"): the last key of a combination whose other keys are capitalised.
bool isLetterReadSmall(const QStringList& parts, qsizetype index) {
    return index == parts.size() - 1 && parts[index].size() == 1 &&
           QStringView(u"cosuvwxz").contains(parts[index].front()) &&
           othersCapitalised(parts, index);
}

} // namespace

QString withKeyNamesMended(const QString& word) {
    QStringList parts = word.split(u'+');
    if (parts.size() < 2)
        return word;
    bool mended = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The part must be joined to another by its plus: "Ctri+" at a word's end is not
        // a combination.
        const bool joined =
            (i + 1 < parts.size() && !parts[i + 1].isEmpty()) || (i > 0 && !parts[i - 1].isEmpty());
        const bool capitalised = othersCapitalised(parts, i);
        if (joined && isLetterReadSmall(parts, i)) {
            parts[i] = parts[i].toUpper();
            mended = true;
            continue;
        }
        if (!joined || !isMisreadControl(parts[i], capitalised))
            continue;
        // A combination written in small letters throughout ("ctri+c") stays small.
        parts[i] = parts[i].front() == u'c' && !capitalised ? QStringLiteral("ctrl")
                                                            : QStringLiteral("Ctrl");
        mended = true;
    }
    return mended ? parts.join(u'+') : word;
}
