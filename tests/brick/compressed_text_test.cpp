/*
 * Checks the packed form of level text: base64 around a four-byte length and a gzip stream. The
 * base64 and gzip programs serve as a second opinion in both directions. Damaged inputs are then
 * built from a good stream, and each must raise a LevelError that names its fault.
 */
#include "legacy/brick/levels/compressed_text.h"

#include <gmock/gmock.h>

#include "legacy/brick/levels/base64.h"
#include "legacy/brick/levels/level_error.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The command gets the input twice, on standard input and as the file named in, which a command
// such as gzip -c in reads by name.
std::string RunFilter(const std::string& command, const std::string& input) {
    const ScratchFolder folder;
    folder.Write("in", input);
    const ScratchFolder::Outcome outcome = folder.Run(command + " < in");
    EXPECT_EQ(outcome.status, 0) << command;
    return outcome.output;
}

TEST(CompressedText, AgreesWithTheBase64AndGzipPrograms) {
    // The length counts bytes, lowest first: ü is two bytes in UTF-8, and 0x10203 becomes 3, 2, 1,
    // 0. The s suffix keeps the zero bytes, at which a plain C string would end.
    for (const auto& [text, prefix] :
         std::vector<std::pair<std::string, std::string>>{{"", "\0\0\0\0"s},
                                                          {"7", "\1\0\0\0"s},
                                                          {"ü", "\2\0\0\0"s},
                                                          {"7;40;", "\5\0\0\0"s},
                                                          {std::string(0x10203, 'x'), "\3\2\1\0"s}}) {
        SCOPED_TRACE(text.size());
        const std::string ours = RunFilter("base64 -d", CompressText(text));
        EXPECT_EQ(ours.substr(0, 4), prefix);
        EXPECT_EQ(RunFilter("gzip -d", ours.substr(4)), text);

        // Given a file, gzip adds its name and time to the header.
        EXPECT_EQ(DecompressText(RunFilter("base64 -w0", prefix + RunFilter("gzip -c in", text))), text);
    }
}

TEST(CompressedText, EachKindOfDamageIsNamed) {
    const std::string gzip = DecodeBase64(CompressText("7;40;")).value().substr(4);
    // Unpacks to the longest text allowed, so with a stated length of five it must be refused.
    const std::string bomb =
        DecodeBase64(CompressText(std::string(LONGEST_LEVEL_TEXT, '0'))).value().substr(4);
    const std::string five = "\5\0\0\0"s;
    std::string badChecksum = gzip;
    // A gzip stream ends with a four-byte checksum and a four-byte length, so this flips one bit
    // of the checksum.
    badChecksum[gzip.size() - 8] ^= 1;

    for (const auto& damage : std::vector<std::pair<std::string, const char*>>{
             {"AAAAA", "not base64"},
             {"AA*A", "not base64"},
             {"AA==AAAA", "not base64"},
             {"A===", "not base64"},
             {"", "too short"},
             {std::string(3 * LONGEST_LEVEL_TEXT, 'A'), "too long"},
             {EncodeBase64("\xFF\xFF\xFF\xFF" + gzip), "too large"},
             {EncodeBase64("\4\0\0\0"s + gzip), "does not match"},
             {EncodeBase64("\6\0\0\0"s + gzip), "does not match"},
             {EncodeBase64(five + bomb), "does not match"},
             {EncodeBase64(five + "7;40;"), "gzip data is damaged"},
             {EncodeBase64(five + gzip.substr(0, gzip.size() - 1)), "gzip data is damaged"},
             {EncodeBase64(five + gzip + "x"), "gzip data is damaged"},
             {EncodeBase64(five + badChecksum), "gzip data is damaged"},
         }) {
        EXPECT_THAT([&] { DecompressText(damage.first); },
                    ThrowsMessage<LevelError>(HasSubstr(damage.second)))
            << damage.first.substr(0, 60);
    }
}

TEST(CompressedText, WhatCouldNotBeReadBackIsNotWritten) {
    EXPECT_THROW(CompressText(std::string(LONGEST_LEVEL_TEXT + 1, '0')), LevelError);
}

}  // namespace
