/*
 * Converts between clock readings, ticks and a 64-bit stored form. Local times pass through UTC on
 * the way in and out, using the device's offset at the moment concerned, and are kept inside the
 * years 1 to 9999.
 */
#include "framework/saving/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr int kKindShift = 62;
// The ticks of year 10000, about 3.2e18, are below 2^62, about 4.6e18, so dates in range never
// reach the kind bits.
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr int64_t kTicksAt1970 = 719'162 * DateTime::kTicksPerDay;
constexpr int64_t kTicksAt10000 = 3'652'059 * DateTime::kTicksPerDay;

int64_t LocalOffsetAt(int64_t utcTicks) {
    const std::time_t moment = (utcTicks - kTicksAt1970) / DateTime::kTicksPerSecond;
    std::tm local{};
    // An offset of zero is used when the system can't break the moment down.
    return localtime_r(&moment, &local) ? local.tm_gmtoff * DateTime::kTicksPerSecond : 0;
}

DateTime LocalFromUtc(int64_t utcTicks) {
    return {std::clamp(utcTicks + LocalOffsetAt(utcTicks), int64_t{0}, kTicksAt10000 - 1), DateTime::Kind::Local};
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const int64_t timeOfDay = ((hour * 60 + minute) * 60 + second) * kTicksPerSecond;
    return {kTicksAt1970 + date.time_since_epoch().count() * kTicksPerDay + timeOfDay, kind};
}

DateTime DateTime::Now() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return LocalFromUtc(kTicksAt1970 + since1970.count());
}

// Local times are stored as UTC so that they still name the same moment after a change of zone:
// 09:00 saved at UTC+9 is stored as 00:00 and reads back as 01:00 at UTC+1.
int64_t DateTime::ToBinary() const {
    int64_t stored = ticks;
    if (kind == Kind::Local) {
        // The offset belongs to the UTC moment that is being sought; a second look settles it near a clock change.
        const int64_t guess = ticks - LocalOffsetAt(ticks);
        stored = std::clamp(ticks - LocalOffsetAt(guess), int64_t{0}, kTicksAt10000 - 1);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(kind) << kKindShift | static_cast<uint64_t>(stored));
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
    const auto kind = static_cast<Kind>(static_cast<uint64_t>(binary) >> kKindShift);
    const auto stored = static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
    // The two bits can also hold 3, which is no kind.
    if (kind > Kind::Local || stored >= kTicksAt10000) return std::nullopt;
    return kind == Kind::Local ? LocalFromUtc(stored) : DateTime{stored, kind};
}
