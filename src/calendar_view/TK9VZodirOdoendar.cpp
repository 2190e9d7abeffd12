#include "calendar_view/TK9VZodirOdoendar.h"

#include "calendar_view/EDateTimeError.h"
#include "calendar_view/TK9VStringGrid.h"
#include "core/Clock.h"
#include "engine/CalendarNames.h"
#include "engine/FastingDays.h"
#include "engine/MonthPage.h"
#include "engine/TodayText.h"
#include "platform/DesignFonts.h"
#include "widgets/ScaledPicture.h"
#include "widgets/TK9VButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <stdexcept>

namespace {
constexpr int ScreenDpi = 96; // the layout is in pixels of a 96 dpi screen
constexpr int PointsPerInch = 72;
constexpr int PanelHeight = 41; // the toolkit's default panel height
constexpr QRect PrevButtonRect{8, 8, 48, 25};
constexpr QRect NextButtonRect{313, 8, 48, 25};
constexpr QRect GregLabelRect{60, 8, 249, 13};
constexpr QRect IslamLabelRect{60, 22, 249, 13};
constexpr int ColWidth = 50;
constexpr int RowHeight = 36;
constexpr int HeaderRowHeight = 16;
constexpr int GridLineWidth = 2;
constexpr int LabelFontPoints = 8; // "Verdana", header labels and the grid
constexpr int DayFontPoints = 12;  // "Times New Roman" bold, both day numbers
constexpr int LegendFontPoints = 10;
constexpr int LargeTextExtent = 1000; // room for a text drawn from a point, unclipped
constexpr QRgb PanelColor = 0xFF000000;
constexpr QRgb LabelTextColor = 0xFFFFFFFF;
constexpr int32_t January = 1;
constexpr int32_t December = 12;

const std::array<QString, TK9VZodirOdoendar::GridCols> WeekdayTexts = {
    QStringLiteral("Sun"),  QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
    QStringLiteral("Thur"), QStringLiteral("Fri"), QStringLiteral("Sat")};
// Spoken in full: a screen reader says "Thur" letter by letter.
const std::array<QString, TK9VZodirOdoendar::GridCols> WeekdayNames = {
    QStringLiteral("Sunday"),    QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
    QStringLiteral("Saturday")};

// A font of the given point size as the pixel height a 96 dpi screen gives
// it, so that the texts fit the fixed cells on every screen.
QFont ScreenFont(const QString& Family, int Points, bool Bold) {
    QFont font(Family);
    font.setPixelSize((Points * ScreenDpi + PointsPerInch / 2) / PointsPerInch);
    font.setBold(Bold);
    return font;
}

// Text whose top left corner stands at Pos, as a canvas's TextOut puts it.
void DrawTextAt(QPainter& Canvas, const QPoint& Pos, const QString& Text) {
    Canvas.drawText(QRect(Pos, QSize(LargeTextExtent, LargeTextExtent)),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, Text);
}

QStaticText StaticText(const QString& Text, const QFont& Font) {
    QStaticText text(Text);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), Font);
    return text;
}

// Shared by every calendar. Each picture is read when a page first shows its
// holy day, not all at start: most pages show one or two of them; the finer
// drawings only when a dense screen first paints one. GUI thread only.
struct TEventBitmaps {
    std::array<QImage, HijriEventCount> Images;
    std::array<bool, HijriEventCount> Read{};
};

TEventBitmaps& SharedEventBitmaps(int Scale = 1) {
    static std::array<TEventBitmaps, 2> sets; // the ordinary and the finer drawings
    return sets[Scale > 1 ? 1 : 0];
}

const QImage& SharedEventBitmap(int Event, int Scale = 1) {
    auto& bitmaps = SharedEventBitmaps(Scale);
    auto const i = static_cast<std::size_t>(Event);
    if (!bitmaps.Read.at(i)) {
        const QString name = QString::fromStdString(HijriEventBitmapName(Event));
        bitmaps.Images[i] = LoadScaledImage(QStringLiteral(":/bitmaps/%1.png").arg(name), Scale);
        bitmaps.Read[i] = true;
    }
    return bitmaps.Images[i];
}
} // namespace

