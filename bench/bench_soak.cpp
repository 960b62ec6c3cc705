// Long use of one running program, under the X11 session: many area captures copied to the
// clipboard, editors opened from the clipboard and closed, pins opened from the editor and
// closed, and text recognitions, all handed to the same process from outside as a user's hot
// keys and commands would be. Every few operations it samples the program's resident memory
// (VmRSS), its open file descriptors and its X windows, then prints the least-squares slope
// of each per 100 operations: a long-lived program should show slopes near zero. At the end
// it prints how many captures the history holds against its limit.
// Goal: every slope flat (memory under 1 MB per 100 operations once warm, no descriptors or
// windows gained); the history holds exactly its limit.
// Options: --captures=N --editors=N --pins=N --recognitions=N --sample-every=N, or --quick
// for a short run (100, 20, 10, 5).
#include "support/ProcessFigures.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

const QString program = QStringLiteral(VISTREL_BINARY);
constexpr int defaultHistoryLimit = 10;

struct Counts {
    int captures = 1000;
    int editors = 200;
    int pins = 100;
    int recognitions = 50;
    int sampleEvery = 25;
};

Counts countsFrom(const QStringList& arguments) {
    Counts counts;
    for (const QString& argument : arguments) {
        if (argument == u"--quick")
            counts = {100, 20, 10, 5, 10};
    }
    const auto option = [&](const char* name, int& value) {
        const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(name));
        for (const QString& argument : arguments) {
            bool ok = false;
            const int given =
                argument.startsWith(prefix) ? argument.mid(prefix.size()).toInt(&ok) : 0;
            if (ok && given >= 0)
                value = given;
        }
    };
    option("captures", counts.captures);
    option("editors", counts.editors);
    option("pins", counts.pins);
    option("recognitions", counts.recognitions);
    option("sample-every", counts.sampleEvery);
    counts.sampleEvery = std::max(1, counts.sampleEvery);
    return counts;
}

// Sleeps in the event loop between looks, so the clipboard's ownership news arrives and the
// program and the X server keep the cores.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(40);
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 40);
    return done();
}

QString output(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(10'000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// The handing-over process's own words ("已开始区域截图。") would bury the figures.
void handOver(const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    process.waitForFinished(30'000);
}

int openDescriptors(qint64 pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// The program's top-level windows, by the process id they carry; only the shown ones when
// visibleOnly.
int programWindows(qint64 pid, bool visibleOnly) {
    QStringList arguments{QStringLiteral("search")};
    if (visibleOnly)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--pid") << QString::number(pid);
    return int(
        output(QStringLiteral("xdotool"), arguments).split(u'\n', Qt::SkipEmptyParts).size());
}

// Every window the X server holds: what a program leaks there shows up here too, child
// windows included, which the search by process id cannot see.
int serverWindows() {
    int windows = 0;
    const QString tree =
        output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QStringView line : QStringView(tree).split(u'\n')) {
        if (line.trimmed().startsWith(u"0x"))
            ++windows;
    }
    return windows;
}

// Waits until the program shows more (or, with fewer, no more) windows than before; a step
// that finds neither is counted and named, so a run that lost its way says so.
int stalls = 0;
const char* currentStep = "";
void stalled(const char* what) {
    ++stalls;
    std::fprintf(stderr, "soak: %s waited in vain for %s\n", currentStep, what);
}
void waitForShown(qint64 pid, int before, bool more) {
    if (!waitFor(
            [&] {
                const int now = programWindows(pid, true);
                return more ? now > before : now <= before;
            },
            15'000))
        stalled(more ? "a window to show" : "the windows to close");
}

// Escape for the program's window shown last, given the keyboard first: a window opened from
// outside need not have it.
void closeShownWindow(qint64 pid) {
    const QStringList shown = output(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(pid)})
                                  .split(u'\n', Qt::SkipEmptyParts);
    if (!shown.isEmpty())
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), shown.last()});
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
}

// Escape again while the window stays: a key sent while it was still taking the keyboard can
// be lost.
void closeUntilGone(qint64 pid, int before) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        closeShownWindow(pid);
        if (waitFor([&] { return programWindows(pid, true) <= before; }, 5000))
            return;
    }
    stalled("the windows to close");
}

