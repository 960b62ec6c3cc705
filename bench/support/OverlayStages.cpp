/*
 * Records when each named stage of a round first happened, from two sides. An event filter on the
 * application marks Qt's show, expose and paint events, while a watcher thread with its own X
 * connection marks window events reported on the root window. Both go through mark, and one mutex
 * guards the round's start time and maps. The application object must exist before this one is
 * built and outlive it.
 */
#include "support/OverlayStages.h"

#include "capture/OverlayWindow.h"
#include "capture/SelectionView.h"
#include "support/ServerConnection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <poll.h>

OverlayStages::OverlayStages() {
    connection_ = connectToServer();
    // Without a connection neither the filter nor the thread is set up, so only direct calls to
    // mark record anything.
    if (!connection_)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // On the root window this mask reports creation, reparenting, mapping and configuration of its
    // direct children, whichever client owns them.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
    // xcb buffers requests and polling for events does not send them, so the mask has to be
    // flushed before the watcher starts.
    xcb_flush(connection_);
    watcher_ = std::thread([this] { watchServer(); });
    qApp->installEventFilter(this);
}

OverlayStages::~OverlayStages() {
    qApp->removeEventFilter(this);
    // The flag comes before the join, or the thread would never leave its loop; the disconnect
    // comes last because the thread uses the connection until then.
    stopping_ = true;
    if (watcher_.joinable())
        watcher_.join();
    if (connection_)
        xcb_disconnect(connection_);
}

void OverlayStages::startRound(Clock::time_point started) {
    const std::lock_guard lock(mutex_);
    started_ = started;
    stages_.clear();
    seen_.clear();
}

void OverlayStages::mark(const char* stage) {
    mark(stage, Clock::now());
}

void OverlayStages::mark(const char* stage, Clock::time_point at) {
    const std::lock_guard lock(mutex_);
    const QString name = QString::fromLatin1(stage);
    if (seen_.count(name))
        return;
    const double ms = std::chrono::duration<double, std::milli>(at - started_).count();
    // seen_ is keyed by name to refuse repeats, stages_ by time so that summary reads the stages
    // in time order.
    seen_[name] = ms;
    stages_[ms] = name;
}

QString OverlayStages::summary() const {
    const std::lock_guard lock(mutex_);
    QString line;
    for (const auto& [ms, name] : stages_)
        line += QStringLiteral(" %1=%2").arg(name).arg(ms, 0, 'f', 1);
    return line.trimmed();
}

bool OverlayStages::eventFilter(QObject* watched, QEvent* event) {
    const bool overlay = qobject_cast<OverlayWindow*>(watched) != nullptr;
    const auto* window = qobject_cast<QWindow*>(watched);
    const bool overlayWindow =
        window && window->objectName().isEmpty() && window->title() == QStringLiteral("Vistrel");
    switch (event->type()) {
    case QEvent::Show:
        if (overlay)
            mark("shown");
        break;
    case QEvent::Expose:
        // Qt sends Expose also when a window stops being visible, so isExposed tells the two cases
        // apart.
        if (overlayWindow)
            mark(window->isExposed() ? "exposed" : "unexposed");
        break;
    case QEvent::Paint:
        if (qobject_cast<SelectionView*>(watched)) {
            mark("paint");
            // Runs once the paint and its flush to the server have returned.
            QTimer::singleShot(0, this, [this] { mark("flushed"); });
        }
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

void OverlayStages::watchServer() {
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!stopping_) {
        // The queue is drained before sleeping, since events xcb has already read no longer make
        // the socket readable. The 5 ms poll bounds how long a stop request goes unnoticed.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit marks an event sent by another client with SendEvent; masking it off
            // leaves the event type.
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY:
                mark("x-created");
                break;
            case XCB_REPARENT_NOTIFY:
                mark("x-reparented");
                break;
            case XCB_MAP_NOTIFY:
                mark("x-mapped");
                break;
            case XCB_CONFIGURE_NOTIFY:
                mark("x-configured");
                break;
            default:
                break;
            }
            // xcb hands over each event in malloc'd memory that the caller must free.
            std::free(event);
        }
        ::poll(&descriptor, 1, 5);
    }
}
