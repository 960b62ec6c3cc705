#include "ocr/KeyNames.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Ctr followed by one or two of the strokes the l is taken for.
bool isMisreadControl(const QString& part) {
    static const QRegularExpression misread(QStringLiteral("^Ctr[il1I|]{1,2}$"));
    return part != QStringLiteral("Ctrl") && misread.match(part).hasMatch();
}

// A key name written with a capital, as its neighbours in the combination are: at 18 px the
// engine now and then reads the C of Ctrl small ("ctrl+Alt+A"). A combination written in small
// letters throughout ("ctrl+c") is left as it is.
bool isLowerCaseControl(const QStringList& parts, qsizetype index) {
    if (parts[index] != QStringLiteral("ctrl"))
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i != index && parts[i].size() > 1 && parts[i].front().isUpper())
            return true;
    }
    return false;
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
        if (joined && (isMisreadControl(parts[i]) || isLowerCaseControl(parts, i))) {
            parts[i] = QStringLiteral("Ctrl");
            mended = true;
        }
    }
    return mended ? parts.join(u'+') : word;
}
