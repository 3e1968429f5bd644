/*
 * Turns a level text into its stored value and back, with zlib doing the compression. Unpacking
 * checks from the outside in: the value's size, its base64, the presence of a prefix, the stated
 * length and last the gzip stream. The stated length is thus bounded before it sizes a buffer, and
 * is then compared with what zlib really produced.
 */
#include "legacy/brick/levels/compressed_text.h"

#include <climits>
#include <memory>

#include <zlib.h>

#include "legacy/brick/levels/base64.h"
#include "legacy/brick/levels/level_error.h"

namespace {

constexpr std::size_t PREFIX_BYTES = 4;
/// Adding 16 asks zlib for the gzip wrapper.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
/// Even a text that does not compress grows by little more than base64's third.
constexpr std::size_t LONGEST_VALUE = 2 * LONGEST_LEVEL_TEXT;

/// Frees a stream's inner state.
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

// Shifting makes the result independent of the machine's byte order: 300 becomes the bytes 44, 1,
// 0, 0. The limit in `CompressText` keeps the length within four bytes.
std::string EncodeLength(std::size_t length) {
    std::string prefix;
    for (std::size_t i = 0; i < PREFIX_BYTES; ++i) {
        prefix += static_cast<char>(length >> (i * CHAR_BIT));
    }
    return prefix;
}

// Reads four bytes unchecked, so the caller must make sure that they are there.
std::size_t DecodeLength(std::string_view prefix) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < PREFIX_BYTES; ++i) {
        length |= std::size_t{static_cast<unsigned char>(prefix[i])} << (i * CHAR_BIT);
    }
    return length;
}

// zlib keeps these raw pointers, so neither buffer may be freed or resized until its call is over.
// The output's size, not its capacity, is the room that zlib gets.
void Connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

std::string Gzip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw LevelError("gzip could not be started");
    }
    // Created only once the start has succeeded; from here on each way out, a throw included, ends
    // the stream.
    const StreamGuard guard(&stream, deflateEnd);
    // The bound covers the worst case for these settings, so a single `deflate` call can finish
    // the stream.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    Connect(stream, text, packed);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw LevelError("gzip could not compress the text");
    packed.resize(stream.total_out);
    return packed;
}

std::string Gunzip(std::string_view packed, std::size_t length) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) throw LevelError("gzip could not be started");
    const StreamGuard guard(&stream, inflateEnd);
    // One spare byte tells a text that is too long from one that is cut off.
    std::string text(length + 1, '\0');
    Connect(stream, packed, text);
    // The end is reported only when the whole stream has been read, its checksum matches and the
    // text fitted.
    const bool ended = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    // With a stated length of 10, an 11th byte means a longer text, and an end after 8 bytes a
    // shorter one. A stream that stops early without ending goes on to the next check.
    if (stream.total_out > length || (ended && stream.total_out < length)) {
        throw LevelError("the stated length does not match the text");
    }
    // Bytes left after the end of the stream also count as damage.
    if (!ended || stream.avail_in != 0) throw LevelError("the gzip data is damaged");
    text.resize(length);
    return text;
}

}  // namespace

std::string CompressText(std::string_view text) {
    if (text.size() > LONGEST_LEVEL_TEXT) throw LevelError("the level text is too long");
    return EncodeBase64(EncodeLength(text.size()) + Gzip(text));
}

std::string DecompressText(std::string_view value) {
    if (value.size() > LONGEST_VALUE) throw LevelError("the value is too long");
    const std::optional<std::string> bytes = DecodeBase64(value);
    if (!bytes) throw LevelError("the value is not base64");
    // Must come before `DecodeLength`, which relies on four bytes.
    if (bytes->size() < PREFIX_BYTES) throw LevelError("the value is too short to state a length");
    const std::size_t length = DecodeLength(*bytes);
    if (length > LONGEST_LEVEL_TEXT) throw LevelError("the stated length is too large");
    return Gunzip(std::string_view(*bytes).substr(PREFIX_BYTES), length);
}
