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
#include "support/ProgramDriving.h"
#include "support/RunningProgram.h"
#include "support/ServerWindows.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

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
    if (arguments.contains(u"--quick"))
        counts = {100, 20, 10, 5, 10};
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

// One user at the keyboard: each step opens a window, does its work in it and closes it,
// watching that very window, so a passing notice (the copy's toast) neither counts as the
// awaited window nor holds up its closing. A step that waited in vain is counted and named, so
// a run that lost its way says so.
class User {
public:
    User(RunningProgram& program, ServerWindows& windows)
        : program_(program)
        , windows_(windows) {}

    [[nodiscard]] int stalls() const { return stalls_; }

    // An area chosen and copied, as the hot key, a drag and Return do. Taking the clipboard
    // first lets the copy be seen arriving.
    void areaCopy(int round) {
        step_ = "an area copy";
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("soak %1").arg(round));
        waitFor([&] { return clipboard->ownsClipboard(); }, 2000);
        const std::optional<xcb_window_t> overlay = open({QStringLiteral("capture-area")});
        const int offset = (round % 7) * 20;
        dragPointer({200 + offset, 200}, {900 + offset, 640});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        if (!waitFor([&] { return !clipboard->ownsClipboard(); }, 10'000))
            stalled("the copy to reach the clipboard");
        if (overlay && !waitFor([&] { return !isShown(*overlay); }, 15'000))
            stalled("the overlay to close");
    }

    // The clipboard's image in the editor, then closed; with pin, pinned from the editor
    // (which closes the editor) and the pin closed.
    void editorRound(bool pin) {
        step_ = pin ? "a pin" : "an editor";
        std::optional<xcb_window_t> window = open({QStringLiteral("annotate-clipboard")});
        if (window && pin) {
            const QList<xcb_window_t> before = windows_.shownOf(program_.pid());
            xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
            window = shownAfter(
                before, [&] { return !isShown(*window); }, "the pin to show");
        }
        close(window);
    }

    // The result window shows once the text is read: the first time, with the engine still to
    // load on a busy machine, that can take a while.
    void recognition(const QString& image) {
        step_ = "a recognition";
        close(open({QStringLiteral("ocr"), image}, 60'000));
    }

private:
    void stalled(const char* what) {
        ++stalls_;
        std::fprintf(stderr, "soak: %s waited in vain for %s\n", step_, what);
    }

    [[nodiscard]] bool isShown(xcb_window_t window) {
        return windows_.shownOf(program_.pid()).contains(window);
    }

    // The window the command opens.
    std::optional<xcb_window_t> open(const QStringList& command, int timeoutMs = 15'000) {
        const QList<xcb_window_t> before = windows_.shownOf(program_.pid());
        program_.handOver(command);
        return shownAfter(
            before, [] { return true; }, "a window to show", timeoutMs);
    }

    // A shown window that was not among before, once also holds.
    std::optional<xcb_window_t> shownAfter(const QList<xcb_window_t>& before,
                                           const std::function<bool()>& also, const char* what,
                                           int timeoutMs = 15'000) {
        std::optional<xcb_window_t> found;
        waitFor(
            [&] {
                for (const xcb_window_t window : windows_.shownOf(program_.pid())) {
                    if (!before.contains(window))
                        found = window;
                }
                return found && also();
            },
            timeoutMs);
        if (!found || !also()) {
            stalled(what);
            return std::nullopt;
        }
        return found;
    }

    // Escape for the window, given the keyboard first (a window opened from outside need not
    // have it), and again while it stays: a key sent while it was still taking the keyboard can
    // be lost.
    void close(const std::optional<xcb_window_t>& window) {
        if (!window)
            return;
        for (int attempt = 0; attempt < 3; ++attempt) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(*window)});
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            if (waitFor([&] { return !isShown(*window); }, 5000))
                return;
        }
        stalled("its window to close");
    }

    RunningProgram& program_;
    ServerWindows& windows_;
    const char* step_ = "";
    int stalls_ = 0;
};

QString textImage(const QString& folder) {
    QStringList lines;
    for (int line = 0; line < 6; ++line)
        lines.append(
            QStringLiteral("Soak line %1: 长时间运行的内存与句柄 %2").arg(line).arg(line * 41));
    return writeTextImage(QDir(folder).filePath(QStringLiteral("soak-text.png")), {1000, 400}, 20,
                          lines);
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

// The records a manifest lists; -1 when it cannot be read.
int listedIn(const QString& manifestPath) {
    QFile manifest(manifestPath);
    return manifest.open(QIODevice::ReadOnly)
               ? int(QJsonDocument::fromJson(manifest.readAll()).array().size())
               : -1;
}

// The kinds of work interleaved, each at an even pace through the run, so each sample covers a
// mix as long use would.
QList<int> interleaved(const QList<int>& counts) {
    QList<int> done(counts.size(), 0);
    QList<int> order;
    for (;;) {
        int next = -1;
        for (int kind = 0; kind < counts.size(); ++kind) {
            if (done[kind] < counts[kind] &&
                (next < 0 || double(done[kind]) / counts[kind] < double(done[next]) / counts[next]))
                next = kind;
        }
        if (next < 0)
            return order;
        order.append(next);
        ++done[next];
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const Counts counts = countsFrom(QCoreApplication::arguments());
    RunningProgram program(QStringLiteral(VISTREL_BINARY));
    ServerWindows windows;
    if (!windows.isConnected() || !program.start()) {
        std::fprintf(stderr, "the program did not take its bus name\n");
        return 1;
    }
    const qint64 pid = program.pid();
    const QString image = textImage(program.home());
    User user(program, windows);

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
        settle(1000);
        samples.append({operations, residentMb(pid), openDescriptors(pid), windows.countOf(pid),
                        windows.count()});
        const Sample& s = samples.last();
        std::printf("%10d %10.1f %6d %10d %10d %8.0f\n", s.operations, s.residentMb, s.descriptors,
                    s.programWindows, s.serverWindows, double(clock.elapsed()) / 1000);
        std::fflush(stdout);
    };
    // Editors and pins open the clipboard's image, so a capture comes first.
    user.areaCopy(0);
    sample(0);
    const QList<int> order =
        interleaved({counts.captures, counts.editors, counts.pins, counts.recognitions});
    for (int step = 0; step < order.size(); ++step) {
        switch (order[step]) {
        case 0:
            user.areaCopy(step);
            break;
        case 1:
            user.editorRound(false);
            break;
        case 2:
            user.editorRound(true);
            break;
        default:
            user.recognition(image);
            break;
        }
        if ((step + 1) % counts.sampleEvery == 0 || step + 1 == order.size())
            sample(step + 1);
        if (!program.isRunning()) {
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

    const QString data = program.folder("XDG_DATA_HOME") + QStringLiteral("/vistrel");
    settle(1000); // the last capture's file is written on a worker thread
    std::printf("\nhistory: %d entries listed, %d PNG files, limit %d\n",
                listedIn(data + QStringLiteral("/CaptureHistory/manifest.json")),
                int(QDir(data + QStringLiteral("/CaptureHistory"))
                        .entryList({QStringLiteral("*.png")}, QDir::Files)
                        .size()),
                historyLimit(program.folder("XDG_CONFIG_HOME")));
    // Pins stay in the library after their windows close, up to the library's own limit.
    std::printf("pin library: %d pins kept\n",
                std::max(0, listedIn(data + QStringLiteral("/PinLibrary/manifest.json"))));
    std::printf("steps that waited in vain: %d; %.0f s in all\n", user.stalls(),
                double(clock.elapsed()) / 1000);
    return 0;
}
