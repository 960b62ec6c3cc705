// Opening a web or mail address, or a file, in the desktop's handler (xdg-open).
#pragma once

#include <QUrl>

#include <functional>

// Starts the handler and returns at once; `done` is told later whether it opened the address
// (false when the handler is missing or exits with an error, as it does with no browser set).
void openInBrowser(const QUrl& url, std::function<void(bool opened)> done);
