#include "notices/SightingQuestion.h"

#include "core/DateTexts.h"
#include "engine/Ranges.h"
#include "notices/ShortHijriDate.h"
#include "sunset/HijriToday.h"
#include "sunset/LocalTime.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int32_t Ramadhan = 9;
constexpr int32_t Shawwal = 10;
constexpr int32_t DhuAlHijjah = 12;
constexpr int32_t LastDayAsked = 29;
// The hour of the next morning that ends the evening's question.
constexpr int QuestionEndHour = 6;

QString Tr(const char* Text) {
    return QCoreApplication::translate("SightingQuestion", Text);
}

TDatePack AddDays(const TDatePack& Date, int Days) {
    return DateFromDayNumber(DayNumber(Date.Year, Date.Month, Date.Day) + Days);
}

THijriYearMonth NextMonth(const THijriYearMonth& Month) {
    return HijriYearMonth(HijriMonthNumber(Month.Year, Month.Month) + 1);
}

// The question of the evening that ends Evening (a Gregorian date), if that
// day is a 29th.
std::optional<TSightingQuestion> QuestionOf(const THijriCalendar& Calendar, QDate Evening,
                                            const std::optional<TPlace>& Place,
                                            const QTimeZone& Zone) {
    TDatePack const evening{Evening.day(), Evening.month(), Evening.year()};
    THijriDay told;
    if (Calendar.DayOf(evening, told) == TConversionStatus::OutOfRange ||
        told.Hijri.Day != LastDayAsked)
        return std::nullopt;
    TSightingQuestion question;
    question.Evening = evening;
    question.Month = {told.Hijri.Year, told.Hijri.Month};
    auto const next = NextMonth(question.Month);
    question.IfSeen = {next.Year, next.Month, AddDays(evening, 1)};
    question.IfNotSeen = {next.Year, next.Month, AddDays(evening, 2)};
    // The calendar's last evenings: an answer would announce a start past
    // its last day, which no calendar can take.
    if (question.IfNotSeen.FirstDay.Year > LastConvertibleYear)
        return std::nullopt;
    question.From = HijriDayChangeOn(Evening, Place, Zone);
    // Where the Sun sets after midnight, the evening's change is the next
    // day's start and the question still gets its night.
    question.Until =
        std::max(LocalMoment(Evening.addDays(1), QTime(QuestionEndHour, 0), Zone), question.From);
    return question;
}

// Whether Choice asks before the month NextMonth (1..12) begins.
bool AsksBefore(TSightingChoice Choice, int32_t NextMonth) {
    switch (Choice) {
    case TSightingChoice::Never:
        return false;
    case TSightingChoice::HolyMonths:
        return NextMonth == Ramadhan || NextMonth == Shawwal || NextMonth == DhuAlHijjah;
    case TSightingChoice::EveryMonth:
        return true;
    }
    return false;
}

} // namespace

std::optional<TSightingQuestion> SightingQuestionAt(const THijriCalendar& Calendar,
                                                    const TCalendarSettings& Settings,
                                                    const QDateTime& Moment,
                                                    const std::optional<TPlace>& Place) {
    if (Settings.SightingQuestion == TSightingChoice::Never)
        return std::nullopt;
    auto const zone = ZoneOfMoment(Moment);
    // After midnight the evening is still yesterday's.
    for (auto const evening : {Moment.date(), Moment.date().addDays(-1)}) {
        auto question = QuestionOf(Calendar, evening, Place, zone);
        if (!question || Moment < question->From || Moment >= question->Until)
            continue;
        auto const& next = question->IfSeen;
        auto const announced = std::any_of(
            Calendar.Starts().begin(), Calendar.Starts().end(), [&](const TMonthStart& Start) {
                return Start.Year == next.Year && Start.Month == next.Month;
            });
        if (!AsksBefore(Settings.SightingQuestion, next.Month) ||
            Settings.SightingAsked == question->Month || announced)
            return std::nullopt;
        return question;
    }
    return std::nullopt;
}

QString SightingQuestionText() {
    return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "Was the new crescent seen tonight?"));
}

namespace {

// The question stays until the morning: past midnight, the day an answer
// makes has begun.
bool PastMidnight(const TSightingQuestion& Question, const QDateTime& Moment) {
    return Moment.isValid() && Moment.date() > QDate(Question.Evening.Year, Question.Evening.Month,
                                                     Question.Evening.Day);
}

} // namespace

QString SightingYesText(const TSightingQuestion& Question, const QDateTime& Moment) {
    auto const day = ShortHijriDay({1, Question.IfSeen.Month, Question.IfSeen.Year});
    if (PastMidnight(Question, Moment))
        //: An answer to "Was the new crescent seen tonight?" given after
        //: midnight; %1 is the day it makes today, "1 Ramadhan".
        return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "Yes: today is %1")).arg(day);
    //: An answer to "Was the new crescent seen tonight?"; %1 is the day it
    //: makes tomorrow, "1 Ramadhan".
    return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "Yes: tomorrow is %1")).arg(day);
}

QString SightingNoText(const TSightingQuestion& Question, const QDateTime& Moment) {
    auto const day = ShortHijriDay({30, Question.Month.Month, Question.Month.Year});
    if (PastMidnight(Question, Moment))
        //: An answer to "Was the new crescent seen tonight?" given after
        //: midnight; %1 is the day it makes today, "30 Sha'ban".
        return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "No: today is %1")).arg(day);
    //: An answer to "Was the new crescent seen tonight?"; %1 is the day it
    //: makes tomorrow, "30 Sha'ban".
    return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "No: tomorrow is %1")).arg(day);
}

QString SightingLaterText() {
    //: The third answer to "Was the new crescent seen tonight?": ask again in a while.
    return Tr(QT_TRANSLATE_NOOP("SightingQuestion", "Ask later"));
}

QString SightingBodyText(const TSightingQuestion& Question) {
    //: Under "Was the new crescent seen tonight?"; %1 is the month that
    //: begins tomorrow or the day after, "Ramadhan 1447".
    return Tr(QT_TRANSLATE_NOOP("SightingQuestion",
                                "Your answer sets the first day of %1 in the calendar."))
        .arg(HijriMonthOfYearText(HijriMonthNumber(Question.IfSeen.Year, Question.IfSeen.Month)));
}
