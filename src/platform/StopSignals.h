// The requests to stop that a terminal or the session sends (SIGTERM, SIGINT, SIGHUP), turned
// into bytes on a socket that a wait can watch beside its own, with no event loop and nothing
// of Qt: what the `vistrel` command needs while it waits for the running program's answer.
#pragma once

class StopSignals {
public:
    // Installs the handlers; only one instance may exist at a time. The previous handlers come
    // back when it goes.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Readable once a signal came: each byte is one signal's number. Non-blocking; -1 when no
    // socket could be made (the signals then keep their previous handling).
    [[nodiscard]] int descriptor() const { return readSocket_; }

private:
    // A connected pair: the handler writes into the first, the waiting code reads the second.
    int writeSocket_ = -1;
    int readSocket_ = -1;
};
