// The offline translator: installed pairs from Apertium's modes folder, real translations
// through the installed English-Spanish pair, and a translator process that misbehaves.
#include "ocr/translation/ApertiumTranslator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Availability = ApertiumPairs::Availability;

namespace {

// Finds the language by its exact locale name. An unknown locale ends the whole test program
// through qFatal, which does not return, so no value is needed after the loop and a mistyped
// locale cannot pass as a failed row.
const TranslationLanguage& row(const char* locale) {
    for (const auto& language : TranslationLanguage::all()) {
        if (language.locale == QLatin1StringView(locale))
            return language;
    }
    qFatal("no such row");
}

// Hands start a callback that stores the answer, then turns the event loop until it is set or 60
// seconds have gone. T cannot be deduced from the arguments, so callers name it. The result is
// empty when no answer came, so callers test it before they look inside.
template <typename T, typename Start>
std::optional<TranslationResult<T, OfflineTranslationError>> await(Start start) {
    std::optional<TranslationResult<T, OfflineTranslationError>> result;
    start([&](const TranslationResult<T, OfflineTranslationError>& answer) { result = answer; });
    QDeadlineTimer deadline(60'000);
    // An answer given during start skips this loop; one that depends on events can only arrive
    // while the loop turns.
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return result;
}

// A modes folder holding the given (empty) mode files.
QString makeModes(const QTemporaryDir& root, const QStringList& modes) {
    const QString folder = root.filePath("modes");
    QDir().mkpath(folder);
    for (const QString& mode : modes) {
        QFile file(folder + u'/' + mode + ".mode");
        // Opening for writing is enough to create the file at zero length. The tests need only its
        // name, since modeNames() gets its modes from such empty files.
        file.open(QIODevice::WriteOnly);
    }
    return folder;
}

// A stand-in for the apertium program, run from a shell script.
QString makeProgram(const QTemporaryDir& root, const QByteArray& script) {
    const QString path = root.filePath("fake-apertium");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The first line lets the system run the file directly as a program, with the row's script as
    // its body.
    file.write("#!/bin/sh\n" + script + "\n");
    // A newly written file is not executable, and without this every script would fail to start,
    // just like a missing program. The file closes when this function returns, before anyone runs
    // the path; Linux refuses to execute a file still open for writing.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// Each _data slot fills the table for the test of the same name, which runs once per row. The
// three tests that build a translator without arguments need a real English-Spanish pair on the
// machine. The others make their own modes folder in a temporary directory, and those that need a
// process to behave in a set way put a shell script in its place through
// ApertiumRunOptions::program.
class ApertiumTranslatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modeNames_data();
    void modeNames();
    void availability_data();
    void availability();
    void translatesEnglishToSpanish();
    void batchKeepsLineCountAndOrder();
    void wordsStayOnTheirLine();
    void pairErrors_data();
    void pairErrors();
    void misbehavingProcess_data();
    void misbehavingProcess();
    void runsUnderALocaleThatExists();
    void cancelEndsTheProcess();
};

// Source and target are the locale names the application uses, while mode is the file name without
// its ending. An empty mode means that no installed file serves the pair.
void ApertiumTranslatorTest::modeNames_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("mode");

    // One list serves several rows, so every lookup has near misses to reject: a tagger stage
    // beside the real pair, a variant beside its plain form, and a variant with no plain form.
    const QStringList modes{"eng-spa", "eng-spa-tagger", "spa-eng_US",
                            "fr-es",   "es-fr_valencia", "es-fr"};
    QTest::newRow("three-letter codes") << modes << "en"
                                        << "es"
                                        << "eng-spa";
    // Only spa-eng_US leads from Spanish to English here, so the variant is accepted for want of a
    // plain spa-eng.
    QTest::newRow("variant when alone") << modes << "es"
                                        << "en"
                                        << "spa-eng_US";
    QTest::newRow("plain mode before variant") << modes << "es"
                                               << "fr"
                                               << "es-fr";
    QTest::newRow("two-letter codes") << modes << "fr"
                                      << "es"
                                      << "fr-es";
    // A lookup that matched only the beginning of the name would wrongly take eng-spa-tagger for
    // eng-spa.
    QTest::newRow("stages are not pairs") << QStringList{"eng-spa-tagger"} << "en"
                                          << "es"
                                          << "";
    // French appears in the list both as source and as target, but never with English, so knowing
    // both languages is not enough.
    QTest::newRow("absent pair") << modes << "en"
                                 << "fr"
                                 << "";
}

void ApertiumTranslatorTest::modeNames() {
    QFETCH(QStringList, installed);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, mode);
    // The folder is deleted with root, so root is declared before the pairs that look into it.
    QTemporaryDir root;
    const ApertiumPairs pairs(makeModes(root, installed));
    QCOMPARE(pairs.installedMode(source, target), mode);
}

