#include "calendar_view/TK9VZodirOdoendar.h"

#include "calendar_view/EDateTimeError.h"
#include "calendar_view/TK9VStringGrid.h"
#include "core/Clock.h"
#include "core/DateTexts.h"
#include "engine/FastingDays.h"
#include "engine/MonthPage.h"
#include "platform/DesignFonts.h"
#include "platform/FontSubstitutes.h"
#include "widgets/FormKit.h"
#include "widgets/ScaledPicture.h"
#include "widgets/TK9VAccessible.h"
#include "widgets/TK9VButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStaticText>
#include <QtMath>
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
constexpr int NavCaptionRoom = 6; // the flat button's frame and a pixel's air each side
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

// A font of the given point size as the pixel height a 96 dpi screen gives
// it, so that the texts fit the fixed cells on every screen.
QFont ScreenFont(const QString& Family, int Points, bool Bold) {
    QFont font = DrawnFont(Family);
    font.setPixelSize((Points * ScreenDpi + PointsPerInch / 2) / PointsPerInch);
    font.setBold(Bold);
    return font;
}

// Text whose top left corner stands at Pos, as a canvas's TextOut puts it.
void DrawTextAt(QPainter& Canvas, const QPoint& Pos, const QString& Text) {
    Canvas.drawText(QRect(Pos, QSize(LargeTextExtent, LargeTextExtent)),
                    Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextDontClip |
                        Qt::TextSingleLine,
                    Text);
}

// Where a part Width wide that the design puts Offset from the left edge of
// Box stands: right to left it keeps that distance from the right edge.
int PartLeft(const QRect& Box, int Offset, int Width, bool RightToLeft) {
    return RightToLeft ? Box.left() + Box.width() - Offset - Width : Box.left() + Offset;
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
// Two texts a screen reader reads as one, parted by the language's comma
// ("، " in Arabic script).
QString ReadTogether(const QString& First, const QString& Second) {
    //: Joins two texts a screen reader reads as one: the grid's Gregorian and Hijri
    //: captions, the legend's two lines, the parts of a day's name (its dates, its holy day).
    return TK9VZodirOdoendar::tr("%1, %2").arg(First, Second);
}

} // namespace

TK9VZodirOdoendar::TK9VZodirOdoendar(QWidget* parent) : QWidget(parent) {
    // Laid out once: laying out a short number anew costs more than
    // drawing it, and a page draws some sixty of them.
    CreateControls();
    PrepareTexts();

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
    btnPrev->setGeometry(PrevButtonRect);

    btnNext = new TK9VButton(pnlTop);
    btnNext->setObjectName(QStringLiteral("btnNext"));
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
    // Every day cell is painted whole by grdMainDrawCell; the grid's own
    // look would only be laid out to be covered.
    grdMain->SetOwnerDrawsCells(true);
    grdMain->SetOnDrawCell(
        [this](QPainter& Canvas, int Col, int Row, const QRect& Rect, TGridDrawState State) {
            grdMainDrawCell(Canvas, Col, Row, Rect, State);
        });
    grdMain->SetOnPaintOver([this](QPainter& Canvas) { DrawLegend(Canvas); });
    grdMain->SetOnKeyDown([this](QKeyEvent& Event) { return grdMainKeyDown(Event); });
    grdMain->SetOnCellName([this](int Col, int Row) {
        // Spoken in full: a screen reader says "Thur" letter by letter.
        return Row < grdMain->FixedRows() ? WeekdayText(WeekdayOfColumn(Col, FFirstDay))
                                          : DayCellName(Col, Row);
    });
}

