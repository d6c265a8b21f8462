// A moment in time as a count of seconds of universal time (UTC), with one fixed text form that
// reads back the same whatever the machine's locale or time zone: "yyyy-MM-ddTHH:mm:ssZ". A
// stored moment must not move when the player travels or the clocks change for summer, so the
// zone is written with it. Texts of the older form without a zone, "yyyy-MM-dd HH:mm:ss", were
// this machine's local time and still read as that.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vo {

struct DateTime {
    int64_t seconds = 0;  // since 0001-01-01 00:00:00 UTC

    // The civil date and time given, read as UTC.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    // Seconds since 1970-01-01 00:00:00 UTC, as the system clock counts them.
    static DateTime FromUnix(int64_t unixSeconds);
    void ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    std::string ToString() const;
    // The device's clock as universal time, to the second (the clock of both real back ends).
    static DateTime UtcNow();
    // Accepts exactly the text form, or the older local form (converted with the rules of this
    // machine's time zone on that date); nullopt for anything else (empty, garbage, out of range).
    // The smallest date reads as DateTime{} in either form: it stands for "never", not a moment.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime AddSeconds(double s) const { return {seconds + static_cast<int64_t>(s)}; }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(seconds - earlier.seconds);
    }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vo
