// Engine libraries that go again when their engine has been idle for a while: a job holds a
// use of its engine's library while it runs (and while any object the engine made lives), and
// once no use holds the library and none has worked with it for the idle time, the library is
// closed. The libraries it brought in stay loaded (many cannot be unloaded, and the others'
// caches and threads were not made for it) but keep none of their unwritten pages resident,
// and the heap the engine freed goes back to the system. The next job loads the engine's
// library again, which takes a few milliseconds.
//
// Nothing the engine made may outlive the last use of its library: its objects, and texts the
// engine returns that may point into its constant data (a QStringLiteral), are held or copied
// by the subsystem's side of the boundary (ownedText).
#pragma once

#include "platform/EngineLibrary.h"

#include <QString>

#include <chrono>
#include <memory>
#include <utility>

struct EngineSlot;

// One use of an engine library loaded by path; empty when it could not be loaded.
class EngineLibraryUse {
public:
    EngineLibraryUse() = default;
    EngineLibraryUse(EngineLibraryUse&& other) noexcept
        : slot_(std::exchange(other.slot_, nullptr)) {}
    EngineLibraryUse& operator=(EngineLibraryUse&& other) noexcept;
    EngineLibraryUse(const EngineLibraryUse&) = delete;
    EngineLibraryUse& operator=(const EngineLibraryUse&) = delete;
    ~EngineLibraryUse();

    [[nodiscard]] explicit operator bool() const { return slot_ != nullptr; }
    // The library's entry point.
    [[nodiscard]] void* entryPoint() const;
    // The engine worked just now: its idle time runs from here.
    void touch() const;

private:
    friend EngineLibraryUse useEngineLibrary(const EngineModule& module, QString* error);
    explicit EngineLibraryUse(EngineSlot* slot)
        : slot_(slot) {}

    EngineSlot* slot_ = nullptr;
};

// A use of the module's library, which is loaded unless it already is; empty, with the job's
// failure in the user's words naming the packages to install in `error`, when it cannot be.
// A failed load is tried again by the next call, so a package installed meanwhile is found.
// Safe from any thread.
[[nodiscard]] EngineLibraryUse useEngineLibrary(const EngineModule& module, QString* error);

// How long a library no use holds stays loaded after its engine last worked: 30 s, which tests
// shorten before any engine is used.
void setEngineLibraryIdleTime(std::chrono::milliseconds idle);
[[nodiscard]] std::chrono::milliseconds engineLibraryIdleTime();

// A copy of `text` in memory of its own, never in the constant data of the library that made
// it: what a text handed back by an engine must be before its library may go.
[[nodiscard]] QString ownedText(QString text);

// The engine's table of functions with a use of its library: the table stays valid while
// this lives.
template <typename Table> class EngineUse {
public:
    EngineUse() = default;
    EngineUse(const Table* table, EngineLibraryUse library)
        : table_(table)
        , library_(std::move(library)) {}

    [[nodiscard]] explicit operator bool() const { return table_ != nullptr; }
    [[nodiscard]] const Table* operator->() const { return table_; }
    [[nodiscard]] const Table& operator*() const { return *table_; }
    // The engine worked just now: its idle time runs from here.
    void touch() const { library_.touch(); }
    // What `work` returns from the engine's table; the engine's idle time runs from its end.
    // For a use held for one call only: nothing of the engine may outlive it in the result.
    template <typename Work> auto work(Work&& work) const {
        auto result = std::forward<Work>(work)(*table_);
        touch();
        return result;
    }

private:
    const Table* table_ = nullptr;
    EngineLibraryUse library_;
};

// The engine's table: from `linkedIn` when the engine code is part of this executable (then
// nothing is ever unloaded), else from its library, loaded unless it already is. Empty, with
// the failure in the user's words in `error`, when the library cannot be loaded.
template <typename Table>
[[nodiscard]] EngineUse<Table> useEngine(const EngineModule& module, const Table* (*linkedIn)(),
                                         QString* error) {
    if (linkedIn)
        return {linkedIn(), {}};
    EngineLibraryUse library = useEngineLibrary(module, error);
    if (!library)
        return {};
    using EntryPoint = const Table* (*)();
    const Table* table = reinterpret_cast<EntryPoint>(library.entryPoint())();
    return {table, std::move(library)};
}

// What `make` makes with the engine's table, wrapped by `InLibrary` (which holds the use of the
// library beside it and destroys the object first), so the library stays loaded while the
// object lives. Null when the library could not be used or `make` failed, with the failure in
// `error` copied out of the library's memory.
template <typename InLibrary, typename Table, typename Make>
[[nodiscard]] auto madeInLibrary(EngineUse<Table> library, QString* error, const Make& make) {
    using Made = decltype(make(*library));
    if (!library)
        return Made();
    Made made = make(*library);
    if (error)
        *error = ownedText(*error);
    if (!made)
        return Made();
    return Made(std::make_unique<InLibrary>(std::move(made), std::move(library)));
}
