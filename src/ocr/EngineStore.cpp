#include "ocr/EngineStore.h"

#include "ocr/OCRError.h"

#include <algorithm>
#include <numeric>
#include <utility>

EngineStore::EngineStore(Factory factory, Costs megabytes, int budget)
    : factory_(std::move(factory))
    , megabytes_(megabytes)
    , budget_(budget) {}

EngineStore::~EngineStore() = default;

EngineStore::Lease::Lease(EngineStore* store, Model model, std::unique_ptr<OCREngine> engine)
    : store_(store)
    , model_(model)
    , engine_(std::move(engine)) {}

EngineStore::Lease::Lease(Lease&& other) noexcept
    : store_(other.store_)
    , model_(other.model_)
    , engine_(std::move(other.engine_)) {}

EngineStore::Lease::~Lease() {
    if (engine_)
        store_->giveBack(model_, std::move(engine_));
}

EngineStore::Want::Want(EngineStore* store, QList<Model> models)
    : store_(store)
    , models_(std::move(models)) {}

EngineStore::Want::Want(Want&& other) noexcept
    : store_(std::exchange(other.store_, nullptr))
    , models_(std::move(other.models_)) {}

EngineStore::Want::~Want() {
    if (!store_)
        return;
    {
        const std::lock_guard lock(store_->mutex_);
        for (const Model model : models_)
            --store_->wanted_[size_t(model)];
    }
    // Idle engines no longer wanted may now make room for a waiting borrower.
    store_->returned_.notify_all();
}

void EngineStore::Want::add(Model model) {
    const std::lock_guard lock(store_->mutex_);
    if (models_.contains(model))
        return;
    models_.append(model);
    ++store_->wanted_[size_t(model)];
}

EngineStore::Want EngineStore::want(const QList<Model>& models) {
    const std::lock_guard lock(mutex_);
    for (const Model model : models)
        ++wanted_[size_t(model)];
    return Want(this, models);
}

std::vector<EngineStore::Idle> EngineStore::makeRoomFor(Model model) {
    // A model with no engine at all would wait for ever: any idle engine makes room. A model
    // with engines waits for one of them instead, since loading takes seconds, unless it is
    // wanted and idle engines of models no recognition wants can make room: a Chinese page
    // then reads on as many engines as the budget holds, not on the one left beside the
    // English engines of the screen before.
    const bool absent = loaded_[size_t(model)] == 0;
    const auto givesWay = [&](const Idle& idle) {
        return absent || (wanted_[size_t(model)] > 0 && wanted_[size_t(idle.model)] == 0);
    };
    if (!absent) {
        int freeable = 0;
        for (const Idle& idle : idle_)
            freeable += givesWay(idle) ? cost(idle.model) : 0;
        if (heldMegabytes() - freeable + cost(model) > budget_)
            return {};
    }
    std::vector<Idle> unloaded;
    for (auto it = idle_.end(); it != idle_.begin() && heldMegabytes() + cost(model) > budget_;) {
        --it;
        if (!givesWay(*it))
            continue;
        --loaded_[size_t(it->model)];
        unloaded.push_back(std::move(*it));
        it = idle_.erase(it);
    }
    return unloaded;
}

EngineStore::Lease EngineStore::borrow(Model model) {
    std::unique_lock lock(mutex_);
    ++borrowings_;
    // Engines unloaded to make room; they are destroyed outside the lock.
    std::vector<Idle> unloaded;
    for (;;) {
        const auto idle = std::find_if(idle_.begin(), idle_.end(),
                                       [model](const Idle& each) { return each.model == model; });
        if (idle != idle_.end()) {
            std::unique_ptr<OCREngine> engine = std::move(idle->engine);
            idle_.erase(idle);
            ++borrowed_;
            return Lease(this, model, std::move(engine));
        }
        if (heldMegabytes() + cost(model) > budget_) {
            for (Idle& each : makeRoomFor(model))
                unloaded.push_back(std::move(each));
        }
        if (heldMegabytes() + cost(model) <= budget_ || heldMegabytes() == 0)
            break;
        returned_.wait(lock);
    }
    ++loaded_[size_t(model)];
    ++borrowed_;
    const Unloader unloader = unloader_;
    lock.unlock();
    if (!unloaded.empty())
        unloader([&unloaded] { unloaded.clear(); });

    QString failure;
    std::unique_ptr<OCREngine> engine = factory_(&failure, model);
    if (!engine) {
        lock.lock();
        --loaded_[size_t(model)];
        --borrowed_;
        lock.unlock();
        returned_.notify_all();
        throw OCRError(failure);
    }
    return Lease(this, model, std::move(engine));
}

void EngineStore::giveBack(Model model, std::unique_ptr<OCREngine> engine) {
    IdleHandler onIdle;
    std::uint64_t borrowings = 0;
    {
        const std::lock_guard lock(mutex_);
        idle_.push_back({model, std::move(engine)});
        if (--borrowed_ == 0)
            onIdle = onIdle_;
        borrowings = borrowings_;
    }
    returned_.notify_all();
    if (onIdle)
        onIdle(borrowings);
}

bool EngineStore::unloadIdle(std::uint64_t idleSince) {
    std::vector<Idle> unloaded;
    {
        const std::lock_guard lock(mutex_);
        if (borrowings_ != idleSince || borrowed_ > 0)
            return false;
        unloaded = std::move(idle_);
        idle_.clear();
        for (const Idle& each : unloaded)
            --loaded_[size_t(each.model)];
    }
    return !unloaded.empty();
}

std::uint64_t EngineStore::borrowings() const {
    const std::lock_guard lock(mutex_);
    return borrowings_;
}

int EngineStore::loadedCount() const {
    const std::lock_guard lock(mutex_);
    return std::accumulate(loaded_.begin(), loaded_.end(), 0);
}

int EngineStore::loadedMegabytes() const {
    const std::lock_guard lock(mutex_);
    return heldMegabytes();
}

int EngineStore::heldMegabytes() const {
    return std::inner_product(loaded_.begin(), loaded_.end(), megabytes_.begin(), 0);
}

void EngineStore::setUnloader(Unloader unloader) {
    const std::lock_guard lock(mutex_);
    unloader_ = std::move(unloader);
}

void EngineStore::setIdleHandler(IdleHandler handler) {
    const std::lock_guard lock(mutex_);
    onIdle_ = std::move(handler);
}
