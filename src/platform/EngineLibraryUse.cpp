#include "platform/EngineLibraryUse.h"

#include "platform/EnginesLog.h"
#include "platform/IdleCountdown.h"
#include "platform/LibraryPages.h"
#include "platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

std::atomic<std::chrono::milliseconds::rep> idleTimeMs{30'000};

} // namespace

// One engine library file: loaded while any use holds it or its engine worked recently.
struct EngineSlot {
    std::mutex mutex;
    std::string path;
    void* library = nullptr;
    void* entryPoint = nullptr;
    int uses = 0;
    Clock::time_point lastWork;
    // The libraries that loading this one brought in, the first time or later: they stay
    // when it is closed, without their unwritten pages.
    std::vector<std::string> broughtIn;
    std::unique_ptr<IdleCountdown> countdown;

    // With the mutex held.
    [[nodiscard]] bool idleLongEnough(Clock::time_point now) const {
        return uses == 0 && library && now - lastWork >= engineLibraryIdleTime();
    }

    void closeIfIdle() {
        std::vector<std::string> left;
        {
            const std::lock_guard lock(mutex);
            if (!idleLongEnough(Clock::now()))
                return;
            // Every object and thread of the engine is gone with its last use: its code runs
            // no more, and its static objects' destructors run now.
            ::dlclose(library);
            library = nullptr;
            entryPoint = nullptr;
            left = broughtIn;
        }
        const std::size_t dropped = dropUnwrittenLibraryPages(left);
        qCDebug(lcEngines) << "engine library closed:" << path.c_str()
                           << "; the unwritten pages of the" << left.size()
                           << "libraries it brought let go:" << dropped / 1024 << "KiB";
        releaseFreeMemoryLater();
    }

    // With the mutex held, after the last use went: closes once the idle time has passed
    // since the engine last worked.
    void closeWhenIdle() {
        if (!countdown)
            countdown =
                std::make_unique<IdleCountdown>(engineLibraryIdleTime(), [this] { expired(); });
        const auto idleFor =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastWork);
        countdown->restart(
            std::max(engineLibraryIdleTime() - idleFor, std::chrono::milliseconds(0)) +
            std::chrono::milliseconds(1));
    }

    void expired() {
        bool waitMore = false;
        {
            const std::lock_guard lock(mutex);
            waitMore = uses == 0 && library && !idleLongEnough(Clock::now());
            if (waitMore)
                closeWhenIdle();
        }
        if (!waitMore)
            closeIfIdle();
    }
};

namespace {

// Never destroyed: a countdown may fire while the process ends.
EngineSlot& slotFor(const std::string& path) {
    static std::mutex mutex;
    static auto* slots = new std::map<std::string, std::unique_ptr<EngineSlot>>;
    const std::lock_guard lock(mutex);
    std::unique_ptr<EngineSlot>& slot = (*slots)[path];
    if (!slot) {
        slot = std::make_unique<EngineSlot>();
        slot->path = path;
    }
    return *slot;
}

} // namespace

EngineLibraryUse& EngineLibraryUse::operator=(EngineLibraryUse&& other) noexcept {
    if (this != &other) {
        EngineLibraryUse released(std::move(*this));
        slot_ = std::exchange(other.slot_, nullptr);
    }
    return *this;
}

EngineLibraryUse::~EngineLibraryUse() {
    if (!slot_)
        return;
    bool closeNow = false;
    {
        const std::lock_guard lock(slot_->mutex);
        if (--slot_->uses > 0)
            return;
        // An engine kept idle by its subsystem for the idle time already goes at once.
        closeNow = slot_->idleLongEnough(Clock::now());
        if (!closeNow)
            slot_->closeWhenIdle();
    }
    if (closeNow)
        slot_->closeIfIdle();
}

void* EngineLibraryUse::entryPoint() const {
    return slot_ ? slot_->entryPoint : nullptr;
}

void EngineLibraryUse::touch() const {
    if (!slot_)
        return;
    const std::lock_guard lock(slot_->mutex);
    slot_->lastWork = Clock::now();
}

EngineLibraryUse useEngineLibrary(const EngineModule& module, QString* error) {
    const QString path = QDir(engineLibraryFolder()).filePath(QString::fromLatin1(module.fileName));
    EngineSlot& slot = slotFor(QFile::encodeName(path).toStdString());
    const std::lock_guard lock(slot.mutex);
    if (!slot.library) {
        const std::vector<std::string> before = loadedLibraryFiles();
        // Local, so its own symbols never stand in for those of the program or another
        // engine; every symbol bound now, so a missing one fails here and not in a job.
        void* library = ::dlopen(slot.path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* entryPoint = library ? ::dlsym(library, module.entryPoint) : nullptr;
        if (!entryPoint) {
            const QString problem =
                library ? path + QStringLiteral(": ") + QLatin1String(module.entryPoint)
                        : QString::fromLocal8Bit(::dlerror());
            if (library)
                ::dlclose(library);
            qCWarning(lcEngines) << "engine library not loaded:" << problem;
            if (error)
                *error = QCoreApplication::translate(module.messageContext, module.message)
                             .arg(QString::fromLatin1(module.packages), problem);
            return {};
        }
        slot.library = library;
        slot.entryPoint = entryPoint;
        for (const std::string& file : loadedLibraryFiles()) {
            if (file == slot.path || std::find(before.begin(), before.end(), file) != before.end())
                continue;
            // The libraries it brought stay loaded for good, as several do anyway (C++ ones
            // with unique symbols, libpulse): their constructors ran once and their threads
            // and caches (GLib's types, FFmpeg's tables) were never made to be unloaded; each
            // load would leak what they keep. Only the engine's own library is closed.
            if (void* kept = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                ::dlclose(kept);
            slot.broughtIn.push_back(file);
        }
    }
    ++slot.uses;
    slot.lastWork = Clock::now();
    return EngineLibraryUse(&slot);
}

void setEngineLibraryIdleTime(std::chrono::milliseconds idle) {
    idleTimeMs = idle.count();
}

std::chrono::milliseconds engineLibraryIdleTime() {
    return std::chrono::milliseconds(idleTimeMs.load());
}

QString ownedText(QString text) {
    // A literal's data are never the string's own: detaching copies them.
    text.detach();
    return text;
}
