#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"
#include "engine/HijriEvents.h"
#include "engine/Ranges.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLabel;
class QPainter;
class TK9VButton;
class TK9VStringGrid;
struct TGridDrawState;

Q_DECLARE_METATYPE(TDatePack)

// The two dates of one day cell; all zero while the cell holds no day or has
// not been painted since its page was built.
struct TDayCell {
    TDatePack HDate;
    TDatePack GDate;
};

// The month calendar: one Gregorian month as a grid of weeks, from the first
// day of the week in force (Sunday in English), right to left where the
// language reads so.
// Every day cell shows its Gregorian day, its Hijri day (told by the page's
// calendar the first time the cell is painted, then cached) and the picture
// of its holy day;
// the header names the Hijri months and year that the page covers. Moving
// the current cell, by the user or the owner, raises OnDaySelect.
//
// From the keyboard the arrow keys move the chosen day by a day or a week,
// paging when they leave the month; Page Up and Page Down page the months
// and Home goes to today. Such a move reports the chosen day with its dates,
// exactly as a click on it does. To assistive technology the grid is a table
// whose cells name their full Gregorian and Hijri dates and holy day.
class TK9VZodirOdoendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int HijriOffSet READ HijriOffSet WRITE SetHijriOffSet)

public:
    static constexpr int DefaultWidth = 388;
    static constexpr int DefaultHeight = 400;
    static constexpr int GridCols = 7;
    static constexpr int GridRows = 7; // the header row and six week rows

    static constexpr QRgb DayNumberColor = 0xFF000080;    // navy
    static constexpr QRgb HijriNumberColor = 0xFF008000;  // green
    static constexpr QRgb SelectedCellColor = 0xFFFFFFB7; // light yellow
    static constexpr QRgb FastingMarkColor = 0xFFC06000;  // dark orange, apart from both numbers

    // Where a day cell's parts stand, from the cell's top left corner.
    static constexpr QPoint DayNumberPos{2, 2};
    static constexpr QPoint HijriNumberPos{31, 16};
    static constexpr QPoint EventBitmapPos{32, 1};
    static constexpr int EventBitmapSize = 16;
    // The fasting day's mark: a dot in the corner the two numbers leave free,
    // below the Gregorian day and before the Hijri one.
    static constexpr QPoint FastingMarkCentre{8, 28};
    static constexpr int FastingMarkRadius = 3;
    // The legend, in grid client coordinates, below the last week row.
    static constexpr QPoint GregorianLegendPos{4, 248};
    static constexpr QPoint HijriLegendPos{4, 264};

    static_assert(FirstShownYear == 1800 && LastShownYear == 9999, "the texts name the years");

    explicit TK9VZodirOdoendar(QWidget* parent = nullptr);

    // Builds the page of that month; the current cell keeps its place. Years
    // before 1800 and after 9999 raise EDateTimeError and change nothing.
    void ShowMonth(int32_t Year, int32_t Month);
    // ShowMonth of the date's month, then SelectDay of its day.
    void ShowDate(const QDateTime& ADate);
    void ShowDatePack(const TDatePack& GDate);
    // Builds the page again (a changed HijriOffSet takes effect) and reports
    // the current cell, whose dates are empty until it is painted.
    void RefreshMonth();
    void PrevMonth();
    void NextMonth();
    // Makes the cell of that day current, column first, then row; each
    // coordinate that changes raises OnDaySelect, exactly as a user's move.
    void SelectDay(int Day);

    // Only stored: the page shown keeps its dates until it is built again.
    int HijriOffSet() const { return FHijriOffSet; }
    void SetHijriOffSet(int Value) { FHijriOffSet = Value; }
    // The calculation method and the announced month starts of the pages
    // built from now on (the calculated method and none until set); their
    // correction is HijriOffSet's, whatever Calendar says.
    void SetCalendar(const THijriCalendar& Calendar) { FCalendar = Calendar; }
    // The calendar the page shown was built with: what its cells say, and
    // whether a day is a prediction (THijriDay::Approximate).
    const THijriCalendar& PageCalendar() const { return FPage; }
    // Marks the Sunnah fasting days with a small dot; off until set.
    void SetFastingMarks(bool Marks);
    bool FastingMarks() const { return FFastingMarks; }
    // Whether a day cell holds a marked fasting day.
    bool HasFastingMark(int Col, int Row);
    // Where "today" is (the Home key): the clock's date unless set, as when
    // the Hijri day begins at sunset and the evening has come.
    void SetTodaySource(std::function<TDatePack()> Today) { FToday = std::move(Today); }
    // The page's months lent by another method (Umm al-Qura outside its
    // years shows the calculated calendar): the legend says so.
    bool ShowsStandIn() const { return FStandIn; }

    int Year() const { return FYear; }
    int Month() const { return FMonth; }
    // The dates of a day cell, columns 0..6, week rows 1..6.
    const TDayCell& Days(int Col, int Row) const;
    // What a day cell says to a screen reader: "Sunday 13 December 2026,
    // 4 Rajab 1448", followed by ", " and the holy day's description on a
    // holy day; empty for a blank cell.
    QString DayCellName(int Col, int Row);

    // The holy-day picture of one row of the holy-day table, shared by every
    // calendar and read when first asked for; EventBitmaps reads them all.
    static const QImage& EventBitmap(int Event);
    static const std::array<QImage, HijriEventCount>& EventBitmaps();

    QWidget* pnlTop = nullptr;
    TK9VButton* btnPrev = nullptr;
    TK9VButton* btnNext = nullptr;
    QLabel* lblGreg = nullptr;
    QLabel* lblIslam = nullptr;
    TK9VStringGrid* grdMain = nullptr;

