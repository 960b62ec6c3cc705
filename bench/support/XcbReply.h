// An xcb reply owned until the end of its scope: xcb hands replies over as malloc'ed memory.
#pragma once

#include <cstdlib>
#include <memory>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeXcbReply>;
