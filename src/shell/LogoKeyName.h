// One name for the logo key: Qt draws it as "Meta" in the shortcuts it shows (the tray menu's),
// while the settings and the desktops of this program's users call it "Super".
#pragma once

// Makes Qt's shortcut texts say "Super"; call once the other translations are installed, so
// this one is asked first.
void nameLogoKeySuper();
