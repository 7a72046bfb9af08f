#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace mirea::server {

/// Chance that repeats: a seed gives the same sample data and pictures with every compiler and library.
class Random {
public:
    explicit Random(int seed) : _state(static_cast<std::uint64_t>(seed)) {}

    /// A whole number from `least` to `most`, both included.
    int between(int least, int most) { return least + static_cast<int>(next() % (most - least + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class Range>
    auto pick(const Range& choices) {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

private:
    // SplitMix64, whose sequences for neighbouring seeds are unalike from the first number on.
    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

}  // namespace mirea::server
