// The real program as users meet it, under the X11 session: how fast `vistrel --version` and
// a command handed to the running program start, beside a bare Qt Widgets program built in the
// same run; and the running program's resident memory (VmRSS) when idle, beside the bare
// program idle with a tray icon, after each kind of job, its peak during the job (VmHWM), and
// 30 s after it, when what a job took should have been given back: read at 33 s, since an
// engine goes 30 s after its last work, and a reading at that very moment caught the release
// half done.
// Goals: --version ≤ 35 ms, a handed-over command ≤ 40 ms; idle ≤ 35 MB beside what is kept
// for a fast next capture (stated in the table as the program holds it, and measured once it
// is given back five minutes after start); 30 s after any job idle + 20 MB. A program that
// ends during a job ends the run, saying how it ended.
#include "support/ProcessFigures.h"
#include "support/ProgramDriving.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString bareProgram = QStringLiteral(BARE_QT_PROGRAM);

// The program measured: this build's, or another build's named in VISTREL_BENCH_PROGRAM, so two
// builds can be compared back to back by the same benchmark.
QString programUnderTest() {
    const QString chosen = qEnvironmentVariable("VISTREL_BENCH_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VISTREL_BINARY) : chosen;
}
// Past the engines' 30 s idle time by enough for their release to have ended.
constexpr int settleSeconds = 33;

double medianStartMs(const QString& executable, const QStringList& arguments,
                     const QProcessEnvironment& environment, int runs = 15) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(executable, arguments);
        process.waitForFinished(30'000);
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The shared libraries the process has mapped, by file name.
QStringList mappedLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        const QString name = QString::fromLocal8Bit(line.mid(slash + 1));
        if (slash >= 0 && name.contains(QLatin1String(".so")) && !libraries.contains(name))
            libraries.append(name);
    }
    return libraries;
}

// Which of the libraries that only some jobs need are mapped.
QString engineLibrariesIn(const QStringList& libraries) {
    QStringList engines;
    for (const char* engine : {"libtesseract",
                               "liblept",
                               "libcld2",
                               "libopencv_objdetect",
                               "libphonenumber",
                               "libprotobuf",
                               "libheif",
                               "libde265",
                               "libavcodec",
                               "libavformat",
                               "libswscale",
                               "libx264",
                               "libx265",
                               "libopencv_core",
                               "libpulse",
                               "libmp3lame",
                               "libvistrel-ocr",
                               "libvistrel-privacy",
                               "libvistrel-mosaic",
                               "libvistrel-sound",
                               "libvistrel-heif",
                               "libvistrel-webp",
                               "libvistrel-recording"}) {
        for (const QString& library : libraries)
            if (library.startsWith(QLatin1String(engine)))
                engines.append(library);
    }
    return engines.isEmpty() ? QStringLiteral("none") : engines.join(u' ');
}

void pause(int ms) {
    QThread::msleep(ms);
}

// What the program keeps for a fast next capture, in MB, as it holds it; all of it goes five
// minutes after the last capture (after start when none came).
struct KeptForNextCapture {
    // The segment the X server writes screenshots into: resident whole, though shared.
    double segment = 0;
    // The last screenshot, in a mapping of its own (huge pages), for the next one to reuse.
    double screenshot = 0;
    // The kept overlay window's buffer, which Qt shares with the X server (a memfd mapping).
    double window = 0;

    [[nodiscard]] double total() const { return segment + screenshot + window; }
};

KeptForNextCapture keptForNextCapture(qint64 pid, QSize screen) {
    constexpr qint64 hugePage = 2 * 1024 * 1024;
    const qint64 picture = qint64(screen.width()) * 4 * screen.height();
    KeptForNextCapture kept;
    kept.segment = residentMbOf(pid, [](const Mapping& m) { return m.name.contains("/SYSV"); });
    kept.screenshot = residentMbOf(pid, [&](const Mapping& m) {
        return m.name.isEmpty() && m.bytes == (picture + hugePage - 1) / hugePage * hugePage;
    });
    kept.window = residentMbOf(
        pid, [&](const Mapping& m) { return m.name.startsWith("/memfd:") && m.bytes >= picture; });
    return kept;
}

