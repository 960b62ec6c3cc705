// The X11 session's command-line tools (xdotool, xrandr) as the tests drive them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a command line tool and tells whether it succeeded.
[[nodiscard]] bool runTool(const QString& program, const QStringList& arguments);

bool xdotool(const QStringList& arguments);

// What the tool printed; empty when it failed.
[[nodiscard]] QByteArray toolOutput(const QString& program, const QStringList& arguments);
