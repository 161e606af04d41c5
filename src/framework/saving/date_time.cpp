#include "framework/saving/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr int KIND_SHIFT = 62;
constexpr uint64_t TICKS_MASK = (uint64_t{1} << KIND_SHIFT) - 1;
constexpr int64_t TICKS_AT_1970 = 719'162 * DateTime::TICKS_PER_DAY;
constexpr int64_t TICKS_AT_10000 = 3'652'059 * DateTime::TICKS_PER_DAY;

int64_t LocalOffsetAt(int64_t utcTicks) {
    const std::time_t moment = (utcTicks - TICKS_AT_1970) / DateTime::TICKS_PER_SECOND;
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff * DateTime::TICKS_PER_SECOND : 0;
}

DateTime LocalFromUtc(int64_t utcTicks) {
    return {std::clamp(utcTicks + LocalOffsetAt(utcTicks), int64_t{0}, TICKS_AT_10000 - 1), DateTime::Kind::Local};
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const int64_t timeOfDay = ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND;
    return {TICKS_AT_1970 + date.time_since_epoch().count() * TICKS_PER_DAY + timeOfDay, kind};
}

DateTime DateTime::Now() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return LocalFromUtc(TICKS_AT_1970 + since1970.count());
}

int64_t DateTime::ToBinary() const {
    int64_t stored = ticks;
    if (kind == Kind::Local) {
        // The offset belongs to the UTC moment that is being sought; a second look settles it near a clock change.
        const int64_t guess = ticks - LocalOffsetAt(ticks);
        stored = std::clamp(ticks - LocalOffsetAt(guess), int64_t{0}, TICKS_AT_10000 - 1);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(kind) << KIND_SHIFT | static_cast<uint64_t>(stored));
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const auto kind = static_cast<Kind>(static_cast<uint64_t>(binary) >> KIND_SHIFT);
    const auto stored = static_cast<int64_t>(static_cast<uint64_t>(binary) & TICKS_MASK);
    if (kind > Kind::Local || stored >= TICKS_AT_10000) return std::nullopt;
    return kind == Kind::Local ? LocalFromUtc(stored) : DateTime{stored, kind};
}
