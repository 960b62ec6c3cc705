#include "app/AppInfo.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool hasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf(
            "%s %s\n", qPrintable(appDisplayName()),
            qPrintable(
                infoPlistString(QStringLiteral("CFBundleShortVersionString")).value_or(QString())));
        return EXIT_SUCCESS;
    }
    if (!hasDisplay()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("vistrel：找不到图形显示（DISPLAY 未设置），"
                                               "请在桌面会话中启动。")));
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(appDisplayName());
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}
