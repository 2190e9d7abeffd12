#include "calendar_view/TK9VZodirOdoendar.h"

#include "calendar_view/EDateTimeError.h"
#include "calendar_view/MonthPage.h"
#include "calendar_view/TK9VStringGrid.h"
#include "core/Clock.h"
#include "engine/CalendarNames.h"
#include "engine/HijriConversion.h"
#include "widgets/TK9VButton.h"

#include <QLabel>
#include <QPainter>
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

// Read once, when a calendar first asks, and shared by every calendar.
const std::array<QImage, HijriEventCount>& SharedEventBitmaps() {
    static const auto bitmaps = [] {
        std::array<QImage, HijriEventCount> images;
        for (int i = 0; i < HijriEventCount; ++i) {
            const QString name = QString::fromStdString(HijriEventBitmapName(i));
            images[i] = QImage(QStringLiteral(":/bitmaps/%1.png").arg(name));
        }
        return images;
    }();
    return bitmaps;
}
} // namespace

TK9VZodirOdoendar::TK9VZodirOdoendar(QWidget* parent)
    : QWidget(parent), FDayFont(ScreenFont(QStringLiteral("Times New Roman"), DayFontPoints, true)),
      FLegendFont(ScreenFont(QStringLiteral("Times New Roman"), LegendFontPoints, true)) {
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
    const QFont labelFont = ScreenFont(QStringLiteral("Verdana"), LabelFontPoints, false);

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
}

void TK9VZodirOdoendar::LayoutControls() {
    pnlTop->setGeometry(0, 0, width(), PanelHeight);
    grdMain->setGeometry(0, PanelHeight, width(), std::max(0, height() - PanelHeight));
}

void TK9VZodirOdoendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutControls();
}

const std::array<QImage, HijriEventCount>& TK9VZodirOdoendar::EventBitmaps() {
    return SharedEventBitmaps();
}

const TDayCell& TK9VZodirOdoendar::Days(int Col, int Row) const {
    return FDays.at(Col).at(Row);
}

TDatePack TK9VZodirOdoendar::HijriOf(int32_t Year, int32_t Month, int32_t Day) const {
    TDatePack gregorian;
    SetDatePack(Year, Month, Day, gregorian);
    TDatePack hijri;
    GregorianToHijri(gregorian, FPageOffSet, hijri);
    return hijri;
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
    FPageOffSet = FHijriOffSet;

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

    // Only the first and the last day name the Hijri months of the header. In
    // December 9999 a positive correction carries the last days past the
    // conversion's range; the last day that still has a Hijri date stands in.
    const TDatePack first = HijriOf(Year, Month, 1);
    int lastDay = days;
    while (lastDay > 1 && !ConvertibleWithCorrection(TDatePack{lastDay, Month, Year}, FPageOffSet))
        --lastDay;
    const TDatePack last = HijriOf(Year, Month, lastDay);
    QString islam = QString::fromStdString(HijriMonthName(first.Month));
    const QString lastName = QString::fromStdString(HijriMonthName(last.Month));
    if (lastName != islam)
        islam += QStringLiteral(" - ") + lastName;
    islam += QStringLiteral(", ") + QString::number(last.Year);
    lblIslam->setText(islam);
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
    DrawTextAt(Canvas, Rect.topLeft() + DayNumberPos, text);
    if (text.trimmed().isEmpty())
        return;

    // A cell converts when it is first painted and keeps its dates for the
    // page; the empty date marks one not converted yet.
    TDayCell& entry = FDays[Col][Row];
    if (IsEmptyDatePack(entry.GDate)) {
        bool isNumber = false;
        const int day = text.trimmed().toInt(&isNumber);
        if (!isNumber)
            return;
        const TDatePack gregorian{day, FMonth, FYear};
        // A day that the correction carries past 9999 keeps empty dates and
        // shows no Hijri number; converting it would report an input range
        // error from inside painting, once per repaint.
        if (!ConvertibleWithCorrection(gregorian, FPageOffSet))
            return;
        entry.GDate = gregorian;
        GregorianToHijri(entry.GDate, FPageOffSet, entry.HDate);
    }
    Canvas.setPen(QColor(HijriNumberColor));
    DrawTextAt(Canvas, Rect.topLeft() + HijriNumberPos, QString::number(entry.HDate.Day));

    const int event = FindHijriEvent(entry.HDate.Month, entry.HDate.Day);
    if (event != NoHijriEvent)
        Canvas.drawImage(Rect.topLeft() + EventBitmapPos, EventBitmaps()[event]);
}

void TK9VZodirOdoendar::DrawLegend(QPainter& Canvas) const {
    Canvas.setFont(FLegendFont);
    Canvas.setPen(QColor(DayNumberColor));
    DrawTextAt(Canvas, GregorianLegendPos, GregorianLegendText);
    Canvas.setPen(QColor(HijriNumberColor));
    DrawTextAt(Canvas, HijriLegendPos, HijriLegendText);
}
