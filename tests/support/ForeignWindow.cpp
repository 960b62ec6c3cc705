/*
 * Starts the helper executable with the title, geometry and optional style as arguments, then
 * blocks until it prints a line with its window id, for at most ten seconds.
 */
#include "support/ForeignWindow.h"

#include <QDeadlineTimer>

#ifndef VISTREL_QUADRANT_WINDOW
#error "VISTREL_QUADRANT_WINDOW must name the helper executable"
#endif

ForeignWindow::ForeignWindow(const QString& title, const QRect& geometry, const QString& style) {
    QStringList arguments{title, QString::number(geometry.x()), QString::number(geometry.y()),
                          QString::number(geometry.width()), QString::number(geometry.height())};
    if (!style.isEmpty())
        arguments << style;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(VISTREL_QUADRANT_WINDOW), arguments);
    const QDeadlineTimer deadline(10000);
    QByteArray output;
    // The line may arrive in pieces, so output is gathered until a newline; the wait also ends
    // early if the helper exits.
    while (!deadline.hasExpired() && !output.contains('\n')) {
        if (!process_.waitForReadyRead(int(deadline.remainingTime())))
            break;
        output += process_.readAllStandardOutput();
    }
    // "ready 4194307" sets the id to 4194307; any other output leaves it 0.
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() == 2 && words[0] == "ready")
        id_ = words[1].toUInt();
}

ForeignWindow::~ForeignWindow() {
    process_.kill();
    process_.waitForFinished(5000);
}
