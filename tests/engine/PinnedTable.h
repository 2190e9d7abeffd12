#pragma once

// The recorded output of the conversion, read and written in one place.
//
// digests.txt: for each correction and each century of 1..9999 (1800..2300
// alone for a correction other than 0), a 64-bit FNV-1a digest of the Hijri
// date of every day in order: "correction firstYear lastYear digest".
//
// firstdays.txt: the first Gregorian day converting to day 1 of each month of
// 1215..6060 A.H., correction 0, in month order. After a "start" line with the
// day number of the first, each month is the number of days since the
// previous month's day 1. 29 and 30 days, by far the most common, take one
// symbol: '9' or '0' alone, or five at once as one letter of FiveMonths (bit
// i, lowest first, set for 30 days); any other count is written "(n)", and a
// month that no day converts to day 1 of is "-". Blanks carry no meaning.
//
// searches.txt: the reverse search's result for day 1 of every month of
// 1215..6060 with every correction, wherever it is not simply Exact on the
// first day converting to the target: "correction year month kind day month
// year", kind E (exact), A (after) or N (not found).

#include "engine/DatePack.h"
#include "engine/HijriConversion.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pinned {

inline constexpr int FirstSearchYear = 1215;
inline constexpr int LastSearchYear = 6060;
inline constexpr int FirstDigestYear = 1;
inline constexpr int LastDigestYear = 9999;
inline constexpr int CenturyYears = 100;
inline constexpr int FirstBusyYear = 1800; // the range every correction is digested over
inline constexpr int LastBusyYear = 2300;

inline constexpr const char* FiveMonths = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
inline constexpr int FiveMonthsCount = 5;
inline constexpr int ShortMonth = 29;
inline constexpr int LongMonth = 30;

// FNV-1a over the three fields of each date, in order.
class Digest {
public:
    void Add(const TDatePack& d) {
        for (int32_t field : {d.Day, d.Month, d.Year})
            for (int byte = 0; byte < 4; ++byte) {
                value ^= (static_cast<uint32_t>(field) >> (8 * byte)) & 0xff;
                value *= 0x100000001b3ULL;
            }
    }
    uint64_t Value() const { return value; }

private:
    uint64_t value = 0xcbf29ce484222325ULL;
};

// The month index of day 1 of a month of the search range.
inline int MonthCount() {
    return (LastSearchYear - FirstSearchYear + 1) * 12;
}
inline TDatePack MonthAt(int index) {
    return TDatePack{1, index % 12 + 1, FirstSearchYear + index / 12};
}
inline int IndexOf(const TDatePack& d) {
    return (d.Year - FirstSearchYear) * 12 + d.Month - 1;
}

// The digest of every day of the years From..To converted with Correction.
// The first day converting to day 1 of each month of the search range goes
// into FirstDays (MonthCount() entries) where none is there yet. A refused
// conversion throws: every day of these years must convert.
inline uint64_t DigestYears(int From, int To, int Correction,
                            std::vector<std::optional<int64_t>>& FirstDays) {
    Digest digest;
    for (auto day = DayNumber(From, 1, 1); day <= DayNumber(To, 12, 31); ++day) {
        TDatePack h{};
        if (GregorianToHijri(DateFromDayNumber(day), Correction, h) != TConversionStatus::Converted)
            throw std::runtime_error("a day of the recorded years was refused");
        digest.Add(h);
        auto const index = IndexOf(h);
        if (h.Day == 1 && index >= 0 && index < MonthCount() && !FirstDays[index])
            FirstDays[index] = day;
    }
    return digest.Value();
}

inline void WriteFirstDays(std::ostream& out, const std::vector<std::optional<int64_t>>& days) {
    std::string body;
    std::vector<int> pending;
    auto flush = [&] {
        for (int gap : pending)
            body += gap == LongMonth ? '0' : '9';
        pending.clear();
    };
    std::optional<int64_t> last;
    for (auto const& day : days) {
        if (!last) {
            out << "start " << *day << '\n'; // the range's first month has its day 1
            last = day;
            continue;
        }
        if (!day) {
            flush();
            body += '-';
            continue;
        }
        auto const gap = static_cast<int>(*day - *last);
        last = day;
        if (gap != ShortMonth && gap != LongMonth) {
            flush();
            body += "(" + std::to_string(gap) + ")";
            continue;
        }
        pending.push_back(gap);
        if (static_cast<int>(pending.size()) == FiveMonthsCount) {
            int bits = 0;
            for (int k = 0; k < FiveMonthsCount; ++k)
                bits |= (pending[k] == LongMonth ? 1 : 0) << k;
            body += FiveMonths[bits];
            pending.clear();
        }
    }
    flush();
    for (size_t at = 0; at < body.size(); at += 100)
        out << body.substr(at, 100) << '\n';
}

inline std::vector<std::optional<int64_t>> ReadFirstDays(std::istream& in) {
    std::string word;
    int64_t last = 0;
    in >> word >> last;
    if (word != "start")
        throw std::runtime_error("no start line");
    std::vector<std::optional<int64_t>> days{last};
    auto add = [&](int gap) {
        last += gap;
        days.push_back(last);
    };
    std::string const five = FiveMonths;
    char c;
    while (in >> c) {
        if (c == '9' || c == '0') {
            add(c == '0' ? LongMonth : ShortMonth);
        } else if (c == '-') {
            days.push_back(std::nullopt);
        } else if (c == '(') {
            int gap = 0;
            in >> gap >> c;
            if (!in || c != ')')
                throw std::runtime_error("bad count");
            add(gap);
        } else if (auto const bits = five.find(c); bits != std::string::npos) {
            for (int k = 0; k < FiveMonthsCount; ++k)
                add((bits >> k) & 1 ? LongMonth : ShortMonth);
        } else {
            throw std::runtime_error(std::string("unexpected symbol ") + c);
        }
    }
    return days;
}

} // namespace pinned