// The bare program at rest with a tray icon, 5 s after its start.
double bareIdleResidentMb() {
    QProcess bare;
    bare.start(bareProgram, {QStringLiteral("idle")});
    if (!bare.waitForStarted(30'000))
        return -1;
    pause(5000);
    const double resident = residentMb(bare.processId());
    bare.terminate();
    bare.waitForFinished(30'000);
    return resident;
}

// An area of the screen chosen and copied, as the hot key and a drag do.
void areaCopy(const RunningProgram& program, QPoint from = {300, 300}, QPoint to = {2400, 1600}) {
    program.handOver({QStringLiteral("capture-area")});
    pause(1500);
    dragPointer(from, to);
    pause(300);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    pause(1500);
}

// The whole screen in the editor, then the editor closed.
void editorOpenAndClose(const RunningProgram& program) {
    program.handOver({QStringLiteral("capture-fullscreen")});
    pause(3000);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    pause(1500);
}

QString textImage(const QString& folder) {
    QStringList lines;
    for (int line = 0; line < 16; ++line)
        lines.append(QStringLiteral("Line %1: the quick brown fox 识别文字的速度与内存 %2")
                         .arg(line)
                         .arg(line * 37));
    return writeTextImage(QDir(folder).filePath(QStringLiteral("text.png")), {1600, 900}, 22,
                          lines);
}

// An image's text recognised into a result window, which is then closed.
void recognition(const RunningProgram& program, const QString& image) {
    program.handOver({QStringLiteral("ocr"), image});
    pause(10'000);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    pause(1000);
}

// The visible window of the program whose title matches, "" when there is none.
QString programWindow(const RunningProgram& program, const QString& title) {
    const QString found = toolOutput(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(program.pid()),
                                      QStringLiteral("--name"), title});
    return found.split(u'\n', Qt::SkipEmptyParts).value(0);
}

// Closes the program's window of that title as its window manager's close key does; false when
// it stayed open.
bool closeProgramWindow(const RunningProgram& program, const QString& title) {
    const QString window = programWindow(program, title);
    if (window.isEmpty())
        return true;
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
             QStringLiteral("key"), QStringLiteral("alt+F4")});
    return waitFor([&] { return programWindow(program, title).isEmpty(); }, 30'000, 250);
}

// How many pictures the pin library holds: one more for every pin made.
qsizetype pinsInLibrary(const RunningProgram& program) {
    return QDir(program.folder("XDG_DATA_HOME") + QStringLiteral("/vistrel/PinLibrary/Images"))
        .entryList(QDir::Files)
        .size();
}

// The clipboard's image (the last copy) in the editor, pinned from there (which closes the
// editor), and the pin closed.
void pinOpenAndClose(const RunningProgram& program) {
    program.handOver({QStringLiteral("annotate-clipboard")});
    pause(2500);
    xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
    pause(1500);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    pause(800);
}

// A recording stopped and saved where the program proposes, as a user accepts its save dialog.
// A dialog left open would hold its own event loop under every later job, and keep them from
// the keyboard: the pins' editors would stay open and count as the pins' memory.
void recording(const RunningProgram& program) {
    program.handOver({QStringLiteral("start-recording")});
    pause(10'000);
    program.handOver({QStringLiteral("stop-recording")});
    const QString saveDialog = QStringLiteral("^(保存录制|Save Recording)$");
    QString dialog;
    if (!waitFor([&] { return !(dialog = programWindow(program, saveDialog)).isEmpty(); }, 30'000,
                 250)) {
        std::printf("      (the recording's save dialog did not appear)\n");
        return;
    }
    // Under load the key can reach the dialog before it takes the keyboard, and is lost: as a
    // user would, press it again while the dialog stays.
    constexpr int presses = 4;
    for (int press = 1; press <= presses; ++press) {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog,
                 QStringLiteral("key"), QStringLiteral("Return")});
        if (waitFor([&] { return programWindow(program, saveDialog).isEmpty(); }, 10'000, 250)) {
            if (press > 1)
                std::printf("      (the recording's save dialog took %d presses)\n", press);
            break;
        }
        dialog = programWindow(program, saveDialog);
        if (dialog.isEmpty())
            break;
        if (press == presses)
            std::printf("      (the recording's save dialog stayed open)\n");
    }
    pause(3000);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    // Jobs named on the command line (expiry, copies, copies-4k, editor, recognitions,
    // recording, pins) run alone, in this order; all of them without names. Options (the
    // benchmark runner gives every benchmark some) name no job.
    QStringList chosen = QCoreApplication::arguments().mid(1);
    chosen.removeIf([](const QString& argument) { return argument.startsWith(u'-'); });
    const auto isChosen = [&](const char* job) {
        return chosen.isEmpty() || chosen.contains(QLatin1String(job));
    };
    const QString vistrel = programUnderTest();
    RunningProgram program(vistrel);
    const QString version = QStringLiteral("--version");
    const double bareVersion = medianStartMs(bareProgram, {version}, program.environment());
    const double ownVersion = medianStartMs(vistrel, {version}, program.environment());
    const double bareWithBus =
        medianStartMs(bareProgram, {QStringLiteral("start")}, program.environment());
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (!program.start()) {
        std::fprintf(stderr, "the program did not take its bus name\n");
        return 1;
    }
    const qint64 pid = program.pid();

    // Idle as started, before any command: the settings window the start-up timing below opens
    // leaves its fonts behind.
    pause(5000);
    const double idle = residentMb(pid);
    const ResidentParts idleParts = residentParts(pid);
    const QString idleLargest = largestMappings(pid);
    const QMap<QByteArray, double> idleByName = residentByName(pid);
    const QStringList libraries = mappedLibraries(pid);
    const QSize screen = QGuiApplication::primaryScreen()->size() *
                         QGuiApplication::primaryScreen()->devicePixelRatio();
    const KeptForNextCapture kept = keptForNextCapture(pid, screen);
    // What the kept buffers really were: the program once it has given them back.
    double expired = -1;
    if (isChosen("expiry")) {
        constexpr qint64 keptGoneMs = (5 * 60 + 20) * 1000;
        pause(int(std::max<qint64>(0, keptGoneMs - sinceStart.elapsed())));
        expired = residentMb(pid);
    }

    // A command whose window the next one raises again: handed over without new work.
    const double handed =
        medianStartMs(vistrel, {QStringLiteral("settings")}, program.environment());
    std::printf("start-up, median of 15 (ms)          vistrel   bare Qt program   goal\n");
    std::printf("  --version                          %7.1f   %15.1f   <= 35\n", ownVersion,
                bareVersion);
    std::printf("  a command handed to the running    %7.1f   %15.1f   <= 40\n", handed,
                bareWithBus);
    std::printf("  (the bare program's second figure: its application object and the bus)\n");
    // The settings window those commands opened would count in the jobs' memory, and later
    // dialogs would open over it.
    if (!closeProgramWindow(program, QStringLiteral("^(设置|Settings)$")))
        std::printf("  (the settings window stayed open)\n");

    std::printf("\nshared libraries mapped when idle: %lld; engine libraries among them: %s\n",
                qlonglong(libraries.size()), qPrintable(engineLibrariesIn(libraries)));
    std::printf(
        "\nresident memory (MB), %d x %d screen   right after     peak   %d s later   goal\n",
        screen.width(), screen.height(), settleSeconds);
    std::printf("  idle 5 s after start               %11.1f %8s %12s   <= 35 + kept\n", idle, "",
                "");
    std::printf(
        "      kept for the next capture: %.1f (the screen grab's segment, shared with the "
        "X server, %.1f; the last screenshot %.1f; the overlay window's buffer, also shared "
        "with it, %.1f), given back 5 min after the last capture\n",
        kept.total(), kept.segment, kept.screenshot, kept.window);
    std::printf("      %s\n      largest: %s\n", qPrintable(describe(idleParts)),
                qPrintable(idleLargest));
    std::printf("  idle without what is kept         %11.1f %8s %12s   <= 35\n",
                idle - kept.total(), "", "");
    if (expired >= 0)
        std::printf("  5 min 20 s after start, kept given back %6.1f   (kept, measured: %.1f)\n",
                    expired, idle - expired);
    std::printf("  bare Qt program with a tray icon   %11.1f\n", bareIdleResidentMb());
    const double goal = idle + 20;
    // Once the program has ended the figures mean nothing: the jobs stop, and say how it ended.
    QString ended;
    const auto measure = [&](const char* name, const char* job, const std::function<void()>& work) {
        if (!isChosen(name) || !ended.isEmpty())
            return;
        resetPeakResident(pid);
        work();
        const double after = residentMb(pid);
        const double peak = peakResidentMb(pid);
        pause(settleSeconds * 1000);
        const double settled = residentMb(pid);
        if (hasEnded(pid)) {
            const QString how = program.howItEnded();
            ended = how.isEmpty() ? QStringLiteral("gone") : how;
            std::printf("  %-34s the program ended during the job or within %d s of it: %s\n", job,
                        settleSeconds, qPrintable(ended));
            return;
        }
        std::printf("  %-34s %11.1f %8.1f %12.1f   <= %.0f%s\n", job, after, peak, settled, goal,
                    settled <= goal ? "" : " (over)");
        std::printf("      %s\n      largest: %s\n      grown since idle: %s\n",
                    qPrintable(describe(residentParts(pid))), qPrintable(largestMappings(pid)),
                    qPrintable(grownSince(idleByName, residentByName(pid))));
        std::fflush(stdout);
    };
    measure("copies", "3 area copies, 1920 x 1080 area", [&] {
        for (int i = 0; i < 3; ++i)
            areaCopy(program, {100, 100}, {2020, 1180});
    });
    measure("copies-4k", "3 area copies, 2100 x 1300 of 4K", [&] {
        for (int i = 0; i < 3; ++i)
            areaCopy(program);
    });
    measure("editor", "editor opened and closed, 2x", [&] {
        editorOpenAndClose(program);
        editorOpenAndClose(program);
    });
    const QString image = textImage(program.home());
    measure("recognitions", "2 text recognitions", [&] {
        recognition(program, image);
        recognition(program, image);
    });
    measure("recording", "one 10 s screen recording", [&] { recording(program); });
    // The pins are of the clipboard's image, which the 4K copies leave there.
    if (!isChosen("copies-4k") && isChosen("pins"))
        areaCopy(program);
    measure("pins", "10 pins opened and closed", [&] {
        const qsizetype before = pinsInLibrary(program);
        for (int i = 0; i < 10; ++i)
            pinOpenAndClose(program);
        if (const qsizetype made = pinsInLibrary(program) - before; made != 10)
            std::printf("      (only %lld of the 10 pins were made)\n", qlonglong(made));
    });
    return ended.isEmpty() ? 0 : 1;
}
