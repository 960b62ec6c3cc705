// Opening the image on the clipboard in the editor, as the menu's item and its hot key do.
#pragma once

class ClipboardEntries {
public:
    virtual ~ClipboardEntries() = default;

    // Without an image on the clipboard nothing opens; a short message says so.
    virtual void openClipboardImage() = 0;
};