void TK9VZodirOdoendar::PrepareTexts() {
    // Made again for each language: one of the Arabic script takes its
    // words from a family that has all its letters.
    FDayFont = ScreenFont(TimesNewRomanFamily, DayFontPoints, true);
    FLegendFont = ScreenFont(TimesNewRomanFamily, LegendFontPoints, true);
    //: Pages back a month. Right to left the button stands at the right; the arrows (mirrored
    //: there by the text's direction) point outwards.
    btnPrev->setText(tr("<< Prev"));
    //: Pages on a month.
    btnNext->setText(tr("Next >>"));
    // A longer translated caption widens its button inwards, the labels
    // between them giving way; the English captions keep the design's sizes.
    auto const need = [](const TK9VButton* Button, const char* Source) {
        if (Button->text() == QLatin1String(Source))
            return 0;
        return Button->fontMetrics().horizontalAdvance(Button->text()) + NavCaptionRoom;
    };
    auto const prevWidth = std::max(PrevButtonRect.width(), need(btnPrev, "<< Prev"));
    auto const nextWidth = std::max(NextButtonRect.width(), need(btnNext, "Next >>"));
    SetDesignGeometry(btnPrev,
                      QRect(PrevButtonRect.topLeft(), QSize(prevWidth, PrevButtonRect.height())));
    SetDesignGeometry(btnNext, QRect(NextButtonRect.right() + 1 - nextWidth, NextButtonRect.top(),
                                     nextWidth, NextButtonRect.height()));
    auto const labelsLeft = GregLabelRect.left() + prevWidth - PrevButtonRect.width();
    auto const labelsRight = GregLabelRect.right() - (nextWidth - NextButtonRect.width());
    SetDesignGeometry(lblGreg, QRect(QPoint(labelsLeft, GregLabelRect.top()),
                                     QPoint(labelsRight, GregLabelRect.bottom())));
    SetDesignGeometry(lblIslam, QRect(QPoint(labelsLeft, IslamLabelRect.top()),
                                      QPoint(labelsRight, IslamLabelRect.bottom())));
    // Back at their design places; right to left they mirror again (the
    // window, which sees a change of language first, mirrored them before).
    MirrorChildren(this);
    FFirstDay = TextStyle().FirstDayOfWeek;
    for (int c = 0; c < GridCols; ++c)
        grdMain->SetCell(c, 0, WeekdayShortText(WeekdayOfColumn(c, FFirstDay)));
    for (int n = 0; n < int(FNumberTexts.size()); ++n)
        FNumberTexts[n] = StaticText(LocalDigits(QString::number(n)), FDayFont);
    //: Legend under the month grid, in the colour of the Gregorian day numbers.
    FGregorianLegend = StaticText(tr("Gregorian (Christian) Date"), FLegendFont);
    //: Legend under the month grid, in the colour of the Hijri day numbers.
    FHijriLegend = StaticText(tr("Hijri Date (small probability of 1-2 day error)"), FLegendFont);
    //: The legend's second line on a page whose months Umm al-Qura's tables do
    //: not cover (1300-1600 A.H.): the calculated calendar stands in for it.
    FStandInLegend = StaticText(tr("Hijri Date (the calculated calendar is shown)"), FLegendFont);
}

void TK9VZodirOdoendar::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        auto const firstDay = FFirstDay;
        PrepareTexts();
        if (FYear == 0)
            return;
        // The page again, its captions in the new language; with another
        // first day of the week the chosen day moves to its new column.
        bool isDay = false;
        auto const chosen = grdMain->Cell(grdMain->Col(), grdMain->Row()).trimmed().toInt(&isDay);
        ShowMonth(FYear, FMonth);
        if (isDay && firstDay != FFirstDay)
            SelectDay(chosen);
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        grdMain->update();
    }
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
        throw EDateTimeError(
            LocalDigits(tr("Function not supported. Date is pre 1800 C.E.!")).toStdString());
    if (Year > LastShownYear)
        throw EDateTimeError(
            LocalDigits(tr("Function not supported. Date is post 9999 C.E.!")).toStdString());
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
        const TCellPos cell = DayCellOf(Year, Month, d, FFirstDay);
        grdMain->SetCell(cell.Col, cell.Row, QString::number(d));
    }

    lblIslam->setText(PageHijriCaption(FPage, Year, Month));
    // Only the ends of a page are asked: a method lends whole months.
    THijriDay first;
    THijriDay last;
    FPage.DayOf({1, Month, Year}, first);
    FPage.DayOf({days, Month, Year}, last);
    FStandIn = first.StandIn || last.StandIn;
    lblGreg->setText(PageGregorianCaption(Year, Month));
    // The table is named by the page it shows, and the legend, which is only
    // painted, is what a screen reader reads as its description.
    grdMain->setAccessibleName(SpokenText(ReadTogether(lblGreg->text(), lblIslam->text())));
    grdMain->setAccessibleDescription(
        ReadTogether(FGregorianLegend.text(), (FStandIn ? FStandInLegend : FHijriLegend).text()));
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
    const TCellPos cell = DayCellOf(FYear, FMonth, Day, FFirstDay);
    grdMain->SetCol(cell.Col);
    grdMain->SetRow(cell.Row);
}

