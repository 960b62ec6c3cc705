/*
 * Takes recognised words through phrase merging and the making of a result, then checks which
 * parts of the finished line are marked unsure. Spans start out relative to their own word and
 * must be shifted as words are joined, spaced or trimmed. The test cuts the marked spans out of
 * the line's text, so a wrong offset shows up as wrong characters.
 */
#include "ocr/OCRLayout.h"
#include "ocr/PhraseMerging.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<RecognisedWord>)

class UnsureWordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the result window marks for checking: a word read with a low confidence, or only the
    // figure of a word whose second reading left it unsettled, wherever it ends up in its line.
    void unsureWordsKeepTheirPlaceInTheLine_data() {
        QTest::addColumn<QList<RecognisedWord>>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marked");
        const auto word = [](const char* text, double left, double width, float confidence,
                             QList<TextSpan> unsure = {}) {
            RecognisedWord made{
                QString::fromUtf8(text), QRectF(left, 10, width, 16), confidence, 1, {}, {}};
            made.unsure = unsure;
            return made;
        };
        QTest::newRow("all sure") << QList<RecognisedWord>{word("你", 10, 16, 0.9F),
                                                           word("好", 28, 16, 0.8F)}
                                  << "你好" << QStringList{};
        QTest::newRow("an unsure character inside a phrase")
            << QList<RecognisedWord>{word("本", 10, 16, 0.9F), word("季", 28, 16, 0.3F),
                                     word("度", 46, 16, 0.9F)}
            << "本季度" << QStringList{"季"};
        // The span starts after two characters and covers three. It narrows the mark: the word's
        // confidence is low, yet "增长" stays unmarked.
        QTest::newRow("only the unsettled figure of a word")
            << QList<RecognisedWord>{word("增长28%", 10, 60, 0.3F, {{2, 3}}),
                                     word("左右", 72, 32, 0.9F)}
            << "增长28%左右" << QStringList{"28%"};
        // The first box ends at 50 and the second starts at 67; the gap becomes two spaces, so the
        // mark moves to 5 + 2 = 7.
        QTest::newRow("after the spaces of a gap")
            << QList<RecognisedWord>{word("Total", 10, 40, 0.9F), word("$12.50", 67, 48, 0.2F)}
            << "Total  $12.50" << QStringList{"$12.50"};
        // Trimming the leading space moves the start from 3 to 2, and the length of 9 is cut to
        // the 3 characters left. The mark holds despite the high confidence.
        QTest::newRow("a mark past a mended word's end is cut")
            << QList<RecognisedWord>{word(" 10:15 ", 10, 40, 0.9F, {{3, 9}})} << "10:15"
            << QStringList{":15"};
    }
    void unsureWordsKeepTheirPlaceInTheLine() {
        QFETCH(QList<RecognisedWord>, words);
        QFETCH(QString, text);
        QFETCH(QStringList, marked);
        const OCRResult result = OCRService::makeResult(mergeIntoPhrases(words, 100), 400);
        QCOMPARE(result.lines.size(), 1);
        const OCRLine& line = result.lines.first();
        QCOMPARE(line.text, text);
        QStringList read;
        for (const TextSpan& span : line.unsure)
            read.append(line.text.mid(span.start, span.length));
        QCOMPARE(read, marked);
    }
};

QTEST_GUILESS_MAIN(UnsureWordsTest)
#include "tst_unsure_words.moc"