TK9VZodirOdoendar::TK9VZodirOdoendar(QWidget* parent)
    : QWidget(parent), FDayFont(ScreenFont(TimesNewRomanFamily, DayFontPoints, true)),
      FLegendFont(ScreenFont(TimesNewRomanFamily, LegendFontPoints, true)) {
    // Laid out once: laying out a short number anew costs more than
    // drawing it, and a page draws some sixty of them.
    for (int n = 0; n < int(FNumberTexts.size()); ++n)
        FNumberTexts[n] = StaticText(QString::number(n), FDayFont);
    FGregorianLegend = StaticText(GregorianLegendText, FLegendFont);
    FHijriLegend = StaticText(HijriLegendText, FLegendFont);
    //: The legend's second line on a page whose months Umm al-Qura's tables do
    //: not cover (1300-1600 A.H.): the calculated calendar stands in for it.
    FStandInLegend = StaticText(tr("Hijri Date (the calculated calendar is shown)"), FLegendFont);
    CreateControls();

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(PanelColor));
    setPalette(colours);
    setAutoFillBackground(true);
    resize(DefaultWidth, DefaultHeight);
    LayoutControls();

    ShowDatePack(CurrentDatePack());
}

void TK9VZodirOdoendar::CreateControls() {
    const QFont labelFont = ScreenFont(VerdanaFamily, LabelFontPoints, false);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    QPalette panelColours = pnlTop->palette();
    panelColours.setColor(QPalette::Window, QColor(PanelColor));
    pnlTop->setPalette(panelColours);
    pnlTop->setAutoFillBackground(true);

    btnPrev = new TK9VButton(pnlTop);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    btnPrev->setText(QStringLiteral("<< Prev"));
    btnPrev->setGeometry(PrevButtonRect);

    btnNext = new TK9VButton(pnlTop);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setText(QStringLiteral("Next >>"));
    btnNext->setGeometry(NextButtonRect);

    QPalette labelColours = panelColours;
    labelColours.setColor(QPalette::WindowText, QColor(LabelTextColor));
    for (QLabel** label : {&lblGreg, &lblIslam}) {
        *label = new QLabel(pnlTop);
        (*label)->setPalette(labelColours);
        (*label)->setAutoFillBackground(true);
        (*label)->setFont(labelFont);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    lblGreg->setObjectName(QStringLiteral("lblGreg"));
    lblGreg->setGeometry(GregLabelRect);
    lblIslam->setObjectName(QStringLiteral("lblIslam"));
    lblIslam->setGeometry(IslamLabelRect);

    grdMain = new TK9VStringGrid(GridCols, GridRows, this);
    grdMain->setObjectName(QStringLiteral("grdMain"));
    grdMain->setFont(labelFont);
    grdMain->SetFixedRows(1);
    grdMain->SetDefaultColWidth(ColWidth);
    grdMain->SetDefaultRowHeight(RowHeight);
    grdMain->SetRowHeight(0, HeaderRowHeight);
    grdMain->SetGridLineWidth(GridLineWidth);
    for (int c = 0; c < GridCols; ++c)
        grdMain->SetCell(c, 0, WeekdayTexts[c]);

    // Queued: paging may raise the refusal of a page, and an exception must
    // not unwind through the widget library's mouse handling, which is not
    // built for it (events and grab state would be left behind). Delivered as
    // an event of its own, it leaves only the event delivery, where the
    // program-wide handler takes it.
    connect(btnPrev, &QPushButton::clicked, this, &TK9VZodirOdoendar::PrevMonth,
            Qt::QueuedConnection);
    connect(btnNext, &QPushButton::clicked, this, &TK9VZodirOdoendar::NextMonth,
            Qt::QueuedConnection);
    grdMain->SetOnSelectCell([this](int Col, int Row) { return grdMainSelectCell(Col, Row); });
    grdMain->SetOnDrawCell(
        [this](QPainter& Canvas, int Col, int Row, const QRect& Rect, TGridDrawState State) {
            grdMainDrawCell(Canvas, Col, Row, Rect, State);
        });
    grdMain->SetOnPaintOver([this](QPainter& Canvas) { DrawLegend(Canvas); });
    grdMain->SetOnKeyDown([this](QKeyEvent& Event) { return grdMainKeyDown(Event); });
    grdMain->SetOnCellName([this](int Col, int Row) {
        return Row < grdMain->FixedRows() ? WeekdayNames.at(Col) : DayCellName(Col, Row);
    });
}

void TK9VZodirOdoendar::LayoutControls() {
    pnlTop->setGeometry(0, 0, width(), PanelHeight);
    grdMain->setGeometry(0, PanelHeight, width(), std::max(0, height() - PanelHeight));
}

void TK9VZodirOdoendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutControls();
}

const QImage& TK9VZodirOdoendar::EventBitmap(int Event) {
    return SharedEventBitmap(Event);
}

const std::array<QImage, HijriEventCount>& TK9VZodirOdoendar::EventBitmaps() {
    for (int i = 0; i < HijriEventCount; ++i)
        SharedEventBitmap(i);
    return SharedEventBitmaps().Images;
}

