// The yardstick for start-up and idle memory: a Qt Widgets program that connects to the session
// bus, as the real one does, and does nothing else. "--version" prints and leaves before the
// application object, as the real program does; "idle" shows a tray icon with a small menu and
// runs until it is ended, as a background program at rest; anything else makes the
// application and leaves.
#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("bare 1.0");
        return 0;
    }
    QApplication application(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected())
        return 1;
    if (argc > 1 && std::strcmp(argv[1], "idle") == 0) {
        QApplication::setQuitOnLastWindowClosed(false);
        QPixmap picture(22, 22);
        picture.fill(Qt::darkGray);
        QMenu menu;
        for (const char* item : {"Capture", "Settings", "Quit"})
            menu.addAction(QString::fromLatin1(item));
        QSystemTrayIcon tray{QIcon(picture)};
        tray.setContextMenu(&menu);
        tray.show();
        return QApplication::exec();
    }
    return 0;
}
