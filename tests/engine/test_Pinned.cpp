// Holds the conversion to its recorded output (data/, see PinnedTable.h):
// every day of 1..9999 and every first day of a month of 1215..6060, forward,
// and the reverse search's result for each of those first days, with every
// correction. A change of any converted day fails here.
#include "CorrectionRows.h"
#include "PinnedTable.h"
#include "engine/CalendarNames.h"
#include "engine/HijriConversion.h"

#include <QtTest>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace {

// Throws instead of handing back a failed stream, so a missing or unreadable recorded file stops
// the test with its name rather than letting the read loops below end at once.
std::ifstream Open(const char* name) {
    std::ifstream in(std::string(ENGINE_PINS) + "/" + name);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + name);
    return in;
}

// The static local is filled by the lambda on the first call only, so firstdays.txt is parsed once
// and every later call returns the same vector; an empty optional is a month with no recorded
// first day.
const std::vector<std::optional<int64_t>>& FirstDays() {
    static auto const days = [] {
        auto in = Open("firstdays.txt");
        return pinned::ReadFirstDays(in);
    }();
    return days;
}

QString Text(const TDatePack& d) {
    return QString("%1-%2-%3").arg(d.Year).arg(d.Month).arg(d.Day);
}

} // namespace

class TestPinned : public QObject {
    Q_OBJECT
private slots:
    // One entry per month index, and the first index must land on the recorded day number of 24
    // May 1800.
    void recordedTablesAreWhole() {
        QCOMPARE(static_cast<int>(FirstDays().size()), pinned::MonthCount());
        QCOMPARE(*FirstDays().front(), DayNumber(1800, 5, 24)); // 1 Muharram 1215
    }

    void everyDayConvertsAsRecorded_data() { AddCorrectionRows(); }
    void everyDayConvertsAsRecorded() {
        QFETCH(int, correction);
        auto in = Open("digests.txt");
        // DigestYears fills this with the first day of each month it converts; only with
        // correction 0 is it compared below.
        std::vector<std::optional<int64_t>> firstDays(pinned::MonthCount());
        int centuries = 0;
        int c = 0, from = 0, to = 0;
        std::string recorded;
        // Each line of digests.txt is a correction, a first and last year and a digest; rows of
        // other corrections are skipped, so each data row checks its own.
        while (in >> c >> from >> to >> recorded) {
            if (c != correction)
                continue;
            ++centuries;
            auto const digest = pinned::DigestYears(from, to, correction, firstDays);
            char own[17];
            // Sixteen zero-padded lowercase hex digits, the form write_pins gives with std::hex,
            // setw(16) and setfill('0'), so the two strings compare as text.
            std::snprintf(own, sizeof own, "%016llx", static_cast<unsigned long long>(digest));
            if (recorded != own)
                QFAIL(qPrintable(QString("years %1..%2 convert differently").arg(from).arg(to)));
        }
        // Counting the rows makes a truncated digests file fail instead of passing on fewer years;
        // correction 0 is recorded over many more centuries than the others.
        QCOMPARE(centuries, correction == 0 ? 100 : 6);
        // Only correction 0 has its first days recorded in firstdays.txt, so the month-by-month
        // check is for it alone.
        if (correction != 0)
            return;
        // The same days again, month by month, to name the first that moved.
        for (int index = 0; index < pinned::MonthCount(); ++index)
            if (firstDays[index] != FirstDays()[index])
                QFAIL(qPrintable("day 1 of " + Text(pinned::MonthAt(index)) + " moved"));
    }

    void everyFirstDayIsFoundAsRecorded_data() { AddCorrectionRows(); }
    void everyFirstDayIsFoundAsRecorded() {
        QFETCH(int, correction);
        // searches.txt holds only the searches whose result is not the Exact first day from
        // firstdays.txt shifted by the correction, keyed here by month index.
        std::map<int, std::pair<THijriSearchResult, TDatePack>> recorded;
        auto in = Open("searches.txt");
        int c = 0;
        TDatePack target{1, 0, 0};
        char kind = 0;
        TDatePack g{};
        // A line reads correction, Hijri year, Hijri month, a letter, then Gregorian day, month
        // and year; E is Exact, A is After, any other letter NotFound.
        while (in >> c >> target.Year >> target.Month >> kind >> g.Day >> g.Month >> g.Year)
            if (c == correction)
                recorded[pinned::IndexOf(target)] = {kind == 'E'   ? THijriSearchResult::Exact
                                                     : kind == 'A' ? THijriSearchResult::After
                                                                   : THijriSearchResult::NotFound,
                                                     g};
        for (int index = 0; index < pinned::MonthCount(); ++index) {
            auto const target = pinned::MonthAt(index);
            // With no recorded exception, the search must hit the recorded first day moved back by
            // the correction: first day number N with correction 1 expects the Gregorian date of N
            // − 1.
            std::pair<THijriSearchResult, TDatePack> expected{THijriSearchResult::NotFound, {}};
            if (auto const found = recorded.find(index); found != recorded.end())
                expected = found->second;
            else if (auto const first = FirstDays()[index])
                expected = {THijriSearchResult::Exact, DateFromDayNumber(*first - correction)};
            else
                QFAIL(qPrintable("no record for " + Text(target)));
            TDatePack result{};
            auto const kindFound = HijriToGregorian(target, result, [=] { return correction; });
            if (kindFound != expected.first || result != expected.second)
                QFAIL(qPrintable(Text(target) + ": " + Text(result) + " instead of " +
                                 Text(expected.second)));
        }
    }
};

QTEST_APPLESS_MAIN(TestPinned)
#include "test_Pinned.moc"