const TDayCell& TK9VZodirOdoendar::Days(int Col, int Row) const {
    return FDays.at(Col).at(Row);
}

void TK9VZodirOdoendar::ShowMonth(int32_t Year, int32_t Month) {
    // Refuse before storing anything: a refused page leaves the page shown,
    // FYear and FMonth in agreement, so paging and refreshing go on from it.
    if (Year < FirstShownYear)
        throw EDateTimeError(PreRangeText.toStdString());
    if (Year > LastShownYear)
        throw EDateTimeError(PostRangeText.toStdString());
    if (Month < January || Month > December)
        throw std::out_of_range("TK9VZodirOdoendar::ShowMonth: month outside 1..12");

    FYear = Year;
    FMonth = Month;
    // Built again only when something changed: announced starts make the
    // months around them give way, which is worth doing once, not per page.
    if (FPage.Correction() != FHijriOffSet || &FPage.Months() != &FCalendar.Months() ||
        FPage.Starts() != FCalendar.Starts())
        FPage = FCalendar.WithCorrection(FHijriOffSet);

    for (int c = 0; c < GridCols; ++c) {
        for (int r = 1; r < GridRows; ++r) {
            grdMain->SetCell(c, r, QString());
            FDays[c][r] = TDayCell{};
        }
    }
    const int days = DaysInGregorianMonth(Year, Month);
    for (int d = 1; d <= days; ++d) {
        const TCellPos cell = DayCellOf(Year, Month, d);
        grdMain->SetCell(cell.Col, cell.Row, QString::number(d));
    }

    lblIslam->setText(QString::fromStdString(PageHijriText(FPage, Year, Month)));
    // Only the ends of a page are asked: a method lends whole months.
    THijriDay first;
    THijriDay last;
    FPage.DayOf({1, Month, Year}, first);
    FPage.DayOf({days, Month, Year}, last);
    FStandIn = first.StandIn || last.StandIn;
    lblGreg->setText(QString::fromStdString(GregorianMonthName(Month)) + QStringLiteral(", ") +
                     QString::number(Year));
    grdMain->update();
}

void TK9VZodirOdoendar::ShowDate(const QDateTime& ADate) {
    const QDate date = ADate.date();
    TDatePack gregorian;
    SetDatePack(date.year(), date.month(), date.day(), gregorian);
    ShowDatePack(gregorian);
}

void TK9VZodirOdoendar::ShowDatePack(const TDatePack& GDate) {
    ShowMonth(GDate.Year, GDate.Month);
    SelectDay(GDate.Day);
}

void TK9VZodirOdoendar::RefreshMonth() {
    ShowMonth(FYear, FMonth);
    grdMainSelectCell(grdMain->Col(), grdMain->Row());
}

void TK9VZodirOdoendar::PrevMonth() {
    if (FMonth == January)
        ShowMonth(FYear - 1, December);
    else
        ShowMonth(FYear, FMonth - 1);
}

void TK9VZodirOdoendar::NextMonth() {
    if (FMonth == December)
        ShowMonth(FYear + 1, January);
    else
        ShowMonth(FYear, FMonth + 1);
}

void TK9VZodirOdoendar::SelectDay(int Day) {
    // A day that is not on the page selects nothing.
    if (Day < 1 || Day > DaysInGregorianMonth(FYear, FMonth))
        return;
    const TCellPos cell = DayCellOf(FYear, FMonth, Day);
    grdMain->SetCol(cell.Col);
    grdMain->SetRow(cell.Row);
}

bool TK9VZodirOdoendar::grdMainSelectCell(int Col, int Row) {
    // A copy: a handler may build another page while it runs.
    const TDayCell entry = FDays[Col][Row];
    std::string text = HijriEventDescriptionOf(entry.HDate);
    if (text.empty())
        text = HijriDateToStr(entry.HDate);
    emit OnDaySelect(this, entry.HDate, entry.GDate, QString::fromStdString(text));
    return true;
}

