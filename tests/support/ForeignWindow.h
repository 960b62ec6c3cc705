// Starts a QuadrantWindow in its own process (so it is not one of the test's own windows)
// and waits until it is on screen; the process ends with the object.
#pragma once

#include "platform/ScreenSource.h"
#include "support/DesktopTools.h"

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

class ForeignWindow {
public:
    ForeignWindow(const QString& title, const QRect& geometry, const QString& style = {});
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    // 0 when the window did not come up.
    [[nodiscard]] quint32 id() const { return id_; }
    [[nodiscard]] qint64 pid() const { return process_.processId(); }

private:
    QProcess process_;
    quint32 id_ = 0;
};

// Where the window stands in a window list, front-most first; -1 when it is not listed.
[[nodiscard]] inline qsizetype indexOf(const QList<WindowInfo>& windows, quint32 id) {
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i].id == id)
            return i;
    }
    return -1;
}