void ApertiumTranslatorTest::availability_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("package");
    QTest::newRow("en to es") << "en"
                              << "es" << int(Availability::installed) << "apertium-eng-spa";
    // Both directions share one package, so its name does not follow the order of source and
    // target. The Italian row shows the same: it to es gives apertium-spa-ita.
    QTest::newRow("es to en") << "es"
                              << "en" << int(Availability::installed) << "apertium-eng-spa";
    // Supported means that a package exists but its mode is not in the folder; the package name is
    // then what the user would have to install.
    QTest::newRow("fr to es") << "fr"
                              << "es" << int(Availability::supported) << "apertium-fr-es";
    QTest::newRow("it to es") << "it"
                              << "es" << int(Availability::supported) << "apertium-spa-ita";
    // With no package for the pair, the status carries an empty name.
    QTest::newRow("en to zh") << "en"
                              << "zh-Hans" << int(Availability::unsupported) << "";
    QTest::newRow("ja to ko") << "ja"
                              << "ko" << int(Availability::unsupported) << "";
}

void ApertiumTranslatorTest::availability() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, availability);
    QFETCH(QString, package);
    // Only English-Spanish is installed, as on the test machines.
    QTemporaryDir root;
    // A mode file covers one direction only, so both are made for the first two rows to count as
    // installed.
    const ApertiumPairs pairs(makeModes(root, {"eng-spa", "spa-eng"}));
    // The temporary byte arrays live until the end of this whole expression, which keeps the
    // pointers valid while row() compares them.
    const auto status =
        pairs.status(row(source.toLatin1().constData()), row(target.toLatin1().constData()));
    QCOMPARE(int(status.availability), availability);
    QCOMPARE(status.package, package);
}

void ApertiumTranslatorTest::translatesEnglishToSpanish() {
    ApertiumTranslator translator;
    // Checked first, so that a machine without the pair fails here with a clear cause and not
    // later in the translation.
    QCOMPARE(translator.availability(row("en"), row("es")).availability, Availability::installed);
    const auto result = await<QString>([&](auto done) {
        translator.translateText("The house is big.", row("en"), row("es"), done);
    });
    QVERIFY(result);
    // The condition inside the message keeps error() from being called on a successful result.
    QVERIFY2(result->ok(), result->ok() ? "" : qPrintable(result->error().description));
    // Only one word is looked for, so that a change of article or word order in the installed
    // dictionary does not break the test.
    QVERIFY2(result->value().contains("casa", Qt::CaseInsensitive), qPrintable(result->value()));
    // One line went in, so no line end added on the way through the program may remain in the
    // answer.
    QVERIFY(!result->value().contains(u'\n'));
}

void ApertiumTranslatorTest::batchKeepsLineCountAndOrder() {
    ApertiumTranslator translator;
    // The empty line sits between two others, and the nonsense words are in no dictionary. A
    // translator that dropped or merged either one would shift the lines after it.
    const QStringList lines{"Good morning", "", "The house is big.", "Zzyzx qwrtp",
                            "The cat and the dog."};
    const auto result = await<QStringList>(
        [&](auto done) { translator.translateLines(lines, row("en"), row("es"), done); });
    QVERIFY(result);
    QVERIFY2(result->ok(), result->ok() ? "" : qPrintable(result->error().description));
    const QStringList translated = result->value();
    // The count is checked before the indexing below, which would otherwise run past the end of a
    // short list.
    QCOMPARE(translated.size(), lines.size());
    QVERIFY2(translated[0].contains("buenos", Qt::CaseInsensitive), qPrintable(translated[0]));
    // Trimmed, since an empty line may come back as blanks, but no words of a neighbour may land
    // in it.
    QCOMPARE(translated[1].trimmed(), QString());
    QVERIFY2(translated[2].contains("casa", Qt::CaseInsensitive), qPrintable(translated[2]));
    // Unknown words come back unmarked.
    QCOMPARE(translated[3], "Zzyzx qwrtp");
    QVERIFY2(translated[4].contains("gato", Qt::CaseInsensitive), qPrintable(translated[4]));
}

