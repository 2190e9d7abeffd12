// Packs the calculated method's months of the Gregorian years 1..9999 into a
// C++ source file: moonleaf_pack_months OUTPUT.cpp. Run by the build, so the
// table always follows the conversion it is taken from.
#include "engine/CalculatedMethod.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    TCalculatedMethod const method;
    auto const first = method.FirstMonth();
    auto const last = method.LastMonth();
    // One slot for each month from first to last, both included, filled by a single Months call.
    std::vector<TMonthSpan> months(static_cast<std::size_t>(last - first + 1));
    method.Months(first, months);

    // One start past the last month must fall in a block too.
    auto const blockCount = months.size() / MonthsPerPackedBlock + 1;
    // Each block holds a run of MonthsPerPackedBlock months: the first day of its first month, and
    // one bit per month in Long, set when that month is LongestMonth. With N months per block and
    // 2N months, blockCount is 2N / N + 1 = 3, and the third block carries only the day after the
    // last month.
    std::vector<TPackedMonthBlock> blocks(blockCount);
    auto day = months.front().FirstDay;
    for (std::size_t i = 0; i < months.size(); ++i) {
        auto const& month = months[i];
        // A reader can rebuild a month from its bit only if each month begins where the one before
        // ended and is ShortestMonth or LongestMonth long. Any other month ends the run with
        // status 1 before the output is opened.
        if (month.FirstDay != day ||
            (month.Length != ShortestMonth && month.Length != LongestMonth)) {
            std::fprintf(stderr, "month %zu does not pack: first day %lld, %d days\n", i,
                         static_cast<long long>(month.FirstDay), month.Length);
            return 1;
        }
        auto& block = blocks[i / MonthsPerPackedBlock];
        // Only a block's first month stores its start. The months after it are found by adding up
        // the lengths their bits give.
        if (i % MonthsPerPackedBlock == 0)
            block.FirstDay = static_cast<int32_t>(day);
        if (month.Length == LongestMonth)
            block.Long |= uint64_t{1} << (i % MonthsPerPackedBlock);
        day += month.Length;
    }
    // When the months fill their blocks exactly, the spare block holds the day after the last
    // month. Otherwise that day is reached by adding up the lengths in the last, partly filled
    // block.
    if (months.size() % MonthsPerPackedBlock == 0)
        blocks.back().FirstDay = static_cast<int32_t>(day);

    auto* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Written by moonleaf_pack_months from the calculated method.\n"
                      "#include \"engine/MonthTable.h\"\n\n"
                      "namespace {\n\nconstexpr TPackedMonthBlock Blocks[] = {\n");
    for (auto const& block : blocks)
        std::fprintf(out, "    {0x%016llxu, %d},\n", static_cast<unsigned long long>(block.Long),
                     block.FirstDay);
    // The extern declaration comes before the const definition, so the table gets external linkage
    // instead of the internal linkage a namespace-scope const would have.
    std::fprintf(out,
                 "};\n\n} // namespace\n\n"
                 "extern const TPackedMonths CalculatedPackedMonths;\n"
                 "constinit const TPackedMonths CalculatedPackedMonths{%lld, %lld, Blocks};\n",
                 static_cast<long long>(first), static_cast<long long>(last));
    // Buffered writes may first fail at close, and status 1 lets the build see that.
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