bool TK9VZodirOdoendar::grdMainSelectCell(int Col, int Row) {
    // A copy: a handler may build another page while it runs.
    const TDayCell entry = FDays[Col][Row];
    QString text = HolyDayDescriptionOf(entry.HDate);
    if (text.isEmpty())
        text = HijriDateText(entry.HDate);
    emit OnDaySelect(this, entry.HDate, entry.GDate, text);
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
    // Right to left the cell is mirrored: the Gregorian number top right,
    // the picture top left, the Hijri number bottom left.
    auto const rtl = layoutDirection() == Qt::RightToLeft;
    auto const drawNumber = [&](const QPoint& Pos, int Number) {
        const bool cached = Number >= 0 && Number < int(FNumberTexts.size());
        const QString shown = cached ? QString() : LocalDigits(QString::number(Number));
        const int width = cached ? qCeil(FNumberTexts[Number].size().width())
                                 : Canvas.fontMetrics().horizontalAdvance(shown);
        const QPoint at(PartLeft(Rect, Pos.x(), width, rtl), Rect.top() + Pos.y());
        if (cached)
            Canvas.drawStaticText(at, FNumberTexts[Number]);
        else
            DrawTextAt(Canvas, at, shown);
    };
    bool isDay = false;
    const int day = text.toInt(&isDay);
    if (isDay)
        drawNumber(DayNumberPos, day);
    if (text.trimmed().isEmpty())
        return;

    const TDayCell& entry = CellDates(Col, Row);
    if (IsEmptyDatePack(entry.GDate))
        return;
    Canvas.setPen(QColor(HijriNumberColor));
    drawNumber(HijriNumberPos, entry.HDate.Day);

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
        Canvas.drawImage(QRect(PartLeft(Rect, EventBitmapPos.x(), EventBitmapSize, rtl),
                               Rect.top() + EventBitmapPos.y(), EventBitmapSize, EventBitmapSize),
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
    QString name = WeekdayText(DayOfWeek(FYear, FMonth, day)) + QLatin1Char(' ') +
                   LocalNumber(day) + QLatin1Char(' ') + GregorianMonthText(FMonth) +
                   QLatin1Char(' ') + LocalNumber(FYear);
    // The last days of 9999 that the correction carries out of range have
    // no Hijri date to tell.
    if (IsEmptyDatePack(entry.HDate))
        return name;
    name = ReadTogether(name, LocalNumber(entry.HDate.Day) + QLatin1Char(' ') +
                                  HijriMonthText(entry.HDate.Month) + QLatin1Char(' ') +
                                  LocalNumber(entry.HDate.Year));
    const QString holyDay = HolyDayDescriptionOf(entry.HDate);
    if (!holyDay.isEmpty())
        name = ReadTogether(name, holyDay);
    if (FFastingMarks) {
        if (const int fast = FastingDayOf(entry); fast != NoFastingDay) {
            //: Read out after a day's dates where the calendar marks the Sunnah
            //: fasting days; %1 names the fast ("Monday", "The White Days").
            name += tr(", a Sunnah fast: %1").arg(FastingRowName(fast));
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
    // Right to left the day after stands to the left: the arrows move the
    // way they point.
    const int forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (Event.key()) {
    case Qt::Key_Left:
        step = -forward;
        break;
    case Qt::Key_Right:
        step = forward;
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
    const int cellDay = DayInCell(FYear, FMonth, TCellPos{col, row}, FFirstDay);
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
    const TCellPos cell = DayCellOf(FYear, FMonth, Date.day(), FFirstDay);
    CellDates(cell.Col, cell.Row);
    // One move, reported once, even when both coordinates change; and asked
    // again when the cell already is current, as a click asks.
    grdMain->MoveCurrent(cell.Col, cell.Row);
}

void TK9VZodirOdoendar::DrawLegend(QPainter& Canvas) const {
    auto const rtl = layoutDirection() == Qt::RightToLeft;
    auto const area = grdMain->contentsRect().translated(-grdMain->contentsRect().topLeft());
    auto const at = [&](const QPoint& Pos, const QStaticText& Text) {
        return QPoint(PartLeft(area, Pos.x(), qCeil(Text.size().width()), rtl), Pos.y());
    };
    Canvas.setFont(FLegendFont);
    Canvas.setPen(QColor(DayNumberColor));
    Canvas.drawStaticText(at(GregorianLegendPos, FGregorianLegend), FGregorianLegend);
    Canvas.setPen(QColor(HijriNumberColor));
    auto const& hijriLegend = FStandIn ? FStandInLegend : FHijriLegend;
    Canvas.drawStaticText(at(HijriLegendPos, hijriLegend), hijriLegend);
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
