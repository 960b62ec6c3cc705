/*
 * Turns commands and replies into compact JSON objects and back. Encoding ends in line() and
 * decoding begins in objectOf(); the enum names pass through toRaw() and fromRaw(), so a name that
 * is not in the tables makes the whole line none. A start request is read strictly: one number
 * missing or out of bounds refuses it, and the command with it. A reply is read leniently: once
 * its kind is known, missing fields become false, empty or none.
 */
#include "recording/RecorderProcessMessages.h"

#include "app/StoredEnum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace RecorderProcessMessages {
namespace {

// X11 screens and movies stay far below this many pixels a side.
constexpr double largestSide = 32768;
// The highest scale requestFrom() accepts; the lowest is 1.
constexpr double largestPixelsPerPoint = 16;

// Compact output has no line breaks of its own, and JSON escapes those inside strings, so a
// display name or failure text with a newline still fits on one line. The line's end is not added
// here.
QByteArray line(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// None both for text that does not parse and for valid JSON of another shape, such as an array.
std::optional<QJsonObject> objectOf(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// Both ends belong to the range. The callers read a missing number as NaN, so this one check
// refuses absent fields as well as those out of bounds.
bool within(double value, double lowest, double highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

QJsonArray toJson(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// toArray() gives an empty array for a missing key or another type, which the size check then
// refuses.
std::optional<QRectF> rectFrom(const QJsonValue& value) {
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4)
        return std::nullopt;
    const QRectF rect(numbers[0].toDouble(NAN), numbers[1].toDouble(NAN), numbers[2].toDouble(NAN),
                      numbers[3].toDouble(NAN));
    // The origin may be negative, as a display can lie left of or above another; the sides may not
    // be below 1. So [-1920, 0, 1920, 1080] passes and [0, 0, 0, 1080] does not.
    if (!within(rect.x(), -largestSide, largestSide) ||
        !within(rect.y(), -largestSide, largestSide) || !within(rect.width(), 1, largestSide) ||
        !within(rect.height(), 1, largestSide))
        return std::nullopt;
    return rect;
}

QJsonObject toJson(const ScreenRecorder::StartRequest& request) {
    const DisplayInfo& display = request.display;
    // A double holds every 32-bit id exactly, so the cast back in requestFrom() restores the same
    // number.
    QJsonObject object{{"displayId", double(display.id)},
                       {"displayName", display.name},
                       {"displayGeometry", toJson(QRectF(display.geometry))},
                       {"primary", display.primary},
                       {"pixelsPerPoint", request.pixelsPerPoint},
                       {"systemAudio", request.systemAudio},
                       {"microphone", request.microphone},
                       {"width", request.width},
                       {"height", request.height}};
    // No rectangle is told by leaving the key out, which requestFrom() relies on.
    if (request.sourceRect)
        object.insert("sourceRect", toJson(*request.sourceRect));
    return object;
}

std::optional<ScreenRecorder::StartRequest> requestFrom(const QJsonObject& object) {
    ScreenRecorder::StartRequest request;
    // 0 is an accepted id, so a missing one reads as -1 to fall outside the range. The range has
    // to be checked before the cast to quint32 below, which is undefined for a double that does
    // not fit.
    const double id = object.value("displayId").toDouble(-1);
    const auto geometry = rectFrom(object.value("displayGeometry"));
    if (!within(id, 0, 0xffffffffu) || !geometry)
        return std::nullopt;
    request.display = {quint32(id), object.value("displayName").toString(), geometry->toRect(),
                       object.value("primary").toBool()};
    // A rectangle that is there but malformed refuses the request; ignoring it would record
    // without the asked-for area.
    if (object.contains("sourceRect")) {
        request.sourceRect = rectFrom(object.value("sourceRect"));
        if (!request.sourceRect)
            return std::nullopt;
    }
    request.pixelsPerPoint = object.value("pixelsPerPoint").toDouble(NAN);
    request.systemAudio = object.value("systemAudio").toBool();
    request.microphone = object.value("microphone").toBool();
    request.width = object.value("width").toDouble(NAN);
    request.height = object.value("height").toDouble(NAN);
    if (!within(request.pixelsPerPoint, 1, largestPixelsPerPoint) ||
        !within(request.width, 1, largestSide) || !within(request.height, 1, largestSide))
        return std::nullopt;
    return request;
}

// An empty string counts as a text that is present; a missing key or another type gives none.
std::optional<QString> optionalText(const QJsonValue& value) {
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

QByteArray encodeCommand(Command command) {
    return line({{"command", toRaw(command)}});
}

QByteArray encodeStart(const std::optional<ScreenRecorder::StartRequest>& request) {
    QJsonObject object{{"command", toRaw(Command::start)}};
    if (request)
        object.insert("request", toJson(*request));
    return line(object);
}

std::optional<CommandLine> decodeCommand(const QByteArray& text) {
    const auto object = objectOf(text);
    if (!object)
        return std::nullopt;
    const auto command = fromRaw<Command>(object->value("command").toString());
    if (!command)
        return std::nullopt;
    CommandLine decoded{*command, std::nullopt};
    // A start without a request is passed on, since a sound's start carries none; when a screen is
    // to be recorded, Recording::start() answers it with a failure. A request that is not an
    // object is read as an empty one and fails on its missing id. With other commands the key is
    // ignored.
    if (*command == Command::start && object->contains("request")) {
        decoded.request = requestFrom(object->value("request").toObject());
        if (!decoded.request)
            return std::nullopt;
    }
    return decoded;
}

QByteArray encodeReply(const Reply& reply) {
    QJsonObject object{{"reply", toRaw(reply.kind)}};
    // Only the fields of the reply's own kind are written, and an absent failure or notice has no
    // key.
    switch (reply.kind) {
    case Reply::Kind::started:
        object.insert("recordsSound", reply.recordsSound);
        break;
    case Reply::Kind::startFailed:
    case Reply::Kind::brokeOff:
        object.insert("text", reply.text);
        break;
    case Reply::Kind::finished:
        object.insert("file", reply.end.file);
        if (reply.end.failure)
            object.insert("failure", *reply.end.failure);
        if (reply.end.notice)
            object.insert("notice", *reply.end.notice);
        break;
    }
    return line(object);
}

std::optional<Reply> decodeReply(const QByteArray& text) {
    const auto object = objectOf(text);
    if (!object)
        return std::nullopt;
    const auto kind = fromRaw<Reply::Kind>(object->value("reply").toString());
    if (!kind)
        return std::nullopt;
    Reply reply;
    reply.kind = *kind;
    reply.recordsSound = object->value("recordsSound").toBool();
    reply.text = object->value("text").toString();
    reply.end = {object->value("file").toString(), optionalText(object->value("failure")),
                 optionalText(object->value("notice"))};
    return reply;
}

} // namespace RecorderProcessMessages
