/*
 * Turns method calls into the bus's binary messages and received bytes back into structs, working
 * on byte strings alone. Encoding writes the body first, because the header in front of it states
 * the body's length and signature. In the other direction messageLength measures the message at
 * the front of the bytes, and decode takes exactly that many, checks the length again, then walks
 * the header fields and the body's leading strings. Writer and Reader count alignment from the
 * start of their own buffer, so that start has to fall on an 8-byte boundary of the message.
 */
#include "platform/SessionBusWire.h"

namespace session_bus {

namespace {

constexpr std::uint8_t protocolVersion = 1;
// Four single bytes (byte order, type, flags, version), then the body length, serial and fields
// length at 4 bytes each: 4 + 3 * 4 = 16.
constexpr std::size_t fixedHeaderBytes = 16;
// The largest message the bus passes on.
constexpr std::size_t maximumMessageBytes = 128U * 1024U * 1024U;

// These numbers go onto the wire as they are. A code not listed here, such as 7, is still read
// past by readField.
enum HeaderField : std::uint8_t {
    pathField = 1,
    interfaceField = 2,
    memberField = 3,
    errorNameField = 4,
    replySerialField = 5,
    destinationField = 6,
    signatureField = 8,
};

class Writer {
public:
    void align(std::size_t boundary) {
        while (bytes_.size() % boundary != 0)
            bytes_.push_back('\0');
    }
    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void uint32(std::uint32_t value) {
        align(4);
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<std::uint8_t>(value >> shift));
    }
    // Strings and object paths.
    void string(std::string_view text) {
        uint32(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
        byte(0);
    }
    void signature(std::string_view text) {
        byte(static_cast<std::uint8_t>(text.size()));
        bytes_.append(text);
        byte(0);
    }
    void stringList(const std::vector<std::string>& texts) {
        // Elements start right after the length, already on a 4-byte boundary. The length counts
        // the padding between them but not itself: {"a", "bc"} takes 6 bytes, 2 of padding and 7
        // more, so 15.
        uint32(0); // the length, known once the elements are written
        // Taken after the write, since uint32 may pad first and only the last four bytes are the
        // length.
        const std::size_t lengthAt = bytes_.size() - 4;
        const std::size_t start = bytes_.size();
        for (const std::string& text : texts)
            string(text);
        const auto length = static_cast<std::uint32_t>(bytes_.size() - start);
        for (int i = 0; i < 4; ++i)
            bytes_[lengthAt + i] = static_cast<char>(length >> (8 * i));
    }
    // One of the header's (code, variant) pairs holding a string of the given type.
    void field(HeaderField code, char type, std::string_view value) {
        // Code, type length, type and nul make 4 bytes, so a string value's own length follows
        // without padding.
        align(8);
        byte(code);
        signature(std::string_view(&type, 1));
        if (type == 'g')
            signature(value);
        else
            string(value);
    }
    [[nodiscard]] std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

// position_ never passes the end of bytes_, so the subtractions below cannot wrap. A failed read
// may leave the position moved; callers then give up on the message.
class Reader {
public:
    Reader(std::string_view bytes, bool bigEndian)
        : bytes_(bytes)
        , bigEndian_(bigEndian) {}

    [[nodiscard]] bool align(std::size_t boundary) {
        // Rounds up to the next multiple: position 13 with boundary 8 gives 20 / 8 * 8 = 16, and
        // 16 stays 16.
        const std::size_t aligned = (position_ + boundary - 1) / boundary * boundary;
        if (aligned > bytes_.size())
            return false;
        position_ = aligned;
        return true;
    }
    [[nodiscard]] std::optional<std::uint8_t> byte() {
        if (position_ >= bytes_.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }
    [[nodiscard]] std::optional<std::uint32_t> uint32() {
        if (!align(4) || bytes_.size() - position_ < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto part = static_cast<std::uint8_t>(bytes_[position_ + i]);
            value |= std::uint32_t(part) << (bigEndian_ ? 8 * (3 - i) : 8 * i);
        }
        position_ += 4;
        return value;
    }
    // `length` bytes and the terminating nul.
    [[nodiscard]] std::optional<std::string> terminated(std::size_t length) {
        // Equality fails too, because the nul needs one byte more: with 5 bytes left, a length of
        // 4 fits and 5 does not. The size test comes first to keep the index in range.
        if (bytes_.size() - position_ <= length || bytes_[position_ + length] != '\0')
            return std::nullopt;
        std::string text(bytes_.substr(position_, length));
        position_ += length + 1;
        return text;
    }
    [[nodiscard]] std::optional<std::string> string() {
        const auto length = uint32();
        return length ? terminated(*length) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> signature() {
        const auto length = byte();
        return length ? terminated(*length) : std::nullopt;
    }
    [[nodiscard]] std::size_t position() const { return position_; }

private:
    std::string_view bytes_;
    bool bigEndian_;
    std::size_t position_ = 0;
};

// The value of one header field, of a type header fields have; none for any other type.
[[nodiscard]] bool readField(Reader& reader, Message& message, std::string& bodySignature) {
    const auto code = reader.byte();
    const auto type = reader.signature();
    if (!code || !type || type->size() != 1)
        return false;
    // A field read whole, kept only where it is the one wanted; unknown fields are skipped.
    const auto keep = [&](const auto& value, HeaderField wanted, auto& into) {
        if (!value)
            return false;
        if (*code == wanted)
            into = *value;
        return true;
    };
    // Each type is paired with the one code wanted of it, so code 5 arriving with a string is read
    // past and leaves replySerial alone.
    switch ((*type)[0]) {
    case 's':
    case 'o':
        return keep(reader.string(), errorNameField, message.errorName);
    case 'g':
        return keep(reader.signature(), signatureField, bodySignature);
    case 'u':
        return keep(reader.uint32(), replySerialField, message.replySerial);
    default:
        // The size of a value of another type is not known here, so the reader cannot step over it
        // to the next field.
        return false;
    }
}

} // namespace

std::string encode(const MethodCall& call, std::uint32_t serial) {
    Writer body;
    std::string bodySignature;
    for (const Argument& argument : call.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            bodySignature += 's';
            body.string(*text);
        } else {
            bodySignature += "as";
            body.stringList(std::get<std::vector<std::string>>(argument));
        }
    }

    Writer message;
    message.byte('l');
    message.byte(static_cast<std::uint8_t>(MessageType::methodCall));
    message.byte(call.flags);
    message.byte(protocolVersion);
    message.uint32(static_cast<std::uint32_t>(body.bytes().size()));
    message.uint32(serial);
    message.uint32(0); // the fields' length, known once they are written
    const std::size_t fieldsStart = message.bytes().size();
    message.field(pathField, 'o', call.path);
    message.field(interfaceField, 's', call.interface);
    message.field(memberField, 's', call.member);
    message.field(destinationField, 's', call.destination);
    if (!bodySignature.empty())
        message.field(signatureField, 'g', bodySignature);
    // Measured before the padding below, which the fields' length must not include.
    const auto fieldsLength = static_cast<std::uint32_t>(message.bytes().size() - fieldsStart);
    for (int i = 0; i < 4; ++i)
        message.bytes()[12 + i] = static_cast<char>(fieldsLength >> (8 * i));
    message.align(8);
    message.bytes().append(body.bytes());
    // bytes() returns a reference, so without the move the whole message would be copied.
    return std::move(message.bytes());
}

std::optional<std::size_t> messageLength(std::string_view bytes) {
    if (bytes.size() < fixedHeaderBytes || (bytes[0] != 'l' && bytes[0] != 'B') ||
        static_cast<std::uint8_t>(bytes[3]) != protocolVersion)
        return std::nullopt;
    Reader reader(bytes, bytes[0] == 'B');
    (void)reader.uint32(); // the first four bytes, read above
    const auto bodyLength = reader.uint32();
    (void)reader.uint32(); // the serial
    const auto fieldsLength = reader.uint32();
    // Bounding each length before adding keeps the sums below from overflowing, even with a 32-bit
    // size_t.
    if (!bodyLength || !fieldsLength || *bodyLength > maximumMessageBytes ||
        *fieldsLength > maximumMessageBytes)
        return std::nullopt;
    // The body starts on an 8-byte boundary: 61 bytes of fields give 84 / 8 * 8 = 80, and a
    // 10-byte body makes 90 in all.
    const std::size_t headerLength = (fixedHeaderBytes + *fieldsLength + 7) / 8 * 8;
    const std::size_t length = headerLength + *bodyLength;
    if (length > maximumMessageBytes)
        return std::nullopt;
    return length;
}

std::optional<Message> decode(std::string_view bytes) {
    const auto length = messageLength(bytes);
    // An exact match also guarantees the 16 fixed bytes, so the value_or fallbacks below are never
    // taken.
    if (!length || *length != bytes.size())
        return std::nullopt;
    const auto type = static_cast<std::uint8_t>(bytes[1]);
    if (type < static_cast<std::uint8_t>(MessageType::methodCall) ||
        type > static_cast<std::uint8_t>(MessageType::signal))
        return std::nullopt;
    Message message;
    message.type = static_cast<MessageType>(type);
    Reader reader(bytes, bytes[0] == 'B');
    (void)reader.uint32();
    (void)reader.uint32();
    message.serial = reader.uint32().value_or(0);
    const std::uint32_t fieldsLength = reader.uint32().value_or(0);
    const std::size_t fieldsEnd = fixedHeaderBytes + fieldsLength;
    std::string bodySignature;
    while (reader.position() < fieldsEnd) {
        // The last test refuses a field whose value runs past the fields into the padding or body.
        if (!reader.align(8) || !readField(reader, message, bodySignature) ||
            reader.position() > fieldsEnd)
            return std::nullopt;
    }
    if (!reader.align(8))
        return std::nullopt;
    // Stops at the first other type, since what follows cannot be located without reading it:
    // "sus" yields one string. Without a signature field there are none.
    for (const char argument : bodySignature) {
        if (argument != 's')
            break;
        auto text = reader.string();
        if (!text)
            return std::nullopt;
        message.strings.push_back(std::move(*text));
    }
    return message;
}

} // namespace session_bus
