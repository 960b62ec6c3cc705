// Running another program to its end from a benchmark and reading what it cost, so a tool run
// side by side with ours is measured the same way.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct ChildRun {
    bool ok = false;
    // User + system time, so other work on a shared machine does not count.
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    QByteArray errors;
};

// Runs the program with its standard input from /dev/null and its standard error in
// `errorFile`, and waits for it.
[[nodiscard]] ChildRun runToEnd(const std::vector<QByteArray>& arguments, const QString& errorFile);
// The CPU time this process has used so far (user + system).
[[nodiscard]] double ownCpuSeconds();
