// Opening the image on the clipboard in the editor, as the menu's item and its hot key do.
#pragma once

class ClipboardEntries {
public:
    virtual ~ClipboardEntries() = default;

    // Does nothing when the clipboard holds no image.
    virtual void openClipboardImage() = 0;
};
