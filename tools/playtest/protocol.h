#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class Playtest;

/// Carries out one line, and returns its answer: "ok", "ok VALUE" or "error REASON", without a line
/// break. A blank line, or one that begins with '#', does nothing and is "ok".
std::string Answer(Playtest& playtest, std::string_view line);

/// Answers each line of `input` with one flushed line of `output`. False when any was an error.
bool Serve(Playtest& playtest, std::istream& input, std::ostream& output);
