/*
 * Converts between calendar fields, a count of seconds and text. Both directions go through a day
 * number relative to 1970, which is then shifted so that the stored count starts at year 1. Parse
 * checks every field before it calls FromCivil, which itself checks nothing.
 */
#include "platform/DateTime.h"

#include <cstdio>
#include <ctime>

namespace vo {

// Days since 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil algorithms).
static int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are lowered first to land in the era
    // below: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The days before each month, with March as month 0: April gives (153 + 2) / 5 = 31, May (306
    // + 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

static void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // Back from March-based months: 0 is March, 10 is January. The unsigned -9 wraps round, so 10
    // gives 1.
    m = mp + (mp < 10 ? 3 : static_cast<unsigned>(-9));
    y += m <= 2;
}

// Day number of 0001-01-01, -719162; FromCivil subtracts it and ToCivil adds it back.
static const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

DateTime DateTime::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                     tm.tm_sec);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
    return {days * 86400 + hour * 3600 + minute * 60 + second};
}

void DateTime::ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    int64_t days = seconds / 86400;
    int64_t rem = seconds % 86400;
    // A count before year 1 leaves a negative remainder; -1 becomes day -1 at second 86399, which
    // is 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    int64_t y;
    unsigned m, d;
    CivilFromDays(days + kEpochDays, y, m, d);
    year = static_cast<int>(y);
    month = static_cast<int>(m);
    day = static_cast<int>(d);
    hour = static_cast<int>(rem / 3600);
    minute = static_cast<int>((rem / 60) % 60);
    second = static_cast<int>(rem % 60);
}

std::string DateTime::ToString() const {
    int y, mo, d, h, mi, s;
    ToCivil(y, mo, d, h, mi, s);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view t) {
    // Exactly "yyyy-MM-dd HH:mm:ss": anything else is refused, never guessed at.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
        t[16] != ':')
        return std::nullopt;
    auto num = [&](size_t pos, size_t len, int& out) {
        int v = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            v = v * 10 + (t[i] - '0');
        }
        out = v;
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) ||
        !num(17, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int dim = kDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
    // 2023-02-29 is refused and 2024-02-29 accepted; 1900 has no leap day, 2000 has one.
    if (d > dim) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s);
}

}  // namespace vo
