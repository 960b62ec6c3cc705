// The loaded recognition engines of the process, shared by the threads that read blocks. Each
// engine holds tens of megabytes, so how many are loaded is bounded by a memory budget rather
// than by the number of threads: a thread borrows an engine of the model its block needs, and
// waits for one when the budget is spent.
#pragma once

#include "ocr/OCREngine.h"
#include "ocr/TesseractEngine.h"

#include <QString>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class EngineStore {
public:
    using Model = TesseractEngine::Models;
    // A figure for each model, indexed by the model.
    using Costs = std::array<int, TesseractEngine::kModelCount>;
    // A count for each model, indexed by the model.
    using Counts = std::array<int, TesseractEngine::kModelCount>;
    // A new engine of a model, or null with the reason in `error`.
    using Factory = std::function<std::unique_ptr<OCREngine>(QString* error, Model model)>;
    // Called with the store's lock released when the last borrowed engine comes back, with
    // the count of borrowings then, for unloadIdle.
    using IdleHandler = std::function<void(std::uint64_t borrowings)>;

    // `megabytes` is what one engine of each model holds, indexed by the model; `budget` bounds
    // their sum. An engine of any one model is always allowed, however small the budget.
    EngineStore(Factory factory, Costs megabytes, int budget);
    ~EngineStore();
    EngineStore(const EngineStore&) = delete;
    EngineStore& operator=(const EngineStore&) = delete;

    // A borrowed engine, given back when the lease ends. Use from one thread at a time.
    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        [[nodiscard]] OCREngine& engine() const { return *engine_; }

    private:
        friend class EngineStore;
        Lease(EngineStore* store, Model model, std::unique_ptr<OCREngine> engine);
        EngineStore* store_;
        Model model_;
        std::unique_ptr<OCREngine> engine_;
    };

    // How many engines of each model a recognition could keep busy at once, while it runs.
    // Engines of a model wished for beyond those loaded may take the room of idle engines no
    // running recognition wishes for; without a wish, a model's engines wait for each other.
    class Wish {
    public:
        Wish(Wish&& other) noexcept;
        Wish& operator=(Wish&&) = delete;
        Wish(const Wish&) = delete;
        Wish& operator=(const Wish&) = delete;
        ~Wish();

    private:
        friend class EngineStore;
        Wish(EngineStore* store, Counts counts);
        EngineStore* store_;
        Counts counts_;
    };
    [[nodiscard]] Wish wish(Counts counts);

    // An engine of `model`: an idle one, else a new one while the budget allows, else a new one
    // in place of idle engines of models wished for less than they are loaded when `model` is
    // wished for more, or in place of any idle engines when none of `model` is loaded, else the
    // next of `model` given back. Blocks until then. Throws OCRError when the engine cannot
    // start. A thread holds one lease at a time: a second could wait for the first forever.
    [[nodiscard]] Lease borrow(Model model);

    // Unloads the idle engines when none was borrowed since `idleSince`, but for the `keepEach`
    // of each model given back last; true when any went.
    bool unloadIdle(std::uint64_t idleSince, int keepEach = 0);
    // Counts the borrowings so far: unloadIdle's mark.
    [[nodiscard]] std::uint64_t borrowings() const;
    // Engines loaded now, idle or borrowed.
    [[nodiscard]] int loadedCount() const;
    // Megabytes the loaded engines hold by the estimate given.
    [[nodiscard]] int loadedMegabytes() const;

    void setIdleHandler(IdleHandler handler);

private:
    struct Idle {
        Model model;
        std::unique_ptr<OCREngine> engine;
    };

    void giveBack(Model model, std::unique_ptr<OCREngine> engine);
    void addWish(const Counts& counts, int sign);
    // With the lock held: idle engines unloaded into `unloaded` until `model` has room, those
    // whose model is loaded beyond its wish first (the longest idle first), then, when
    // `anyModel`, any; none when that leaves no room and not `anyModel`.
    void makeRoom(Model model, bool anyModel, std::vector<Idle>& unloaded);
    [[nodiscard]] int cost(Model model) const { return megabytes_[size_t(model)]; }
    [[nodiscard]] int heldMegabytes() const; // with the lock held

    Factory factory_;
    Costs megabytes_;
    int budget_;
    IdleHandler onIdle_;

    mutable std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<Idle> idle_;                                 // the longest idle first
    std::array<int, TesseractEngine::kModelCount> loaded_{}; // by model, idle or borrowed
    Counts wished_{};                                        // by model, of running recognitions
    int borrowed_ = 0;
    std::uint64_t borrowings_ = 0;
};
