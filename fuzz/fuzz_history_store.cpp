// The capture history as a whole, in a folder of its own: a fuzzed manifest with the files it
// names (or not) and stray files of ours beside it, then a fuzzed run of loads, adds (some
// finished on a worker thread, some whose store closes while they are written), trims, removes,
// clears and the passing of time. After every step no listed capture is gone and no file of
// ours is left that nothing lists, but for fresh ones another instance may still be writing.
#include "StoreFolderCheck.h"
#include "StoreFuzzInput.h"
#include "app/AppSettings.h"
#include "app/UserDefaults.h"
#include "capture/CaptureHistoryFiles.h"
#include "capture/CaptureHistoryStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

namespace {

// The id of a capture's own file (not of its thumbnail): the item it stands for.
std::optional<QUuid> captureIdOf(const QString& name) {
    if (!isHistoryFileName(name) || !name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return std::nullopt;
    return QUuid::fromString(QStringView(name).left(36));
}

class HistoryRun {
public:
    HistoryRun()
        : folder_(root_.filePath(QStringLiteral("history")))
        , defaults_(root_.filePath(QStringLiteral("settings.json")))
        , settings_(defaults_)
        , check_(StoreFolderLayout{.folder = folder_,
                                   .manifestPath = folder_ + QStringLiteral("/manifest.json"),
                                   .setAsidePath =
                                       folder_ + u'/' + QString::fromLatin1(setAsideRecordsName),
                                   .isOurs = &isHistoryFileName,
                                   .idOf = &captureIdOf,
                                   .companions = [](const QString& name) {
                                       return QStringList{historyThumbnailFileName(name)};
                                   }}) {
        QDir().mkpath(folder_);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ~HistoryRun() {
        store_.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    void plant(StoreFuzzInput& input) {
        QFile manifest(folder_ + QStringLiteral("/manifest.json"));
        if (manifest.open(QIODevice::WriteOnly))
            manifest.write(input.manifest());
        manifest.close();
        // The files the records name, and stray ones of ours, each at an age of its own.
        QStringList names;
        for (const QJsonValue& record : QJsonDocument::fromJson(input.manifest()).array())
            names.append(record.toObject().value(QLatin1String("fileName")).toString());
        for (int stray = input.next() % 4; stray > 0; --stray)
            names.append(historyFileName(input.nextId()));
        for (const QString& name : std::as_const(names)) {
            const std::uint8_t how = input.next();
            if (!isPlainFileName(name) || (how & 1) != 0)
                continue;
            const QString path = folder_ + u'/' + ((how & 2) != 0 ? name.toLower() : name);
            const QDateTime now = QDateTime::currentDateTimeUtc();
            const QDateTime modified = (how & 4) != 0 ? now.addSecs(-3600) : now;
            plantStoreFile(path, (how & 8) == 0, modified);
            if ((how & 16) != 0)
                plantStoreFile(folder_ + u'/' + historyThumbnailFileName(name), true, modified);
        }
        plantStoreFile(folder_ + QStringLiteral("/notes.txt"), false,
                       QDateTime::currentDateTimeUtc().addSecs(-3600));
    }

    // The store's first load, of what was planted.
    void open() {
        check_.before();
        const QDateTime started = QDateTime::currentDateTimeUtc();
        load();
        check_.afterLoad(started);
    }

    void step(StoreFuzzInput& input) {
        const std::uint8_t what = input.next();
        const std::uint8_t detail = input.next();
        check_.before();
        // Taken before the step, so a file the step leaves is never older here than the store
        // found it.
        const QDateTime started = QDateTime::currentDateTimeUtc();
        switch (what % 8) {
        case 0:
            load();
            check_.afterLoad(started);
            return;
        case 1:
            store().add(stepImage(detail));
            break;
        case 2:
            addOnWorker(detail, false);
            break;
        case 3:
            // Closed while its capture is written: the file is left for a later sweep.
            addOnWorker(detail, true);
            break;
        case 4:
            defaults_.setValue(QStringLiteral("captureHistoryLimit"), int(detail % 12) - 1);
            store().trimToLimit();
            break;
        case 5:
            if (!store().items().isEmpty())
                store().remove(store().items()[detail % store().items().size()].id);
            else
                store().remove(QUuid::createUuid());
            break;
        case 6:
            store().clear();
            break;
        default:
            ageStoreFiles(folder_, qint64(detail) * 5);
            break;
        }
        check_.afterChange(started);
        // Not a name of ours: no step of the store may take it.
        if (!QFile::exists(folder_ + QStringLiteral("/notes.txt")))
            std::abort();
    }

private:
    CaptureHistoryStore& store() {
        if (!store_)
            load();
        return *store_;
    }

    void load() {
        store_.reset();
        store_ = std::make_unique<CaptureHistoryStore>(folder_, settings_);
    }

    void addOnWorker(std::uint8_t detail, bool closeMeanwhile) {
        const QImage made = stepImage(detail);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        made.save(&buffer, "PNG");
        bool finished = false;
        store().add(png, made, [&finished](bool) { finished = true; });
        if (closeMeanwhile) {
            store_.reset();
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            return;
        }
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    QTemporaryDir root_;
    QString folder_;
    UserDefaults defaults_;
    AppSettings settings_;
    StoreFolderCheck check_;
    std::unique_ptr<CaptureHistoryStore> store_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startStoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runStore<HistoryRun>(data, size);
    return 0;
}
