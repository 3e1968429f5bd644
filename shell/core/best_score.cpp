/*
 * Caches one stored number and writes it back only when a higher score arrives.
 */
#include "shell/core/best_score.h"

#include <utility>

#include "engine/host/key_value_store.h"
#include "shell/core/stored_values.h"

BestScore::BestScore(std::string key) : key(std::move(key)) {}

void BestScore::Load() {
    if (!best) best = Stored::ReadCount(key);
}

void BestScore::Raise(int score) {
    Load();
    // An equal score also stops here, which saves a write.
    if (score <= *best) return;
    best = score;
    Store().SetInt(key, score);
}