// An area chosen and copied, as the hot key, a drag and Return do. Taking the clipboard first
// lets the copy be seen arriving.
void areaCopy(qint64 pid, int round) {
    currentStep = "an area copy";
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("soak %1").arg(round));
    waitFor([&] { return clipboard->ownsClipboard(); }, 2000);
    const int before = programWindows(pid, true);
    handOver({QStringLiteral("capture-area")});
    waitForShown(pid, before, true);
    const int offset = (round % 7) * 20;
    xdotool({QStringLiteral("mousemove"), QString::number(200 + offset), QString::number(200)});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    xdotool({QStringLiteral("mousemove"), QString::number(500 + offset), QString::number(420)});
    xdotool({QStringLiteral("mousemove"), QString::number(900 + offset), QString::number(640)});
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    if (!waitFor([&] { return !clipboard->ownsClipboard(); }, 10'000))
        stalled("the copy to reach the clipboard");
    waitForShown(pid, before, false);
}

// The clipboard's image in the editor, then closed; with pin, pinned from the editor (which
// closes the editor) and the pin closed.
void editorRound(qint64 pid, bool pin) {
    currentStep = pin ? "a pin" : "an editor";
    const int before = programWindows(pid, true);
    handOver({QStringLiteral("annotate-clipboard")});
    waitForShown(pid, before, true);
    if (pin) {
        xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
        // The pin takes the editor's place.
        waitFor([] { return false; }, 400);
    }
    closeUntilGone(pid, before);
}

void recognition(qint64 pid, const QString& image) {
    currentStep = "a recognition";
    const int before = programWindows(pid, true);
    handOver({QStringLiteral("ocr"), image});
    waitForShown(pid, before, true);
    closeUntilGone(pid, before);
}

QString textImage(const QString& folder) {
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 20));
    for (int line = 0; line < 6; ++line)
        painter.drawText(
            30, 50 + line * 56,
            QStringLiteral("Soak line %1: 长时间运行的内存与句柄 %2").arg(line).arg(line * 41));
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("soak-text.png"));
    image.save(path);
    return path;
}

struct Sample {
    int operations;
    double residentMb;
    int descriptors;
    int programWindows;
    int serverWindows;
};

// Least-squares slope of y against the operation count, per 100 operations.
double slopePer100(const QList<Sample>& samples, const std::function<double(const Sample&)>& y) {
    if (samples.size() < 2)
        return 0;
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (const Sample& sample : samples) {
        const double x = sample.operations;
        sumX += x;
        sumY += y(sample);
        sumXX += x * x;
        sumXY += x * y(sample);
    }
    const double n = double(samples.size());
    const double denominator = n * sumXX - sumX * sumX;
    return denominator == 0 ? 0 : 100 * (n * sumXY - sumX * sumY) / denominator;
}

