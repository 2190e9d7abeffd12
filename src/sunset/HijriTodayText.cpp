#include "sunset/HijriTodayText.h"

#include "core/DateTexts.h"
#include "sunset/HijriToday.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

TDatePack DatePackOf(QDate Date) {
    return TDatePack{Date.day(), Date.month(), Date.year()};
}

QString Note(const char* Text) {
    return QCoreApplication::translate("HijriTodayText", Text);
}

} // namespace

TToldToday TellToday(const THijriCalendar& Calendar, const QDateTime& Moment, bool FromSunset,
                     const std::optional<TPlace>& Place) {
    TToldToday today;
    auto const hijriToday = HijriTodayAt(Moment, FromSunset, Place);
    today.Clock = Moment.date();
    today.Gregorian = DatePackOf(hijriToday.Gregorian);
    today.NextChange = hijriToday.NextChange;
    today.SinceEvening = hijriToday.Gregorian != today.Clock;
    today.AtSunset = hijriToday.AtSunset;
    if (Calendar.DayOf(today.Gregorian, today.Told) == TConversionStatus::OutOfRange)
        today.Told = THijriDay{};
    return today;
}

QString DayNotes(const THijriDay& Told) {
    //: After a Hijri date: the day lies after the last announced month start,
    //: so the date is the calendar's prediction, not yet confirmed.
    return Told.Approximate ? Note(QT_TRANSLATE_NOOP("HijriTodayText", "predicted")) : QString();
}

QString TodayNotes(const TToldToday& Today) {
    QStringList notes;
    if (Today.SinceEvening)
        notes << (Today.AtSunset
                      //: After today's Hijri date: the Hijri day began at this evening's sunset.
                      ? Note(QT_TRANSLATE_NOOP("HijriTodayText", "since sunset"))
                      //: After today's Hijri date: the Hijri day began at 19:30 local time,
                      //: the evening hour used where no sunset is known.
                      // The hour in the digits of the date beside it.
                      : LocalDigits(Note(QT_TRANSLATE_NOOP("HijriTodayText", "since 19:30"))));
    if (auto const predicted = DayNotes(Today.Told); !predicted.isEmpty())
        notes << predicted;
    //: Between two notes after a date, as in "(since sunset, predicted)".
    return notes.join(Note(QT_TRANSLATE_NOOP("HijriTodayText", ", ")));
}

QString WithNotes(const QString& Text, const QString& Notes) {
    if (Notes.isEmpty())
        return Text;
    //: A date or description (%1) with notes about it (%2).
    return Note(QT_TRANSLATE_NOOP("HijriTodayText", "%1 (%2)")).arg(Text, Notes);
}

QString TodayTip(const THijriCalendar& Calendar, const TToldToday& Today) {
    if (IsEmptyDatePack(Today.Told.Hijri))
        return GregorianDateText(DatePackOf(Today.Clock));
    THijriDay told;
    auto const text = TodayTipText(Calendar, Today.Gregorian, told);
    auto const notes = TodayNotes(Today);
    if (notes.isEmpty() && !Today.SinceEvening)
        return text;
    // TodayText's first line is the Hijri date and its second the
    // Gregorian date of the same day.
    auto lines = text.split(QStringLiteral("\r\n"));
    lines[0] = WithNotes(lines[0], notes);
    if (lines.size() > 1)
        lines[1] = GregorianDateText(DatePackOf(Today.Clock));
    return lines.join(QStringLiteral("\r\n"));
}

QString TipWithin(QString Tip, int Correction, qsizetype Limit) {
    auto const lineBreak = QStringLiteral("\r\n");
    if (Tip.size() > Limit && Correction != 0)
        Tip.remove(lineBreak + CorrectionText(Correction));
    if (Tip.size() <= Limit)
        return Tip;
    auto const cut = Tip.lastIndexOf(lineBreak, Limit);
    if (cut <= 0)
        return Tip.left(Limit);
    Tip.truncate(cut);
    while (Tip.endsWith(lineBreak)) // the blank line before the holy day's
        Tip.chop(lineBreak.size());
    return Tip;
}
