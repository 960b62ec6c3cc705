// A message in the desktop's notification bubbles (org.freedesktop.Notifications on the
// session bus), for what must reach the user when the program has no window or tray to show.
#pragma once

#include <QString>

#include <functional>

// Sends the notification without waiting; delivered learns, on this thread, whether a
// notification server took it (false without a bus or a server).
void postDesktopNotification(const QString& title, const QString& body,
                             std::function<void(bool delivered)> delivered = {});