signals:
    // Sender is the calendar. Both dates are all zero for a blank cell and
    // for a cell not painted since its page was built; HDateStr is then empty,
    // else the holy day's description or the Hijri date text.
    void OnDaySelect(QObject* Sender, const TDatePack& HDate, const TDatePack& GDate,
                     const QString& HDateStr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    // The texts of the language in force: buttons, header, digits, legend.
    void PrepareTexts();
    void LayoutControls();
    bool grdMainSelectCell(int Col, int Row);
    void grdMainDrawCell(QPainter& Canvas, int Col, int Row, const QRect& Rect,
                         TGridDrawState State);
    void DrawLegend(QPainter& Canvas) const;
    bool grdMainKeyDown(QKeyEvent& Event);
    // Shows the date's month if another one is shown, then makes its cell
    // current with its dates filled in, as a click on the painted cell would.
    void ChooseDate(const QDate& Date);
    // The cell's dates, converted now if the cell has not been painted since
    // its page was built.
    const TDayCell& CellDates(int Col, int Row);

    TDatePack Today() const;
    // The fasting day of a cell's dates, or NoFastingDay.
    int FastingDayOf(const TDayCell& Entry) const;

    int32_t FYear = 0;
    int32_t FMonth = 0;
    int32_t FHijriOffSet = 0;
    int FFirstDay = 1; // the weekday of column 0, 1 = Sunday
    THijriCalendar FCalendar;
    // The calendar the page shown was built with (FCalendar with
    // HijriOffSet); its cells are told by it when first painted, whatever
    // HijriOffSet and the calendar hold by then.
    THijriCalendar FPage;
    // Indexed [column][row]; row 0 is the header and stays empty.
    std::array<std::array<TDayCell, GridRows>, GridCols> FDays{};

    QFont FDayFont;
    QFont FLegendFont;
    // Day numbers 0..31 in FDayFont, for both numbers of a cell.
    std::array<QStaticText, 32> FNumberTexts;
    QStaticText FGregorianLegend;
    QStaticText FHijriLegend;
    QStaticText FStandInLegend;
    bool FFastingMarks = false;
    bool FStandIn = false;
    std::function<TDatePack()> FToday;
};
