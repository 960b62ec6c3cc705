// The real program as users meet it, under the X11 session: how fast `vistrel --version` and
// a command handed to the running program start, beside a bare Qt Widgets program built in the
// same run; and the running program's resident memory (VmRSS) when idle, after each kind of
// job, its peak during the job (VmHWM), and 30 s after it, when what a job took should have
// been given back.
// Goals: --version ≤ 35 ms, a handed-over command ≤ 40 ms; idle ≤ 35 MB; 30 s after any job
// idle + 20 MB, plus the kept overlay window after a capture (one screen, dropped after five
// minutes without a capture).
#include "support/ProcessFigures.h"
#include "support/ProgramDriving.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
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
    for (const char* engine : {"libtesseract", "liblept", "libcld2", "libopencv_objdetect",
                               "libphonenumber", "libprotobuf", "libheif", "libde265", "libavcodec",
                               "libavformat", "libswscale", "libx264", "libx265", "libvistrel-"}) {
        for (const QString& library : libraries)
            if (library.startsWith(QLatin1String(engine)))
                engines.append(library);
    }
    return engines.isEmpty() ? QStringLiteral("none") : engines.join(u' ');
}

void pause(int ms) {
    QThread::msleep(ms);
}

// An area of the screen chosen and copied, as the hot key and a drag do.
void areaCopy(const RunningProgram& program) {
    program.handOver({QStringLiteral("capture-area")});
    pause(1500);
    dragPointer({300, 300}, {2400, 1600});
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

void recording(const RunningProgram& program) {
    program.handOver({QStringLiteral("start-recording")});
    pause(10'000);
    program.handOver({QStringLiteral("stop-recording")});
    pause(5000);
}

struct Row {
    const char* job;
    double after;
    double peak;
    double settled;
};

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    RunningProgram program(QStringLiteral(VISTREL_BINARY));
    std::printf("start-up, median of 15 (ms)\n");
    std::printf("  bare Qt program --version   %7.1f\n",
                medianStartMs(bareProgram, {QStringLiteral("--version")}, program.environment()));
    std::printf("  bare Qt program, with bus   %7.1f\n",
                medianStartMs(bareProgram, {QStringLiteral("start")}, program.environment()));
    std::printf("  vistrel --version           %7.1f\n",
                medianStartMs(QStringLiteral(VISTREL_BINARY), {QStringLiteral("--version")},
                              program.environment()));

    if (!program.start()) {
        std::fprintf(stderr, "the program did not take its bus name\n");
        return 1;
    }
    const qint64 pid = program.pid();
    std::printf("  vistrel settings (handed)   %7.1f\n", [&] {
        // A command whose window the next one raises again: handed over without new work.
        return medianStartMs(QStringLiteral(VISTREL_BINARY), {QStringLiteral("settings")},
                             program.environment());
    }());

    pause(5000);
    const double idle = residentMb(pid);
    const QStringList libraries = mappedLibraries(pid);
    std::printf("\nshared libraries mapped when idle: %lld; engine libraries among them: %s\n",
                qlonglong(libraries.size()), qPrintable(engineLibrariesIn(libraries)));
    std::printf("\nresident memory (MB); idle 5 s after start: %.1f\n", idle);
    std::printf("  %-34s %8s %8s %8s\n", "after", "at once", "peak", "30 s on");
    QList<Row> rows;
    const auto measure = [&](const char* job, const std::function<void()>& work) {
        resetPeakResident(pid);
        work();
        const double after = residentMb(pid);
        const double peak = peakResidentMb(pid);
        pause(settleSeconds * 1000);
        rows.append({job, after, peak, residentMb(pid)});
        std::printf("  %-34s %8.1f %8.1f %8.1f\n", job, rows.last().after, rows.last().peak,
                    rows.last().settled);
        std::fflush(stdout);
    };
    measure("3 area copies at 3840 x 2160", [&] {
        for (int i = 0; i < 3; ++i)
            areaCopy(program);
    });
    measure("editor opened and closed, 2x", [&] {
        editorOpenAndClose(program);
        editorOpenAndClose(program);
    });
    const QString image = textImage(program.home());
    measure("2 text recognitions", [&] {
        recognition(program, image);
        recognition(program, image);
    });
    measure("one 10 s screen recording", [&] { recording(program); });
    return 0;
}