int historyLimit(const QString& configHome) {
    QFile file(configHome + QStringLiteral("/vistrel/settings.json"));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonValue limit = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QStringLiteral("captureHistoryLimit"));
        if (limit.isDouble())
            return limit.toInt();
    }
    return defaultHistoryLimit;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const Counts counts = countsFrom(QCoreApplication::arguments());
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home.path() + u'/' + QString::fromLatin1(variable);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
        environment.insert(QString::fromLatin1(variable), path);
    }

    QProcess running;
    running.setProcessEnvironment(environment);
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    running.start(program, {});
    if (!waitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("com.norvexa.vistrel"));
            },
            30'000)) {
        std::fprintf(stderr, "the program did not take its bus name\n");
        return 1;
    }
    const qint64 pid = running.processId();
    const QString image = textImage(home.path());

    // The kinds of work interleaved, so each sample covers a mix as long use would.
    QList<std::function<void(int)>> work;
    const int total = counts.captures + counts.editors + counts.pins + counts.recognitions;
    const auto spread = [&](int count, const std::function<void(int)>& step) {
        for (int i = 0; i < count; ++i)
            work.append(step);
    };
    spread(counts.captures, [&](int round) { areaCopy(pid, round); });
    // Editors and pins open the clipboard image, so the first operation is always a capture.
    spread(counts.editors, [&](int) { editorRound(pid, false); });
    spread(counts.pins, [&](int) { editorRound(pid, true); });
    spread(counts.recognitions, [&](int) { recognition(pid, image); });
    QList<std::function<void(int)>> ordered;
    ordered.reserve(work.size());
    {
        // Bresenham-like interleave: each kind at an even pace through the run.
        const QList<int> kinds{counts.captures, counts.editors, counts.pins, counts.recognitions};
        QList<int> done(kinds.size(), 0);
        int offset = 0;
        QList<int> starts;
        for (int kind : kinds) {
            starts.append(offset);
            offset += kind;
        }
        for (int step = 0; step < total; ++step) {
            int best = -1;
            double bestShare = 2;
            for (int kind = 0; kind < kinds.size(); ++kind) {
                if (done[kind] == kinds[kind])
                    continue;
                const double share = double(done[kind]) / kinds[kind];
                if (share < bestShare) {
                    bestShare = share;
                    best = kind;
                }
            }
            ordered.append(work.at(starts[best] + done[best]));
            ++done[best];
        }
    }

    std::printf("soak: %d area copies, %d editors, %d pins, %d recognitions; sample every %d\n",
                counts.captures, counts.editors, counts.pins, counts.recognitions,
                counts.sampleEvery);
    std::printf("%10s %10s %6s %10s %10s %8s\n", "operations", "RSS (MB)", "fds", "prog. win",
                "X windows", "seconds");
    QList<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    const auto sample = [&](int operations) {
        // A moment for the last operation's buffers and worker threads to be given back, so
        // the figures show what stays rather than what is in flight.
        waitFor([] { return false; }, 1000);
        samples.append({operations, residentMb(pid), openDescriptors(pid),
                        programWindows(pid, false), serverWindows()});
        const Sample& s = samples.last();
        std::printf("%10d %10.1f %6d %10d %10d %8.0f\n", s.operations, s.residentMb, s.descriptors,
                    s.programWindows, s.serverWindows, double(clock.elapsed()) / 1000);
        std::fflush(stdout);
    };
    areaCopy(pid, 0);
    sample(0);
    for (int step = 0; step < ordered.size(); ++step) {
        ordered.at(step)(step);
        if ((step + 1) % counts.sampleEvery == 0 || step + 1 == ordered.size())
            sample(step + 1);
        if (running.state() != QProcess::Running) {
            std::printf("the program ended after %d operations\n", step + 1);
            return 1;
        }
    }

    // The first samples hold what warming up takes (fonts, engines, caches): the slope is also
    // given over the later half alone.
    const QList<Sample> laterHalf = samples.mid(samples.size() / 2);
    std::printf("\nslope per 100 operations   %12s %12s\n", "whole run", "later half");
    const auto slopes = [&](const char* name, const std::function<double(const Sample&)>& y) {
        std::printf("  %-24s %12.3f %12.3f\n", name, slopePer100(samples, y),
                    slopePer100(laterHalf, y));
    };
    slopes("resident memory (MB)", [](const Sample& s) { return s.residentMb; });
    slopes("open descriptors", [](const Sample& s) { return double(s.descriptors); });
    slopes("program windows", [](const Sample& s) { return double(s.programWindows); });
    slopes("X server windows", [](const Sample& s) { return double(s.serverWindows); });

    const QString historyFolder = environment.value(QStringLiteral("XDG_DATA_HOME")) +
                                  QStringLiteral("/vistrel/CaptureHistory");
    waitFor([] { return false; }, 1000); // the last capture's file is written on a worker thread
    QFile manifest(historyFolder + QStringLiteral("/manifest.json"));
    const int listed = manifest.open(QIODevice::ReadOnly)
                           ? int(QJsonDocument::fromJson(manifest.readAll()).array().size())
                           : -1;
    const int files =
        int(QDir(historyFolder).entryList({QStringLiteral("*.png")}, QDir::Files).size());
    std::printf("\nhistory: %d entries listed, %d PNG files, limit %d\n", listed, files,
                historyLimit(environment.value(QStringLiteral("XDG_CONFIG_HOME"))));
    // Pins stay in the library after their windows close, up to the library's own limit.
    QFile pins(environment.value(QStringLiteral("XDG_DATA_HOME")) +
               QStringLiteral("/vistrel/PinLibrary/manifest.json"));
    std::printf("pin library: %d pins kept\n",
                pins.open(QIODevice::ReadOnly)
                    ? int(QJsonDocument::fromJson(pins.readAll()).array().size())
                    : 0);
    std::printf("steps that waited in vain: %d; %.0f s in all\n", stalls,
                double(clock.elapsed()) / 1000);

    running.terminate();
    running.waitForFinished(10'000);
    return 0;
}
