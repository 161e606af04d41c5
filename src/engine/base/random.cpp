/*
 * One seed sets up two streams: one for the game's draws, the other only to seed branches. Taking
 * a branch therefore never shifts the game's sequence, though the order of `Branch` calls decides
 * which stream each caller gets.
 */
#include "engine/base/random.h"

namespace {

RandomStream gameStream;
RandomStream branchSeeds;

}  // namespace

// SplitMix64: any seed is a good one, and the state is one word.
uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Range(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value lets the share
    // reach 1.
    const float share = static_cast<float>(Next() >> 40) / 0xffffff;
    return min + (max - min) * share;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span between two ints can exceed `int`.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

Vec3 RandomStream::InsideSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are drawn again, which keeps the spread even but makes the
        // number of draws vary.
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(uint64_t seed) {
    gameStream = RandomStream(seed);
    branchSeeds = RandomStream(~seed);
}

float Random::Range(float min, float max) {
    return gameStream.Range(min, max);
}

int Random::Range(int min, int max) {
    return gameStream.Range(min, max);
}

Vec3 Random::InsideSphere() {
    return gameStream.InsideSphere();
}

RandomStream Random::Branch() {
    return RandomStream(branchSeeds.Next());
}
