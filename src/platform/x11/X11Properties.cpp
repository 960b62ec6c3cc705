/*
 * Splits a property read into sending the request and taking its reply, so a caller can send
 * several requests before waiting for the first. The decoders accept a null reply, which stands
 * for a failed request, and return an empty result for it as for a wrong format or type.
 */
#include "platform/x11/X11Properties.h"

#include <algorithm>
#include <cstring>

xcb_get_property_cookie_t requestProperty(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, uint32_t maxUnits) {
    // The first 0 keeps the property on the window, the later one starts at its beginning. Any
    // type is accepted here, so the decoders must check it.
    return xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                            maxUnits);
}

PropertyReply takeProperty(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    return xcbReply(xcb_get_property_reply, connection, cookie);
}

std::vector<uint32_t> propertyValues(const xcb_get_property_reply_t* reply, xcb_atom_t type) {
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const int bytes = xcb_get_property_value_length(reply);
    // The length is in bytes: 12 bytes give 3 values.
    const auto count = static_cast<std::size_t>(std::max(0, bytes) / 4);
    std::vector<uint32_t> values(count);
    if (count > 0)
        std::memcpy(values.data(), xcb_get_property_value(reply), count * 4);
    return values;
}

namespace {

QByteArray firstPart(const char* data, int length) {
    // Property data need not end in a NUL, so the search is bounded by the length; without one the
    // whole range is the part.
    const auto* end = static_cast<const char*>(std::memchr(data, '\0', std::size_t(length)));
    return QByteArray(data, end ? int(end - data) : length);
}

} // namespace

QString propertyText(const xcb_get_property_reply_t* reply, xcb_atom_t utf8String) {
    if (!reply || reply->format != 8)
        return {};
    const int length = std::max(0, xcb_get_property_value_length(reply));
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
    const QByteArray bytes = firstPart(data, length);
    if (reply->type == utf8String)
        return QString::fromUtf8(bytes);
    if (reply->type == XCB_ATOM_STRING)
        return QString::fromLatin1(bytes);
    return {};
}

QString applicationClass(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 8 || reply->type != XCB_ATOM_STRING)
        return {};
    const int length = std::max(0, xcb_get_property_value_length(reply));
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
    const QByteArray instance = firstPart(data, length);
    // With "ab\0Cd\0" the length is 6 and the class starts at 3, giving "Cd". With plain "ab" the
    // start would be 3, past the length of 2, and the instance is returned.
    const int classStart = instance.size() + 1;
    if (classStart < length) {
        const QByteArray className = firstPart(data + classStart, length - classStart);
        if (!className.isEmpty())
            return QString::fromLatin1(className);
    }
    return QString::fromLatin1(instance);
}