// Lines on a screen seldom end in a full stop; Apertium would read two of them as one sentence
// and move the adjectives of one onto the other.
void ApertiumTranslatorTest::wordsStayOnTheirLine() {
    ApertiumTranslator translator;
    // Spanish puts these adjectives after the noun, so the translator has to reorder words.
    // Without a boundary, "red car" and "blue house" could be read as one phrase and "blue" end up
    // beside the car.
    const QStringList lines{"red car", "blue house", "the big dog of my friend", "green door"};
    const auto result = await<QStringList>(
        [&](auto done) { translator.translateLines(lines, row("en"), row("es"), done); });
    QVERIFY(result);
    QVERIFY2(result->ok(), result->ok() ? "" : qPrintable(result->error().description));
    const QStringList translated = result->value();
    QCOMPARE(translated.size(), lines.size());
    // The first word of each entry is the noun that marks its line. "roj" is a stem, so both rojo
    // and roja match.
    const QList<QStringList> expected{
        {"coche", "roj"}, {"casa", "azul"}, {"perro", "amigo"}, {"puerta", "verde"}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QString& word : expected[i])
            QVERIFY2(translated[i].contains(word, Qt::CaseInsensitive),
                     qPrintable(translated.join(" | ")));
        for (qsizetype other = 0; other < lines.size(); ++other) {
            if (other != i)
                QVERIFY2(!translated[i].contains(expected[other].first(), Qt::CaseInsensitive),
                         qPrintable(translated.join(" | ")));
        }
    }
}

void ApertiumTranslatorTest::pairErrors_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("mentions");
    // Says what to change: the target, or the engine.
    QTest::newRow("unsupported") << "en"
                                 << "zh-Hans"
                                 << int(OfflineTranslationError::unsupportedLanguagePair)
                                 << "请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎";
    // The folder holds only eng-spa, so French to Spanish is known but missing, and the message
    // must name the package that supplies it.
    QTest::newRow("not installed")
        << "fr"
        << "es" << int(OfflineTranslationError::notInstalled) << "apertium-fr-es";
}

void ApertiumTranslatorTest::pairErrors() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, code);
    QFETCH(QString, mentions);
    QTemporaryDir root;
    ApertiumTranslator translator(ApertiumPairs(makeModes(root, {"eng-spa"})));
    const auto result = await<QStringList>([&](auto done) {
        translator.translateLines({"a"}, row(source.toLatin1().constData()),
                                  row(target.toLatin1().constData()), done);
    });
    // Fails on a timeout as well as on a success, and the order matters: an empty result must not
    // be dereferenced.
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().code, code);
    QCOMPARE(OfflineTranslationError::domain, "TranslationErrorDomain");
    QVERIFY(!result->error().description.isEmpty());
    QVERIFY(result->error().description.contains(mentions));
}

void ApertiumTranslatorTest::misbehavingProcess_data() {
    QTest::addColumn<QByteArray>("script"); // empty: no such program
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // a part of the description
    const int interrupted = OfflineTranslationError::interrupted;
    const int failed = OfflineTranslationError::failed;
    // exec replaces the shell with sleep, so ending the started process ends the sleep itself and
    // leaves no child behind.
    QTest::newRow("hangs") << QByteArray("exec sleep 30") << interrupted << QString();
    // yes never stops by itself, so the run has to be cut off by the output limit or the time
    // limit; the code is interrupted in either case.
    QTest::newRow("floods its output")
        << QByteArray("exec yes translated") << interrupted << QString();
    QTest::newRow("missing program")
        << QByteArray() << failed << QStringLiteral("请安装 apertium 软件包");
    // cat first reads all the input, so the script does not exit while the translator is still
    // writing to it. The word on standard output must not pass for a translation, because the exit
    // code is 3. With nothing on standard error, the message falls back to the mode and that code.
    QTest::newRow("fails without a word")
        << QByteArray("cat >/dev/null; echo partial; exit 3") << failed
        << QStringLiteral("eng-spa 翻译出错（退出码 3）");
    // What the program wrote to standard error is quoted in the message, within full-width
    // brackets.
    QTest::newRow("fails and says why")
        << QByteArray("cat >/dev/null; echo 'lt-proc: no dictionary' >&2; exit 1") << failed
        << QStringLiteral("（lt-proc: no dictionary）");
    // A stage that stopped early while the last one ended well: the pipeline's status is 0.
    QTest::newRow("an earlier stage stopped")
        << QByteArray("cat >/dev/null; echo 'lt-proc: locale::facet::_S_create_c_locale name "
                      "not valid' >&2; exit 0")
        << failed << QStringLiteral("lt-proc: locale::facet::_S_create_c_locale name not valid");
}