void TK9VZodirOdoendar::grdMainDrawCell(QPainter& Canvas, int Col, int Row, const QRect& Rect,
                                        TGridDrawState State) {
    if (Row < grdMain->FixedRows())
        return;
    // The current cell is plain light yellow with or without the focus (the
    // grid adds its focus rectangle afterwards); every other day cell shows
    // the window colour.
    Canvas.fillRect(Rect, State.Selected ? QColor(SelectedCellColor)
                                         : grdMain->palette().color(QPalette::Base));
    const QString text = grdMain->Cell(Col, Row);
    Canvas.setFont(FDayFont);
    Canvas.setPen(QColor(DayNumberColor));
    bool isDay = false;
    const int day = text.toInt(&isDay);
    if (isDay && day >= 0 && day < int(FNumberTexts.size()))
        Canvas.drawStaticText(Rect.topLeft() + DayNumberPos, FNumberTexts[day]);
    else
        DrawTextAt(Canvas, Rect.topLeft() + DayNumberPos, text);
    if (text.trimmed().isEmpty())
        return;

    const TDayCell& entry = CellDates(Col, Row);
    if (IsEmptyDatePack(entry.GDate))
        return;
    Canvas.setPen(QColor(HijriNumberColor));
    if (entry.HDate.Day >= 0 && entry.HDate.Day < int(FNumberTexts.size()))
        Canvas.drawStaticText(Rect.topLeft() + HijriNumberPos, FNumberTexts[entry.HDate.Day]);
    else
        DrawTextAt(Canvas, Rect.topLeft() + HijriNumberPos, QString::number(entry.HDate.Day));

    if (FFastingMarks && FastingDayOf(entry) != NoFastingDay) {
        // The free corner mirrors with the cell where the layout runs right to left.
        auto centre = FastingMarkCentre;
        if (layoutDirection() == Qt::RightToLeft)
            centre.setX(Rect.width() - 1 - centre.x());
        Canvas.save();
        Canvas.setRenderHint(QPainter::Antialiasing);
        Canvas.setPen(Qt::NoPen);
        Canvas.setBrush(QColor(FastingMarkColor));
        Canvas.drawEllipse(QPointF(Rect.topLeft() + centre), FastingMarkRadius, FastingMarkRadius);
        Canvas.restore();
    }

    const int event = FindHijriEvent(entry.HDate.Month, entry.HDate.Day);
    if (event != NoHijriEvent) {
        // The picture keeps its 16 x 16 place at every scale; a fractional
        // ratio scales the finer drawing down, smoothly rather than by
        // dropping pixels.
        const qreal ratio = Canvas.device()->devicePixelRatioF();
        const QImage& picture = SharedEventBitmap(event, PictureScale(ratio));
        Canvas.save();
        Canvas.setRenderHint(QPainter::SmoothPixmapTransform, ratio != picture.devicePixelRatio());
        Canvas.drawImage(
            QRect(Rect.topLeft() + EventBitmapPos, QSize(EventBitmapSize, EventBitmapSize)),
            picture);
        Canvas.restore();
    }
}

const TDayCell& TK9VZodirOdoendar::CellDates(int Col, int Row) {
    // A cell converts when it is first needed (painted, chosen by key, read
    // out) and keeps its dates for the page; the empty date marks one not
    // converted yet.
    TDayCell& entry = FDays.at(Col).at(Row);
    if (!IsEmptyDatePack(entry.GDate))
        return entry;
    bool isNumber = false;
    const int day = grdMain->Cell(Col, Row).trimmed().toInt(&isNumber);
    if (!isNumber)
        return entry;
    const TDatePack gregorian{day, FMonth, FYear};
    // A day that the correction carries past 9999 keeps empty dates and
    // shows no Hijri number.
    THijriDay told;
    if (FPage.DayOf(gregorian, told) == TConversionStatus::OutOfRange)
        return entry;
    entry.GDate = gregorian;
    entry.HDate = told.Hijri;
    return entry;
}

QString TK9VZodirOdoendar::DayCellName(int Col, int Row) {
    if (Row < grdMain->FixedRows() || grdMain->Cell(Col, Row).trimmed().isEmpty())
        return {};
    const TDayCell& entry = CellDates(Col, Row);
    bool isNumber = false;
    const int day = grdMain->Cell(Col, Row).trimmed().toInt(&isNumber);
    if (!isNumber)
        return {};
    QString name = WeekdayNames.at(DayOfWeek(FYear, FMonth, day) - 1) + QLatin1Char(' ') +
                   QString::number(day) + QLatin1Char(' ') +
                   QString::fromStdString(GregorianMonthName(FMonth)) + QLatin1Char(' ') +
                   QString::number(FYear);
    // The last days of 9999 that the correction carries out of range have
    // no Hijri date to tell.
    if (IsEmptyDatePack(entry.HDate))
        return name;
    name += QStringLiteral(", ") + QString::number(entry.HDate.Day) + QLatin1Char(' ') +
            QString::fromStdString(HijriMonthName(entry.HDate.Month)) + QLatin1Char(' ') +
            QString::number(entry.HDate.Year);
    const std::string holyDay = HijriEventDescriptionOf(entry.HDate);
    if (!holyDay.empty())
        name += QStringLiteral(", ") + QString::fromStdString(holyDay);
    if (FFastingMarks) {
        if (const int fast = FastingDayOf(entry); fast != NoFastingDay) {
            auto const& row = FastingDays.at(static_cast<std::size_t>(fast));
            //: Read out after a day's dates where the calendar marks the Sunnah
            //: fasting days; %1 names the fast ("Monday", "The White Days").
            name += tr(", a Sunnah fast: %1")
                        .arg(QString::fromUtf8(row.Name.data(), qsizetype(row.Name.size())));
        }
    }
    return name;
}

