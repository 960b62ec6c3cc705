// Bounded reads of window properties. A property is what any client may have written, so
// every read asks for at most a fixed number of 32-bit units and checks type and format
// before the value is used.
#pragma once

#include "platform/x11/XcbHandles.h"

#include <QString>

#include <cstdint>
#include <vector>

// Upper limits, in 32-bit units, of what one read returns.
namespace PropertyLimits {
inline constexpr uint32_t single = 1;
inline constexpr uint32_t extents = 4;
inline constexpr uint32_t atomList = 64;
inline constexpr uint32_t windowList = 16384;
inline constexpr uint32_t text = 1024; // 4 KiB of title
inline constexpr uint32_t className = 256;
} // namespace PropertyLimits

[[nodiscard]] xcb_get_property_cookie_t requestProperty(xcb_connection_t* connection,
                                                        xcb_window_t window, xcb_atom_t property,
                                                        uint32_t maxUnits);

using PropertyReply = XcbPointer<xcb_get_property_reply_t>;

[[nodiscard]] PropertyReply takeProperty(xcb_connection_t* connection,
                                         xcb_get_property_cookie_t cookie);

// The 32-bit values of a property of the given type; empty when it is absent or of another
// type or format.
[[nodiscard]] std::vector<uint32_t> propertyValues(const xcb_get_property_reply_t* reply,
                                                   xcb_atom_t type);

// The text of an 8-bit property: UTF-8 for UTF8_STRING, Latin-1 for STRING; empty otherwise.
// Stops at the first NUL, which separates the parts of WM_CLASS.
[[nodiscard]] QString propertyText(const xcb_get_property_reply_t* reply, xcb_atom_t utf8String);

// WM_CLASS holds "instance\0Class\0"; the class names the application, the instance stands in
// when there is no class.
[[nodiscard]] QString applicationClass(const xcb_get_property_reply_t* reply);
