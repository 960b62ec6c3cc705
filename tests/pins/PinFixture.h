// A private library, preferences and recording fakes in place of the dialogs, the clipboard and
// the editor window, installed as the pins' services for one test function.
#pragma once

#include "app/AppSettings.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "pins/PinLibraryStore.h"
#include "pins/PinWindowController.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

// Members are built in the order declared, and the later ones need the earlier: the settings file
// and the library both lie under home, and settings reads from defaults. Moving home below them
// would hand them a path from an object that does not exist yet.
struct PinFixture {
    QTemporaryDir home;
    UserDefaults defaults{home.path() + QStringLiteral("/settings.json")};
    AppSettings settings{defaults};
    PinLibraryStore store{home.path() + QStringLiteral("/PinLibrary")};

    QList<QPair<QUuid, QImage>> editorOpened;
    QList<PinStoreError> alerts;
    QList<QString> saveFailures;
    QList<QImage> copied;
    QList<QString> toasts;
    int libraryOpened = 0;
    int sounds = 0;
    bool copySucceeds = true;
    // What askSavePath answers. A test sets it before the save it drives; left alone, the answer
    // is an empty optional.
    std::optional<QString> savePath;
    std::optional<SaveFormat> askedFormat;
    QString proposedPath;

    // services() hands out one shared object by reference, so these assignments reach the pin
    // windows at once. Each lambda that records something holds this, which ties the installed
    // services to the fixture's lifetime.
    PinFixture() {
        PinServices& services = PinWindowController::services();
        services.store = [this]() -> PinLibraryStore& { return store; };
        services.settings = [this]() -> AppSettings& { return settings; };
        services.openInEditor = [this](const QUuid& id, const QImage& image) {
            editorOpened.append({id, image});
        };
        services.openLibrary = [this] { ++libraryOpened; };
        services.showErrorAlert = [this](const PinStoreError& error) { alerts.append(error); };
        services.askSavePath = [this](SaveFormat format, const QString& proposed) {
            askedFormat = format;
            proposedPath = proposed;
            return savePath;
        };
        services.showSaveFailure = [this](const QString& reason) { saveFailures.append(reason); };
        services.copyImage = [this](const QImage& image) {
            copied.append(image);
            return copySucceeds;
        };
        services.showToast = [this](const QString& message, const QRect&) {
            toasts.append(message);
        };
        services.playSaveSound = [this] { ++sounds; };
        services.doubleClickInterval = [] { return 40; };
    }

    // The order matters. Pins close while the services still lead to this fixture, the deletions
    // they posted run next, and only then do the default services return, so no lambda is left
    // holding a destroyed fixture.
    ~PinFixture() {
        PinWindowController::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PinWindowController::services() = PinServices::defaults();
    }

    PinFixture(const PinFixture&) = delete;
    PinFixture& operator=(const PinFixture&) = delete;

    [[nodiscard]] QString imagesDir() const { return store.imagesDirectory(); }

    // Every manifest write fails from now on, as on a full disk, whoever runs the tests.
    void breakManifestWrites() const {
        // The file has to go first: mkpath cannot make a folder where a file of that name stands.
        QFile::remove(store.manifestPath());
        QDir().mkpath(store.manifestPath());
    }

    [[nodiscard]] static QImage image(int width, int height, QColor colour = Qt::darkCyan) {
        // QImage leaves the pixels of a new image uninitialised, hence the fill.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Pins and opens an image; nullptr when that failed.
    PinWindowController* pin(const QImage& picture, double scale = 1.0) {
        // pinImage reports only failure, not the new window, so the window is found as the one
        // whose id was not open before.
        const QSet<QUuid> before = PinWindowController::openIds();
        if (PinWindowController::pinImage(picture, scale))
            return nullptr;
        for (auto* controller : PinWindowController::openControllers()) {
            if (!before.contains(controller->id()))
                return controller;
        }
        return nullptr;
    }
};

// How many times the pin list changed while `action` ran.
inline int notificationsDuring(const std::function<void()>& action) {
    int posts = 0;
    // Declared after posts and so destroyed before it: the observer bound to context does not
    // outlive the counter it refers to. Notices that arrive once action has returned are not
    // counted.
    QObject context;
    NotificationCenter::shared().observe(
        QString::fromLatin1(Notifications::pinLibraryListDidChange), &context,
        [&posts](const QVariant&) { ++posts; });
    action();
    return posts;
}

// Windows closed with deleteLater are gone after this.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
