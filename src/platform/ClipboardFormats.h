// What other programs are offered for a clipboard item. Qt's X11 clipboard adds conversions of
// its own to an item's formats (a url list is offered as text/plain and text/x-moz-url too), so
// pasting a copied image into a text field would paste the path of its temporary file.
#pragma once

#include <functional>

class QMimeData;

// The item, once it is on the clipboard, is offered to other programs with exactly the formats
// it holds, plus the clipboard's own queries; any other conversion is refused. Only the item
// marked last is kept to its formats. A DeferredMimeData is answered once it is ready. Main
// thread; without effect where the clipboard adds no conversions of its own.
void offerOnlyOwnFormats(const QMimeData& item);

// Calls `then` on the main thread once this program is sending no clipboard data to another
// program: at once when it is not. For work that would hold up a paste under way, such as
// giving memory back (the main thread stops, and the pages come back one by one). Main thread.
void afterClipboardTransfers(std::function<void()> then);
