/*
 * Converts between bytes and base64 by passing bits through a small queue: encoding pushes 8 bits
 * and pops 6, decoding does the reverse. Both drain the queue as soon as it holds a whole piece,
 * so at most 12 unread bits wait in its 32-bit word.
 */
#include "legacy/brick/levels/base64.h"

#include <cstdint>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr std::size_t DIGITS_PER_GROUP = 4;
constexpr std::size_t MOST_PADDING = 2;
constexpr unsigned DIGIT_BITS = 6;
constexpr unsigned BYTE_BITS = 8;

/// Takes bits in pieces of one width, and gives them back, highest first, in pieces of another.
class BitQueue {
public:
    // Popped bits are not cleared; they move up and fall off the top, and the mask in `Pop` hides
    // them.
    void Push(std::uint32_t value, unsigned width) {
        bits = bits << width | value;
        count += width;
    }
    // Needs at least `width` bits waiting, or the unsigned count would wrap. After pushing 0x4D,
    // popping 6 gives 19 and leaves the bits 01.
    std::uint32_t Pop(unsigned width) {
        count -= width;
        return bits >> count & ((1U << width) - 1);
    }
    unsigned Count() const { return count; }

private:
    std::uint32_t bits = 0;
    unsigned count = 0;
};

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    BitQueue queue;
    for (const char byte : bytes) {
        // Without the cast to unsigned, a byte above 127 could sign-extend and overwrite bits
        // already queued.
        queue.Push(static_cast<unsigned char>(byte), BYTE_BITS);
        while (queue.Count() >= DIGIT_BITS) {
            text += ALPHABET[queue.Pop(DIGIT_BITS)];
        }
    }
    if (queue.Count() > 0) {
        // The 2 or 4 bits left over are filled up with zeros to a whole digit, so one input byte
        // gives two digits and "==".
        queue.Push(0, DIGIT_BITS - queue.Count());
        text += ALPHABET[queue.Pop(DIGIT_BITS)];
    }
    while (text.size() % DIGITS_PER_GROUP != 0) {
        text += PADDING;
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % DIGITS_PER_GROUP != 0) return std::nullopt;
    // A third "=" stays in the text, and the alphabet search then refuses it.
    for (std::size_t dropped = 0; dropped < MOST_PADDING && text.ends_with(PADDING); ++dropped) {
        text.remove_suffix(1);
    }
    std::string bytes;
    BitQueue queue;
    for (const char digit : text) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        queue.Push(static_cast<std::uint32_t>(value), DIGIT_BITS);
        // At most 6 bits wait before a push, so one digit completes at most one byte.
        if (queue.Count() >= BYTE_BITS) bytes += static_cast<char>(queue.Pop(BYTE_BITS));
    }
    return bytes;
}
