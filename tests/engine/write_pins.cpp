// Records the conversion's output in data/ (the formats are described in
// PinnedTable.h). Run once, by hand, with an engine whose output is known
// good (checked day by day against the plain algorithm); the tests then hold
// every later engine to it. Never regenerate to make a failing test pass.
#include "PinnedTable.h"
#include "engine/HijriConversion.h"

#include <fstream>
#include <iomanip>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: engine_write_pins <data folder>\n";
        return 2;
    }
    std::string const folder = argv[1];

    std::vector<std::optional<int64_t>> firstDays(pinned::MonthCount());
    std::vector<std::optional<int64_t>> unrecorded(pinned::MonthCount()); // other corrections
    {
        std::ofstream out(folder + "/digests.txt");
        for (int correction = -MaxHijriOffset; correction <= MaxHijriOffset; ++correction) {
            auto const first = correction == 0 ? pinned::FirstDigestYear : pinned::FirstBusyYear;
            auto const last = correction == 0 ? pinned::LastDigestYear : pinned::LastBusyYear;
            for (int from = first; from <= last; from += pinned::CenturyYears) {
                auto const to = std::min(last, from + pinned::CenturyYears - 1);
                auto const digest = pinned::DigestYears(from, to, correction,
                                                        correction == 0 ? firstDays : unrecorded);
                out << correction << ' ' << from << ' ' << to << ' ' << std::hex << std::setw(16)
                    << std::setfill('0') << digest << std::dec << '\n';
            }
        }
    }
    {
        std::ofstream out(folder + "/firstdays.txt");
        pinned::WriteFirstDays(out, firstDays);
    }

    std::ofstream out(folder + "/searches.txt");
    for (int correction = -MaxHijriOffset; correction <= MaxHijriOffset; ++correction)
        for (int index = 0; index < pinned::MonthCount(); ++index) {
            auto const target = pinned::MonthAt(index);
            TDatePack g{};
            auto const kind = HijriToGregorian(target, g, [=] { return correction; });
            if (kind == THijriSearchResult::Exact && firstDays[index] &&
                g == DateFromDayNumber(*firstDays[index] - correction))
                continue;
            char const letter = kind == THijriSearchResult::Exact   ? 'E'
                                : kind == THijriSearchResult::After ? 'A'
                                                                    : 'N';
            out << correction << ' ' << target.Year << ' ' << target.Month << ' ' << letter << ' '
                << g.Day << ' ' << g.Month << ' ' << g.Year << '\n';
        }
    return 0;
}
