#pragma once

#include <optional>
#include <string>

/// A game's best score, held in memory once it is loaded. It only rises, and a rise is stored at once.
class BestScore {
public:
    explicit BestScore(std::string key);

    /// Reads the stored best the first time only; later changes to the store are not seen.
    void Load();
    /// -1 until loaded.
    int Get() const { return best.value_or(-1); }
    /// Loads the best first, so that a score below a stored best never replaces it.
    void Raise(int score);

private:
    std::string key;
    std::optional<int> best;
};
