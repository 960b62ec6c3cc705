// A shared library for the tests of its pages' release: a megabyte of constant data, whose pages
// a test makes resident one by one, and a stretch of data it writes.
#include <array>
#include <cstddef>

namespace {

constexpr std::size_t page = 4096;
constexpr std::size_t pages = 256;

// Each page starts with its number, so the data are the library's own and not all zero.
constexpr auto constants = [] {
    std::array<unsigned char, page * pages> bytes{};
    for (std::size_t i = 0; i < pages; ++i)
        bytes[i * page] = static_cast<unsigned char>(i + 1);
    return bytes;
}();

std::array<int, page * 16 / sizeof(int)> counters{1};

} // namespace

extern "C" {

__attribute__((visibility("default"))) const unsigned char* pagedConstants() {
    return constants.data();
}

__attribute__((visibility("default"))) std::size_t pagedConstantsSize() {
    return constants.size();
}

__attribute__((visibility("default"))) int* pagedCounters() {
    return counters.data();
}

__attribute__((visibility("default"))) std::size_t pagedCounterCount() {
    return counters.size();
}
}
