// The pin library as a whole, in a folder of its own: a fuzzed manifest with the images it
// names (or not) and stray images of ours beside it, then a fuzzed run of loads, adds,
// replaces, removes, prunes with some pins open, reads and the passing of time. After every
// step no listed image is gone and no image of ours is left that nothing lists, but for fresh
// ones another instance may still be writing.
#include "StoreFolderCheck.h"
#include "StoreFuzzInput.h"
#include "app/NotificationCenter.h"
#include "pins/PinImageFiles.h"
#include "pins/PinLibraryStore.h"

#include <QTemporaryDir>

#include <memory>

namespace {

class PinRun {
public:
    PinRun()
        : images_(root_.filePath(QStringLiteral("Images")))
        , check_(StoreFolderLayout{
              .folder = images_,
              .manifestPath = root_.filePath(QStringLiteral("manifest.json")),
              .setAsidePath = root_.filePath(QString::fromLatin1(setAsideRecordsName)),
              .isOurs = [](const QString& name) { return pinIdOfFileName(name).has_value(); },
              .idOf = &pinIdOfFileName,
              .relistsWithoutManifest = true}) {
        for (const QString& folder : {root_.path(), images_}) {
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    void plant(StoreFuzzInput& input) {
        // An empty manifest stands for none at all.
        if (!input.manifest().isEmpty()) {
            QFile manifest(root_.filePath(QStringLiteral("manifest.json")));
            if (manifest.open(QIODevice::WriteOnly))
                manifest.write(input.manifest());
        }
        QStringList names;
        for (const QJsonValue& record : QJsonDocument::fromJson(input.manifest()).array())
            names.append(record.toObject().value(QLatin1String("fileName")).toString());
        for (int stray = input.next() % 4; stray > 0; --stray) {
            const QUuid id = input.nextId();
            names.append((input.next() & 1) != 0 ? replacedPinFileName(id, input.nextId())
                                                 : pinFileName(id));
        }
        for (const QString& name : std::as_const(names)) {
            const std::uint8_t how = input.next();
            if (!isPlainFileName(name) || (how & 1) != 0)
                continue;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            plantStoreFile(images_ + u'/' + name, (how & 8) == 0,
                           (how & 4) != 0 ? now.addSecs(-3600 - how) : now);
        }
    }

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
        const QList<PinLibraryEntry> entries = store_->entries();
        const QUuid chosen =
            entries.isEmpty() ? QUuid::createUuid() : entries[detail % entries.size()].id;
        switch (what % 8) {
        case 0:
            load();
            check_.afterLoad(started);
            return;
        case 1:
            (void)store_->add(stepImage(detail), 1.0 + detail / 100.0);
            break;
        case 2:
            (void)store_->replace(chosen, stepImage(detail));
            break;
        case 3:
            (void)store_->remove(chosen);
            break;
        case 4: {
            // The pins the bits of the next byte pick stay open.
            QSet<QUuid> open;
            const std::uint8_t which = input.next();
            for (qsizetype i = 0; i < entries.size() && i < 8; ++i) {
                if ((which >> i & 1) != 0)
                    open.insert(entries[i].id);
            }
            (void)store_->prune(int(detail % 8) - 1, open);
            break;
        }
        case 5:
            (void)store_->image(chosen);
            break;
        case 6:
            (void)store_->thumbnail(chosen);
            break;
        default:
            ageStoreFiles(images_, qint64(detail) * 5);
            break;
        }
        check_.afterChange(started);
    }

private:
    void load() {
        store_.reset();
        store_ = std::make_unique<PinLibraryStore>(root_.path(), &QDateTime::currentDateTimeUtc,
                                                   &notifications_);
    }

    QTemporaryDir root_;
    QString images_;
    NotificationCenter notifications_;
    StoreFolderCheck check_;
    std::unique_ptr<PinLibraryStore> store_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startStoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runStore<PinRun>(data, size);
    return 0;
}
