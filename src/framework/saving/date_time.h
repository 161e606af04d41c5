#pragma once

#include <cstdint>
#include <optional>

/// A calendar date and a time of day, as a clock of the given kind shows them.
struct DateTime {
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    /// Units of 100 ns since the start of 1 January of year 1.
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime Of(int year, int month, int day, int hour, int minute, int second, Kind kind);
    /// The device's local time. For calendars only: play never depends on it.
    static DateTime Now();

    /// The stored form: the kind in the top two bits over the ticks, which for a local time are those of UTC.
    int64_t ToBinary() const;
    /// None when the bits hold no date of the years 1 to 9999.
    static std::optional<DateTime> FromBinary(int64_t binary);

    /// Truncated toward zero; negative when `earlier` is in fact later.
    int WholeDaysSince(DateTime earlier) const { return static_cast<int>((ticks - earlier.ticks) / kTicksPerDay); }

    bool operator==(const DateTime&) const = default;
};
