// A clipboard item put on the clipboard before its data are made (a large image's PNG, encoded
// on a worker), so the program owns the clipboard at once. Its formats() names from the start
// what it will hold; other programs asking for one of them before it is ready get their answer
// once it is, as ready() says. An item that turns out to hold less (its making failed) refuses
// what it lacks.
#pragma once

#include <QMimeData>

class DeferredMimeData : public QMimeData {
    Q_OBJECT
public:
    [[nodiscard]] virtual bool isReady() const = 0;

Q_SIGNALS:
    // Once, on the main thread, when the data are in (or are known to be missing).
    void ready();
};
