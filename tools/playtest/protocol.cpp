/*
 * Turns lines of text into calls on a Playtest, and their outcomes back into lines. Serve hands
 * each line to Answer, which wraps it in a Words; Run takes the first word, finds it in COMMANDS
 * and calls that entry with the rest. An entry uses up its arguments from the shared Words and
 * returns its value, empty if it has none. Failures travel as exceptions to Answer, so a bad line
 * becomes an error answer and Serve goes on to the next.
 */
#include "tools/playtest/protocol.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "tools/playtest/inspection.h"
#include "tools/playtest/playtest.h"
#include "tools/playtest/words.h"

namespace {

// Each command reads all its arguments before it acts, and returns its value, if it has one.

template <void (Playtest::*STEP)()>
std::string Plain(Playtest& playtest, Words& words) {
    words.End();
    (playtest.*STEP)();
    return {};
}

// LastNumber throws on a missing, malformed or surplus argument before STEP is called, so "wait 2
// x" runs no frames.
template <void (Playtest::*STEP)(double)>
std::string WithSeconds(Playtest& playtest, Words& words) {
    (playtest.*STEP)(words.LastNumber());
    return {};
}

template <void (Playtest::*STEP)(Vec2)>
std::string WithPoint(Playtest& playtest, Words& words) {
    (playtest.*STEP)(words.LastPoint());
    return {};
}

// The type decides how the line is read: "set k text  a b", with two blanks after the type, stores
// " a b", while a number is trimmed and must fill what is left, so "int 5 6" is refused.
StoredValue ParseValue(const std::string& type, Words& words) {
    if (type == "int") return ParseNumber<std::int64_t>(words.LastText());
    // A damaged store may hold any float, so a script may write any.
    if (type == "float") return ParseNumber<float>(words.LastText(), NonFinite::ALLOWED);
    if (type == "text") return words.RawRest();
    throw PlaytestError("a type is int, float or text");
}

std::string Set(Playtest& playtest, Words& words) {
    const std::string key = words.Next();
    // The value is parsed before the store's Set is entered, so a bad one changes nothing.
    playtest.GetStore().Set(key, ParseValue(words.Next(), words));
    playtest.GetStore().Commit();
    return {};
}

std::string Get(Playtest& playtest, Words& words) {
    const std::string key = words.LastText();
    const auto value = playtest.GetStore().Find(key);
    if (!value) throw PlaytestError("no such key: " + key);
    // An empty text gives an empty value, which Answer reports as a bare "ok"; a missing key is an
    // error instead.
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

std::string Launch(Playtest& playtest, Words& words) {
    playtest.Launch(words.Rest());
    return {};
}

std::string Scene(Playtest& playtest, Words& words) {
    words.End();
    return playtest.Scene();
}

std::string Drag(Playtest& playtest, Words& words) {
    // Read in a statement of its own, because C++ leaves the order of call arguments open and both
    // points come off the same Words.
    const Vec2 from = words.NextPoint();
    playtest.Drag(from, words.LastPoint());
    return {};
}

std::string Where(Playtest& playtest, Words& words) {
    const Vec2 position = playtest.Where(words.LastText());
    return FormatCoordinate(position.x) + ' ' + FormatCoordinate(position.y);
}

std::string Text(Playtest& playtest, Words& words) {
    return playtest.Text(words.LastText());
}

std::string Press(Playtest& playtest, Words& words) {
    playtest.Press(words.LastText());
    return {};
}

std::string Tree(Playtest& playtest, Words& words) {
    return playtest.Tree(words.Rest());
}

AdMode ParseAdMode(const std::string& word) {
    if (word == "none") return AdMode::NONE;
    if (word == "reward") return AdMode::REWARD;
    if (word == "skip") return AdMode::SKIP;
    if (word == "show") return AdMode::SHOW;
    throw PlaytestError("an advert mode is none, reward, skip or show");
}

std::string Ads(Playtest& playtest, Words& words) {
    playtest.SetAds(ParseAdMode(words.LastText()));
    return {};
}

std::string Shot(Playtest& playtest, Words& words) {
    playtest.Shot(words.LastText());
    return {};
}

struct Command {
    std::string_view name;
    std::string (*run)(Playtest&, Words&);
};

constexpr auto COMMANDS = std::to_array<Command>({
    {"set", Set},
    {"get", Get},
    {"launch", Launch},
    {"stop", Plain<&Playtest::Stop>},
    {"wait", WithSeconds<&Playtest::Wait>},
    {"clock", WithSeconds<&Playtest::AdvanceClock>},
    {"scene", Scene},
    {"down", WithPoint<&Playtest::Down>},
    {"move", WithPoint<&Playtest::Move>},
    {"up", Plain<&Playtest::Up>},
    {"tap", WithPoint<&Playtest::Tap>},
    {"drag", Drag},
    {"where", Where},
    {"text", Text},
    {"press", Press},
    {"tree", Tree},
    {"back", Plain<&Playtest::Back>},
    {"background", Plain<&Playtest::Background>},
    {"foreground", Plain<&Playtest::Foreground>},
    {"ads", Ads},
    {"shot", Shot},
    {"play", Plain<&Playtest::Play>},
});

// A raw line break would split one answer in two and put a reader that counts lines out of step.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char character : text) {
        if (character == '\n') {
            line += "\\n";
        } else if (character == '\r') {
            line += "\\r";
        } else {
            line += character;
        }
    }
    return line;
}

std::string Run(Playtest& playtest, Words words) {
    if (words.AtEnd()) return {};
    const std::string name = words.Next();
    if (name.starts_with('#')) return {};
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == COMMANDS.end()) throw PlaytestError("unknown command: " + name);
    std::string value = command->run(playtest, words);
    playtest.RefreshWindow();
    return value;
}

}  // namespace

std::string Answer(Playtest& playtest, std::string_view line) {
    // getline leaves the '\r' of a Windows line ending, and Words does not count it as a blank, so
    // the number in "wait 1\r" would be refused.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        const std::string value = Run(playtest, Words(line));
        return value.empty() ? "ok" : "ok " + OnOneLine(value);
    } catch (const std::runtime_error& error) {
        // PlaytestError is a runtime_error and ends here with the others; an exception of another
        // kind passes through Answer and Serve.
        return "error " + OnOneLine(error.what());
    }
}

bool Serve(Playtest& playtest, std::istream& input, std::ostream& output) {
    bool allWell = true;
    for (std::string line; std::getline(input, line);) {
        const std::string answer = Answer(playtest, line);
        allWell = allWell && answer.starts_with("ok");
        output << answer << std::endl;
    }
    return allWell;
}
