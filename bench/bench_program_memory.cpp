// The real program as users meet it, under the X11 session: how fast `vistrel --version` and
// a command handed to the running program start, beside a bare Qt Widgets program built in the
// same run; and the running program's resident memory (VmRSS) when idle, beside the bare
// program idle with a tray icon, after each kind of job, its peak during the job (VmHWM), and
// 30 s after it, when what a job took should have been given back.
// Goals: --version ≤ 35 ms, a handed-over command ≤ 40 ms; idle ≤ 35 MB beside what is kept
// for a fast next capture (the overlay window's buffer and the screen grab's segment, shared
// with the X server, and one picture of the screen in the heap: stated in the table, dropped
// after five minutes without a capture); 30 s after any job idle + 20 MB.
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
constexpr int settleSeconds = 30;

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

// What the resident memory of the program is made of, in MB: file-backed pages (the libraries'
// code and data, fonts), memory of its own (heap, stacks) and memory shared with the X server
// (window buffers, the screen grab's segment).
struct ResidentParts {
    double files = 0;
    double own = 0;
    double sharedWithServer = 0;
};

ResidentParts residentParts(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    ResidentParts parts;
    if (!rollup.open(QIODevice::ReadOnly))
        return parts;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const double mb = fields.value(1).toDouble() / 1024;
        if (line.startsWith("Pss_File:"))
            parts.files = mb;
        else if (line.startsWith("Pss_Anon:"))
            parts.own = mb;
        else if (line.startsWith("Pss_Shmem:"))
            parts.sharedWithServer = mb;
    }
    return parts;
}

QString describe(const ResidentParts& parts) {
    return QStringLiteral("libraries and files %1, own %2, shared with the X server %3")
        .arg(parts.files, 0, 'f', 1)
        .arg(parts.own, 0, 'f', 1)
        .arg(parts.sharedWithServer, 0, 'f', 1);
}

// The mappings holding the most resident memory, largest first: what a job left behind.
QString largestMappings(qint64 pid, int count = 5) {
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<double, QString>> mappings;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0).contains('-') && !line.endsWith(':')) {
            name = fields.size() > 5 ? QString::fromLocal8Bit(fields.mid(5).join(' '))
                                     : QStringLiteral("[anonymous]");
            name = name.mid(name.lastIndexOf(u'/') + 1);
        } else if (fields.value(0) == "Rss:") {
            mappings.append({fields.value(1).toDouble() / 1024, name});
        }
    }
    std::sort(mappings.begin(), mappings.end(), std::greater<>());
    QStringList largest;
    for (const auto& [mb, mapping] : mappings.mid(0, count))
        largest.append(QStringLiteral("%1 %2").arg(mapping).arg(mb, 0, 'f', 1));
    return largest.join(QStringLiteral(", "));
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
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog,
             QStringLiteral("key"), QStringLiteral("Return")});
    if (!waitFor([&] { return programWindow(program, saveDialog).isEmpty(); }, 30'000, 250))
        std::printf("      (the recording's save dialog stayed open)\n");
    pause(3000);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    RunningProgram program(QStringLiteral(VISTREL_BINARY));
    const QString vistrel = QStringLiteral(VISTREL_BINARY);
    const QString version = QStringLiteral("--version");
    const double bareVersion = medianStartMs(bareProgram, {version}, program.environment());
    const double ownVersion = medianStartMs(vistrel, {version}, program.environment());
    const double bareWithBus =
        medianStartMs(bareProgram, {QStringLiteral("start")}, program.environment());
    if (!program.start()) {
        std::fprintf(stderr, "the program did not take its bus name\n");
        return 1;
    }
    const qint64 pid = program.pid();
    // A command whose window the next one raises again: handed over without new work.
    const double handed =
        medianStartMs(vistrel, {QStringLiteral("settings")}, program.environment());
    std::printf("start-up, median of 15 (ms)          vistrel   bare Qt program   goal\n");
    std::printf("  --version                          %7.1f   %15.1f   <= 35\n", ownVersion,
                bareVersion);
    std::printf("  a command handed to the running    %7.1f   %15.1f   <= 40\n", handed,
                bareWithBus);
    std::printf("  (the bare program's second figure: its application object and the bus)\n");
    // The settings window those commands opened would count as idle memory, and later dialogs
    // would open over it.
    if (!closeProgramWindow(program, QStringLiteral("^(设置|Settings)$")))
        std::printf("  (the settings window stayed open)\n");

    pause(5000);
    const double idle = residentMb(pid);
    const ResidentParts idleParts = residentParts(pid);
    const QStringList libraries = mappedLibraries(pid);
    // Kept for a fast next capture: the overlay window's buffer and the screen grab's segment,
    // shared with the X server, and one picture of the screen in the heap.
    const QSize screen = QGuiApplication::primaryScreen()->size() *
                         QGuiApplication::primaryScreen()->devicePixelRatio();
    const double heapBudget = double(screen.width()) * screen.height() * 4 / (1024 * 1024);
    const double kept = idleParts.sharedWithServer + heapBudget;
    std::printf("\nshared libraries mapped when idle: %lld; engine libraries among them: %s\n",
                qlonglong(libraries.size()), qPrintable(engineLibrariesIn(libraries)));
    std::printf(
        "\nresident memory (MB), %d x %d screen   right after     peak   30 s later   goal\n",
        screen.width(), screen.height());
    std::printf("  idle 5 s after start               %11.1f %8s %12s   <= 35 + kept\n", idle, "",
                "");
    std::printf("      kept for the next capture: %.1f (the overlay window's buffer and the screen "
                "grab's segment shared with the X server %.1f, one picture of the screen in the "
                "heap %.1f), given back 5 min after the last capture\n",
                kept, idleParts.sharedWithServer, heapBudget);
    std::printf("      %s\n      largest: %s\n", qPrintable(describe(idleParts)),
                qPrintable(largestMappings(pid)));
    std::printf("  bare Qt program with a tray icon   %11.1f\n", bareIdleResidentMb());
    const double goal = idle + 20;
    // Jobs named on the command line (copies, copies-4k, editor, recognitions, recording, pins)
    // run alone, in this order; all of them without names. Options (the benchmark runner gives
    // every benchmark some) name no job.
    QStringList chosen = QCoreApplication::arguments().mid(1);
    chosen.removeIf([](const QString& argument) { return argument.startsWith(u'-'); });
    const auto measure = [&](const char* name, const char* job, const std::function<void()>& work) {
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(name)))
            return;
        resetPeakResident(pid);
        work();
        const double after = residentMb(pid);
        const double peak = peakResidentMb(pid);
        pause(settleSeconds * 1000);
        const double settled = residentMb(pid);
        std::printf("  %-34s %11.1f %8.1f %12.1f   <= %.0f%s\n", job, after, peak, settled, goal,
                    settled <= goal ? "" : " (over)");
        std::printf("      %s\n      largest: %s\n", qPrintable(describe(residentParts(pid))),
                    qPrintable(largestMappings(pid)));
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
    if (!chosen.isEmpty() && chosen.contains(QLatin1String("pins")) &&
        !chosen.contains(QLatin1String("copies-4k")))
        areaCopy(program);
    measure("pins", "10 pins opened and closed", [&] {
        const qsizetype before = pinsInLibrary(program);
        for (int i = 0; i < 10; ++i)
            pinOpenAndClose(program);
        if (const qsizetype made = pinsInLibrary(program) - before; made != 10)
            std::printf("      (only %lld of the 10 pins were made)\n", qlonglong(made));
    });
    return 0;
}
