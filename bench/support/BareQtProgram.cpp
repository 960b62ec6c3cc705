// The yardstick for start-up: a Qt Widgets program that connects to the session bus, as the
// real one does, and does nothing else. "--version" prints and leaves before the application
// object, as the real program does; anything else makes the application and leaves.
#include <QApplication>
#include <QDBusConnection>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("bare 1.0");
        return 0;
    }
    QApplication application(argc, argv);
    return QDBusConnection::sessionBus().isConnected() ? 0 : 1;
}
