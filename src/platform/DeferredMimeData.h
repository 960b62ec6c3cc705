// A clipboard item put on the clipboard before its data are made (a large image's PNG, encoded
// on a worker, then its file written), so the program owns the clipboard at once. Its formats()
// names from the start what it will hold; other programs asking for one of them before its data
// are in get their answer once they are, as ready() says. An item that turns out to hold less
// (its making failed) refuses what it lacks.
#pragma once

#include <QMimeData>
#include <QString>

class DeferredMimeData : public QMimeData {
    Q_OBJECT
public:
    // Whether a request for the format can be answered now: its data are in, or known to be
    // missing. Formats may become ready one after another.
    [[nodiscard]] virtual bool isReadyFor(const QString& format) const = 0;

Q_SIGNALS:
    // On the main thread, each time more of the item's formats become ready.
    void ready();
};
