// A program that writes to one of the stores in a loop until it is killed, for the kill -9
// tests: after each completed write it prints the number of writes done so far.
//   test_store_writer settings|history|pins|save FOLDER
#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryStore.h"
#include "editor/ImageEncoding.h"
#include "pins/PinLibraryStore.h"
#include "support/NoiseImage.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

// Large enough that a write takes a while, so kills land inside writes as often as between.
QImage imageNumber(int n) {
    return noiseImage(320, 200, quint32(n));
}

int writeForever(const std::function<bool(int)>& write) {
    for (int n = 1;; ++n) {
        if (!write(n))
            return 1;
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray kind = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    UserDefaults defaults(QDir(folder).filePath(QStringLiteral("settings.json")));
    const AppSettings settings(defaults);
    if (kind == "settings") {
        return writeForever([&](int n) {
            defaults.setValue(QStringLiteral("key%1").arg(n % 50), n);
            return defaults.lastError().isEmpty();
        });
    }
    if (kind == "history") {
        CaptureHistoryStore history(QDir(folder).filePath(QStringLiteral("history")), settings);
        return writeForever([&](int n) {
            const qsizetype before = history.items().size();
            history.add(imageNumber(n));
            return !history.lastError() && history.items().size() >= before;
        });
    }
    if (kind == "pins") {
        PinLibraryStore pins(QDir(folder).filePath(QStringLiteral("pins")));
        return writeForever([&](int n) { return pins.add(imageNumber(n), 1.0).hasValue(); });
    }
    if (kind == "save") {
        const QString path = QDir(folder).filePath(QStringLiteral("saved.png"));
        return writeForever([&](int n) {
            return !writeEncodedImage(imageNumber(n % 2), SaveFormat::png, 1.0, path);
        });
    }
    return 2;
}
