// Driving processes from a benchmark as a user's commands, keys and pointer would, and waiting
// for what follows without taking the cores from the program and the X server being measured.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// Sleeps in the event loop between looks, woken every wakeMs, so news from the X server and the
// bus keeps arriving meanwhile; true when done held in time.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10'000, int wakeMs = 40);
// The same looking each millisecond, for times of a few tens of them.
bool waitClosely(const std::function<bool()>& done, int timeoutMs = 10'000);
// Runs the event loop for ms, for what the last step left in flight to settle.
void settle(int ms);

// Another program's paste of the clipboard's PNG (xclip asking for image/png), started now, as
// a user pastes right after a copy; what it read once it ended with a PNG file's last chunk,
// none otherwise. Whether all of the image came is for the caller to check, outside its times.
// `writtenAt`, when given, is when xclip last wrote the PNG out (on the steady clock): it has
// the whole image then, while this process may notice its end only later, once its main thread
// is free of the program's own work.
[[nodiscard]] std::optional<QByteArray>
pastedPng(int timeoutMs = 60'000, std::chrono::steady_clock::time_point* writtenAt = nullptr);
// Whether the PNG decodes whole (every chunk's check and the pixels' checksum hold) to an
// image of the size.
[[nodiscard]] bool isWholePng(const QByteArray& png, QSize size);

// What the tool printed; empty when it could not run.
[[nodiscard]] QString toolOutput(const QString& tool, const QStringList& arguments);
// Runs the tool, its words kept out of the benchmark's figures; true when it exited with 0.
bool runQuietly(const QString& tool, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
bool xdotool(const QStringList& arguments);
// A drag with the left button held, passing through the middle as a hand would.
void dragPointer(QPoint from, QPoint to);

// Makes fresh XDG folders and a home (0700) under root and returns this process's environment
// with them in place of the user's, for a child that must read or touch no user preferences or
// history. This process's own environment is left as it is.
[[nodiscard]] QProcessEnvironment privateFoldersEnvironment(const QString& root);
// Points this process's own XDG folders and home at fresh folders under root, as above.
void usePrivateFolders(const QString& root);

// A PNG of the given lines of text, black on white, written to path; its path.
QString writeTextImage(const QString& path, QSize size, int pointSize, const QStringList& lines);
