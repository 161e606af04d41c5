#pragma once

#include <iterator>
#include <utility>

#include "engine/base/random.h"
#include "engine/system.h"

/// Shuffles in place.
class ExtensionList {
public:
    /// Draws from a generator of its own, which leaves the game's random numbers as they are.
    template <class List>
    static void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[PerRun<Generator>().rng.Range(0, count)], list[count - 1]);
        }
    }

    /// Draws from the game's random numbers.
    template <class List>
    static void Shuffle2(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int index = 0; index < count - 1; ++index) std::swap(list[index], list[Random::Range(index, count)]);
    }

private:
    struct Generator {
        RandomStream rng = Random::Branch();
    };
};
