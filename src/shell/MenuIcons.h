// The tray menu's icons: the desktop's icon theme where it has the icon, else our own bundled
// drawing in the menu's text colour, so the menu looks the same on a bare window manager.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

enum class MenuSymbol {
    viewfinder,
    window,
    display,
    timer,
    clock,
    record,
    regionRecord,
    microphone,
    photo,
    clipboard,
    recent,
    pin,
    settings,
    about,
    sponsor,
    quit,
    copy,
    edit,
    trash,
    clearAll,
    // The settings window's pages that have no tray command of their own.
    toolbar,
    save,
    keyboard,
    translation,
};

// The freedesktop icon name looked up in the theme.
[[nodiscard]] QString themeIconName(MenuSymbol symbol);
// Our own drawing, in the given colour; null when the drawing is missing from the program.
[[nodiscard]] QIcon bundledMenuIcon(MenuSymbol symbol, const QColor& ink);
// The theme's icon, else the bundled one.
[[nodiscard]] QIcon menuIcon(MenuSymbol symbol, const QColor& ink);

// The program's own icon: the theme's "vistrel", else the viewfinder in a middle grey that
// reads on light and dark panels alike. The tray shows it, and every window and the About page
// once it is the application's icon (useProgramIcon).
[[nodiscard]] QIcon programIcon();
void useProgramIcon();