bool TK9VZodirOdoendar::grdMainKeyDown(QKeyEvent& Event) {
    // Shift and Control keep the grid's own meanings (Control+Home and
    // Control+End reach the corners).
    const Qt::KeyboardModifiers modifiers =
        Event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (modifiers.toInt() != 0)
        return false;
    const int col = grdMain->Col();
    const int row = grdMain->Row();
    bool isNumber = false;
    const int chosen = grdMain->Cell(col, row).trimmed().toInt(&isNumber);
    const int days = DaysInGregorianMonth(FYear, FMonth);

    int step = 0;
    switch (Event.key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -DaysPerWeek;
        break;
    case Qt::Key_Down:
        step = DaysPerWeek;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The same day of the other month, or its last day when it is shorter.
        const QDate first =
            QDate(FYear, FMonth, 1).addMonths(Event.key() == Qt::Key_PageUp ? -1 : 1);
        const int day = std::min(isNumber ? chosen : 1, first.daysInMonth());
        ChooseDate(QDate(first.year(), first.month(), day));
        return true;
    }
    case Qt::Key_Home: {
        const TDatePack today = Today();
        ChooseDate(QDate(today.Year, today.Month, today.Day));
        return true;
    }
    default:
        return false;
    }

    if (isNumber) {
        ChooseDate(QDate(FYear, FMonth, chosen).addDays(step));
        return true;
    }
    // From a blank cell the keys stay on the page: a cell before the 1st
    // counts as a day before it, one after the last as a day after it, and
    // the move ends on the nearest day of the month.
    const int cellDay = DayInCell(FYear, FMonth, TCellPos{col, row});
    ChooseDate(QDate(FYear, FMonth, std::clamp(cellDay + step, 1, days)));
    return true;
}

void TK9VZodirOdoendar::ChooseDate(const QDate& Date) {
    // Keys at the ends of the calendar's range stop there: a refusal box at
    // every repeat of a held key would help nobody.
    if (!Date.isValid() || Date.year() < FirstShownYear || Date.year() > LastShownYear)
        return;
    if (Date.year() != FYear || Date.month() != FMonth)
        ShowMonth(Date.year(), Date.month());
    const TCellPos cell = DayCellOf(FYear, FMonth, Date.day());
    CellDates(cell.Col, cell.Row);
    // One move, reported once, even when both coordinates change; and asked
    // again when the cell already is current, as a click asks.
    grdMain->MoveCurrent(cell.Col, cell.Row);
}

void TK9VZodirOdoendar::DrawLegend(QPainter& Canvas) const {
    Canvas.setFont(FLegendFont);
    Canvas.setPen(QColor(DayNumberColor));
    Canvas.drawStaticText(GregorianLegendPos, FGregorianLegend);
    Canvas.setPen(QColor(HijriNumberColor));
    Canvas.drawStaticText(HijriLegendPos, FStandIn ? FStandInLegend : FHijriLegend);
}

void TK9VZodirOdoendar::SetFastingMarks(bool Marks) {
    if (FFastingMarks == Marks)
        return;
    FFastingMarks = Marks;
    grdMain->update();
}

bool TK9VZodirOdoendar::HasFastingMark(int Col, int Row) {
    if (!FFastingMarks || Row < grdMain->FixedRows())
        return false;
    return FastingDayOf(CellDates(Col, Row)) != NoFastingDay;
}

int TK9VZodirOdoendar::FastingDayOf(const TDayCell& Entry) const {
    if (IsEmptyDatePack(Entry.GDate) || IsEmptyDatePack(Entry.HDate))
        return NoFastingDay;
    return FindFastingDay(Entry.HDate,
                          DayOfWeek(Entry.GDate.Year, Entry.GDate.Month, Entry.GDate.Day));
}

TDatePack TK9VZodirOdoendar::Today() const {
    return FToday ? FToday() : CurrentDatePack();
}
