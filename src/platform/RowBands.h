// Work over the rows of a screen-sized image split into bands that run on several cores at
// once.
#pragma once

#include <functional>

// Calls `visit(firstRow, rowCount)` for consecutive bands covering rows [0, rows), one band
// on the calling thread and the others on threads kept for this alone, and returns when all
// are done. `visit` must only touch its own band's rows. Areas under `minimumRowsPerBand`
// rows a band, and calls made from inside a band, run whole on the calling thread.
// A single thread copies or veils a 4K screen (33 MB read, 33 MB written) in 4-6 ms on these
// machines; the cores together reach the memory's bandwidth in a third of that.
void forEachRowBand(int rows, int minimumRowsPerBand, const std::function<void(int, int)>& visit);
