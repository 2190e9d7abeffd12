#include "shell/AnnouncedStarts.h"

#include "core/DateTexts.h"
#include "methods/Methods.h"
#include "settings/Settings.h"
#include "shell/Application.h"
#include "widgets/DlgMsg.h"

#include <QCoreApplication>
#include <algorithm>

TStartCheck AnnounceMonthStart(const TMonthStart& Start) {
    auto const inForce = CalendarInForce();
    auto accepted = inForce.Starts();
    auto check = AddMonthStart(inForce.Months(), accepted, Start);
    if (check.Verdict == TStartVerdict::TooFar) {
        // Too far on its own, it may continue a start left out for the same
        // reason and hold it in turn: the calendar made with it decides, as
        // it will at every start.
        auto starts = inForce.Starts();
        for (auto const& refused : inForce.Refused())
            starts.push_back(refused.Start);
        RemoveMonthStart(starts, Start.Year, Start.Month);
        starts.push_back(Start);
        THijriCalendar const with(inForce.Months(), inForce.Correction(), starts);
        if (std::find(with.Starts().begin(), with.Starts().end(), Start) != with.Starts().end()) {
            accepted = with.Starts();
            check = {};
        }
    }
    if (!check.Accepted())
        return check;
    // The entries left out stay beside the new list, in month order.
    for (auto const& refused : inForce.Refused())
        if (!(refused.Start.Year == Start.Year && refused.Start.Month == Start.Month) &&
            std::find(accepted.begin(), accepted.end(), refused.Start) == accepted.end())
            accepted.push_back(refused.Start);
    std::stable_sort(
        accepted.begin(), accepted.end(), [](const TMonthStart& A, const TMonthStart& B) {
            return HijriMonthNumber(A.Year, A.Month) < HijriMonthNumber(B.Year, B.Month);
        });
    Settings.Calendar.MonthStarts = accepted;
    SaveCalendarSettings();
    return check;
}

bool WithdrawMonthStart(int32_t Year, int32_t Month) {
    if (!RemoveMonthStart(Settings.Calendar.MonthStarts, Year, Month))
        return false;
    SaveCalendarSettings();
    return true;
}

void ShowStartRefusal(const TStartCheck& Check, TCalculationMethod Method) {
    //: The heading when a month start (typed, or an answer to the sighting
    //: question) cannot stand; the reason follows.
    ShowMsgDlg(nullptr, mkWarning, MsgHeightSmall, true,
               QCoreApplication::translate("AnnouncedStarts", "Month Start Not Recorded"),
               StartRefusalText(Check, Method), mbOK);
}
