// Local date and time as a count of seconds, with one fixed text form that reads back the same
// whatever the machine's locale: "yyyy-MM-dd HH:mm:ss" (24-hour clock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vo {

struct DateTime {
    int64_t seconds = 0;  // since 0001-01-01 00:00:00 of the local calendar

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    void ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    std::string ToString() const;
    // The device's local date and time, to the second (the clock of both real back ends).
    static DateTime LocalNow();
    // Accepts exactly the text form; nullopt for anything else (empty, garbage, out of range).
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime AddSeconds(double s) const { return {seconds + static_cast<int64_t>(s)}; }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(seconds - earlier.seconds);
    }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vo
