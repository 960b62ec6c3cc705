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

EngineStore::Wish::Wish(EngineStore* store, Counts counts)
    : store_(store)
    , counts_(counts) {
    store_->addWish(counts_, 1);
}

EngineStore::Wish::Wish(Wish&& other) noexcept
    : store_(std::exchange(other.store_, nullptr))
    , counts_(other.counts_) {}

EngineStore::Wish::~Wish() {
    if (store_)
        store_->addWish(counts_, -1);
}

EngineStore::Wish EngineStore::wish(Counts counts) {
    return Wish(this, counts);
}

void EngineStore::addWish(const Counts& counts, int sign) {
    const std::lock_guard lock(mutex_);
    for (size_t i = 0; i < counts.size(); ++i)
        wished_[i] += sign * counts[i];
}

void EngineStore::makeRoom(Model model, bool anyModel, std::vector<Idle>& unloaded) {
    // Chosen first and unloaded only when they make room: an engine unloaded while the model
    // still waits would have to be loaded again for nothing. A model without engines takes
    // what there is.
    std::array<int, TesseractEngine::kModelCount> loaded = loaded_;
    int held = heldMegabytes();
    std::vector<bool> chosen(idle_.size(), false);
    for (const bool anyOther : {false, anyModel}) {
        for (size_t i = 0; i < idle_.size() && held + cost(model) > budget_; ++i) {
            const auto other = size_t(idle_[i].model);
            if (chosen[i] || (!anyOther && loaded[other] <= wished_[other]))
                continue;
            chosen[i] = true;
            --loaded[other];
            held -= cost(idle_[i].model);
        }
    }
    if (held + cost(model) > budget_ && !anyModel)
        return;
    for (size_t i = idle_.size(); i-- > 0;) {
        if (!chosen[i])
            continue;
        --loaded_[size_t(idle_[i].model)];
        unloaded.push_back(std::move(idle_[i]));
        idle_.erase(idle_.begin() + std::ptrdiff_t(i));
    }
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
        // A model with no engine at all would wait for ever: idle engines of the others make
        // room. A model with engines waits for one of them, since loading takes a quarter of a
        // second, unless a running recognition could keep more of them busy: then idle
        // engines no recognition wishes for make room, the models of the screen before giving
        // way to those of this one.
        const auto index = size_t(model);
        const bool absent = loaded_[index] == 0;
        if (absent || loaded_[index] < wished_[index])
            makeRoom(model, absent, unloaded);
        if (heldMegabytes() + cost(model) <= budget_ || heldMegabytes() == 0)
            break;
        returned_.wait(lock);
    }
    ++loaded_[size_t(model)];
    ++borrowed_;
    lock.unlock();
    unloaded.clear();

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

bool EngineStore::unloadIdle(std::uint64_t idleSince, int keepEach) {
    std::vector<Idle> unloaded;
    {
        const std::lock_guard lock(mutex_);
        if (borrowings_ != idleSince || borrowed_ > 0)
            return false;
        // The engines given back last are at the end.
        Counts kept{};
        std::vector<Idle> staying;
        for (auto each = idle_.rbegin(); each != idle_.rend(); ++each) {
            int& count = kept[size_t(each->model)];
            if (count < keepEach) {
                ++count;
                staying.push_back(std::move(*each));
            } else {
                --loaded_[size_t(each->model)];
                unloaded.push_back(std::move(*each));
            }
        }
        std::reverse(staying.begin(), staying.end());
        idle_ = std::move(staying);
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

void EngineStore::setIdleHandler(IdleHandler handler) {
    const std::lock_guard lock(mutex_);
    onIdle_ = std::move(handler);
}
