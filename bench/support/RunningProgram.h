// The built program started for a benchmark with folders of its own, then handed commands from
// outside as a user's command line, hot keys and tray menu would. Ended when this goes.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class RunningProgram {
public:
    // home: the folder whose XDG folders it uses, e.g. one that several programs started in turn
    // share, as a user's program finds its caches and settings from its last run; a fresh
    // temporary one when empty.
    explicit RunningProgram(QString executable, const QString& home = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Starts it and waits until it answers on the bus; false when it did not in two minutes
    // (under a wrapping tool on a busy machine, starting is slow).
    bool start();
    [[nodiscard]] bool isRunning() const { return process_.state() == QProcess::Running; }
    [[nodiscard]] qint64 pid() const { return pid_; }
    // How the program ended, e.g. "killed by signal 9" or "exit status 0"; empty while it runs.
    [[nodiscard]] QString howItEnded();
    // The program's command line run as a second process, which passes the command on. Not
    // once the program has ended: the command would start a program of its own, outside the
    // benchmark's watch.
    void handOver(const QStringList& arguments) const;
    // The command sent straight on the session bus, as the command line sends it, without
    // waiting for the answer: no process start in the way of a time measured from here.
    void ask(const QStringList& arguments) const;

    [[nodiscard]] QString home() const { return home_; }
    [[nodiscard]] QString folder(const char* xdgVariable) const;
    // What the program runs with, for other processes that must see the same folders.
    [[nodiscard]] const QProcessEnvironment& environment() const { return environment_; }

private:
    QString executable_;
    QTemporaryDir temporaryHome_;
    QString home_;
    QProcessEnvironment environment_;
    QProcess process_;
    qint64 pid_ = 0;
};
