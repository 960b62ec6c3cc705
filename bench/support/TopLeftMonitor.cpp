/*
 * Registers a named monitor through xrandr on construction and deletes it on destruction, but only
 * if registering succeeded.
 */
#include "support/TopLeftMonitor.h"

#include <QProcess>
#include <QStringList>

namespace {
const QString monitorName = QStringLiteral("vistrel-bench");
}

TopLeftMonitor::TopLeftMonitor(const QString& size) {
    const QStringList wh = size.split(u'x');
    if (wh.size() != 2)
        return;
    // "1920x1080" becomes 1920/300x1080/170+0+0: pixels over millimetres, then the offset.
    // execute() waits for xrandr and returns a negative number if it cannot start, so set_ stays
    // false.
    set_ = QProcess::execute(QStringLiteral("xrandr"),
                             {QStringLiteral("--setmonitor"), monitorName,
                              QStringLiteral("%1/300x%2/170+0+0").arg(wh[0], wh[1]),
                              QStringLiteral("none")}) == 0;
}

TopLeftMonitor::~TopLeftMonitor() {
    if (set_)
        QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), monitorName});
}
