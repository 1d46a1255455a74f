#pragma once

#include <optional>
#include <vector>

namespace pilot {

/// Nothing rules a choice out.
using Score = std::optional<float>;

inline Score ScoreIf(bool isPossible, float score) {
    return isPossible ? Score(score) : std::nullopt;
}

/// The first choice with the highest score, or null when all are ruled out.
template <class T, class Scoring>
const T* Best(const std::vector<T>& choices, Scoring scoreOf) {
    const T* best = nullptr;
    Score highest;
    for (const T& choice : choices) {
        const Score score = scoreOf(choice);
        if (score <= highest) continue;
        best = &choice;
        highest = score;
    }
    return best;
}

}  // namespace pilot