void ApertiumTranslatorTest::misbehavingProcess() {
    QFETCH(QByteArray, script);
    QFETCH(int, code);
    QFETCH(QString, said);
    QTemporaryDir root;
    ApertiumRunOptions options;
    // An empty script gives a path where no file was made, so the start itself fails.
    options.program =
        script.isEmpty() ? root.filePath("no-such-program") : makeProgram(root, script);
    // Far below both the 30 seconds of the sleeping script and the 60 seconds await() allows, so
    // the translator's own limit is the one that ends the run.
    options.timeoutMs = 500;
    options.maxOutputBytes = 64 * 1024;
    ApertiumTranslator translator(ApertiumPairs(makeModes(root, {"eng-spa"})), options);
    const auto result = await<QString>(
        [&](auto done) { translator.translateText("Hello", row("en"), row("es"), done); });
    QVERIFY(result && !result->ok());
    QCOMPARE(result->error().code, code);
    QVERIFY2(result->error().description.contains(said), qPrintable(result->error().description));
}

// Under the user's locale, when it is not generated on the system, a stage stops without a
// word of translation; under C.UTF-8 it reads and writes UTF-8 whatever the user's is.
void ApertiumTranslatorTest::runsUnderALocaleThatExists() {
    QTemporaryDir root;
    ApertiumRunOptions options;
    // The script answers with the environment it was given in place of a translation. The :-none
    // part prints "none" when LANGUAGE is unset or empty.
    options.program = makeProgram(root, "cat >/dev/null; echo \"$LC_ALL $LANG ${LANGUAGE:-none}\"");
    ApertiumTranslator translator(ApertiumPairs(makeModes(root, {"eng-spa"})), options);
    // These change the test program's own environment, which a child process inherits unless told
    // otherwise. Seeing zh_CN in the answer would mean the translator had passed them on.
    qputenv("LC_ALL", "zh_CN.UTF-8");
    qputenv("LANGUAGE", "zh_CN");
    const auto result = await<QString>(
        [&](auto done) { translator.translateText("Hello", row("en"), row("es"), done); });
    // Removed before the checks, because a failing QVERIFY returns at once and would leave both
    // variables set for the tests that follow.
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
    QVERIFY(result && result->ok());
    QCOMPARE(result->value(), QStringLiteral("C.UTF-8 C.UTF-8 none"));
}

void ApertiumTranslatorTest::cancelEndsTheProcess() {
    QTemporaryDir root;
    const QString pidFile = root.filePath("pid");
    ApertiumRunOptions options;
    // $$ is the shell's process number, and exec keeps that number, so the file names the process
    // that goes on sleeping.
    options.program = makeProgram(root, "echo $$ > '" + pidFile.toUtf8() + "'; exec sleep 30");
    ApertiumTranslator translator(ApertiumPairs(makeModes(root, {"eng-spa"})), options);
    const TranslationCancellation cancellation;
    // Counted rather than awaited, since the right outcome is that no answer comes at all.
    int answers = 0;
    translator.translateText(
        "Hello", row("en"), row("es"),
        [&](const TranslationResult<QString, OfflineTranslationError>&) { ++answers; },
        cancellation);
    QString pid;
    // The shell creates the file before it writes the number, so an empty read counts as not yet
    // ready and is tried again. The extra parentheses keep the commas inside one macro argument.
    QTRY_VERIFY((
        pid =
            [&] {
                QFile file(pidFile);
                return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                      : QString();
            }()
                .trimmed(),
        !pid.isEmpty()));
    // Proves that the process was running; otherwise its absence below would show nothing. The
    // path exists only where the system offers /proc, as Linux does.
    QVERIFY(QFile::exists("/proc/" + pid));
    cancellation.cancel();
    // An ended process keeps its /proc entry until its parent has collected it, so this waits for
    // both. The default wait of five seconds is well short of the 30 the script would sleep, so a
    // natural end cannot satisfy it.
    QTRY_VERIFY(!QFile::exists("/proc/" + pid));
    // Gives an answer still waiting in the event queue its chance to be counted.
    QCoreApplication::processEvents();
    QCOMPARE(answers, 0);
}

// Supplies an application object with an event loop but no display, which is all that the waiting
// above needs.
QTEST_GUILESS_MAIN(ApertiumTranslatorTest)
#include "tst_apertium_translator.moc"
