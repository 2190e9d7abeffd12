#include "calendar_view/EDateTimeError.h"
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "core/DateTexts.h"
#include "engine/Engine.h"
#include "engine/MonthPage.h"
#include "widgets/FormKit.h"
#include "widgets/TK9VButton.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

const QDateTime Today(QDate(2024, 3, 15), QTime(10, 0)); // a Friday: column 5, week row 3
const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor LightYellow(255, 255, 183);
const QColor White(255, 255, 255);

QStringList CaughtErrors;

// Stands in for the program-wide error handler: exceptions that leave an
// event handler are caught where the event is delivered, and recorded.
class TErrorCatchingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* Receiver, QEvent* Event) override {
        try {
            return QApplication::notify(Receiver, Event);
        } catch (const std::exception& Error) {
            CaughtErrors << QString::fromUtf8(Error.what());
            return false;
        }
    }
};

TDatePack Date(int Day, int Month, int Year) {
    TDatePack pack;
    SetDatePack(Year, Month, Day, pack);
    return pack;
}

// The grid's pixels; cells are placed inside its 3-D border.
QImage GridImage(TK9VZodirOdoendar& Calendar) {
    return Calendar.grdMain->grab().toImage();
}

QRect CellOnImage(TK9VZodirOdoendar& Calendar, int Col, int Row) {
    return Calendar.grdMain->CellRect(Col, Row).translated(
        Calendar.grdMain->contentsRect().topLeft());
}

QPoint CellCentre(TK9VZodirOdoendar& Calendar, int Col, int Row) {
    return CellOnImage(Calendar, Col, Row).center();
}

int PixelsOf(const QImage& Image, const QRect& Area, const QColor& Colour) {
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Image.pixelColor(x, y) == Colour)
                ++count;
    return count;
}

bool ShowsPicture(const QImage& Image, const QRect& Cell, const QImage& Picture) {
    const QPoint origin = Cell.topLeft() + TK9VZodirOdoendar::EventBitmapPos;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if (Image.pixel(origin + QPoint(x, y)) != Picture.pixel(x, y))
                return false;
    return true;
}

// The day texts of a page read row by row, blanks as 0.
std::vector<int> ReadPage(TK9VZodirOdoendar& Calendar) {
    std::vector<int> days;
    for (int r = 1; r < TK9VZodirOdoendar::GridRows; ++r)
        for (int c = 0; c < TK9VZodirOdoendar::GridCols; ++c)
            days.push_back(Calendar.grdMain->Cell(c, r).toInt());
    return days;
}

// The paging buttons page from a queued call: deliver it.
void Click(QWidget* Button) {
    QTest::mouseClick(Button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
}

struct TDaySelect {
    TDatePack HDate;
    TDatePack GDate;
    QString HDateStr;
};

TDaySelect Event(const QSignalSpy& Spy, int Index) {
    const QList<QVariant>& arguments = Spy.at(Index);
    return {arguments.at(1).value<TDatePack>(), arguments.at(2).value<TDatePack>(),
            arguments.at(3).toString()};
}

} // namespace

class TestTK9VZodirOdoendar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void construction();
    void layout_data();
    void layout();
    void header_data();
    void header();
    void selectEvents_data();
    void selectEvents();
    void movesRightAfterBuildReportEmptyDates();
    void gridMovesByKeysAndClicks();
    void ownerDrawnCellsAreLeftToTheOwner();
    void keysMoveTheChosenDay_data();
    void keysMoveTheChosenDay();
    void keysFromABlankCellStayOnThePage();
    void readsAsATable();
    void focusFollowsTheChosenDay();
    void paging();
    void refusedPagesChangeNothing_data();
    void refusedPagesChangeNothing();
    void lastDaysOfYear9999();
    void offsetTakesEffectOnlyWithNextPage();
    void aPageConvertsNoMoreThanItsDays();
    void holyDayCellPixels();
    void everyHolyDayCarriesItsPicture();
    void rightToLeftWithSaturdayFirst();

private:
    std::unique_ptr<TK9VZodirOdoendar> Make();
};

void TestTK9VZodirOdoendar::initTestCase() {
    qRegisterMetaType<TDatePack>();
    SetClockSource([] { return Today; });
}

void TestTK9VZodirOdoendar::cleanupTestCase() {
    SetClockSource({});
}

std::unique_ptr<TK9VZodirOdoendar> TestTK9VZodirOdoendar::Make() {
    return std::make_unique<TK9VZodirOdoendar>();
}

void TestTK9VZodirOdoendar::construction() {
    auto calendar = Make();
    QCOMPARE(calendar->size(), QSize(388, 400));
    QCOMPARE(calendar->Year(), 2024);
    QCOMPARE(calendar->Month(), 3);
    QCOMPARE(calendar->grdMain->Col(), 5);
    QCOMPARE(calendar->grdMain->Row(), 3);
    QCOMPARE(calendar->grdMain->Cell(5, 3), QStringLiteral("15"));

    QCOMPARE(calendar->pnlTop->geometry(), QRect(0, 0, 388, 41));
    QCOMPARE(calendar->btnPrev->geometry(), QRect(8, 8, 48, 25));
    QCOMPARE(calendar->btnPrev->text(), QStringLiteral("<< Prev"));
    QCOMPARE(calendar->btnNext->geometry(), QRect(313, 8, 48, 25));
    QCOMPARE(calendar->btnNext->text(), QStringLiteral("Next >>"));
    QCOMPARE(calendar->lblGreg->geometry(), QRect(60, 8, 249, 13));
    QCOMPARE(calendar->lblIslam->geometry(), QRect(60, 22, 249, 13));
    QCOMPARE(calendar->grdMain->geometry(), QRect(0, 41, 388, 359));
    QCOMPARE(calendar->findChild<TK9VButton*>(QStringLiteral("btnNext")), calendar->btnNext);

    const QStringList weekdays{"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c)
        QCOMPARE(calendar->grdMain->Cell(c, 0), weekdays[c]);

    // Header 16 high, six rows of 36, lines of 2: the rows end at 246.
    QCOMPARE(calendar->grdMain->CellRect(0, 0), QRect(0, 0, 50, 16));
    QCOMPARE(calendar->grdMain->CellRect(1, 1), QRect(52, 18, 50, 36));
    QCOMPARE(calendar->grdMain->CellRect(6, 6).bottom() + 1 + 2, 246);

    // The main window shrinks the control; the grid follows below the strip.
    calendar->resize(370, 338);
    calendar->grab(); // a hidden widget takes its resize when it is first rendered
    QCOMPARE(calendar->grdMain->geometry(), QRect(0, 41, 370, 297));
}

void TestTK9VZodirOdoendar::layout_data() {
    QTest::addColumn<int>("Year");
    QTest::addColumn<int>("Month");
    QTest::addColumn<int>("FirstCol");
    QTest::addColumn<int>("LastCol");
    QTest::addColumn<int>("LastRow");

    QTest::newRow("Sep 2024 starts on Sunday") << 2024 << 9 << 0 << 1 << 5;
    QTest::newRow("Jan 2024 starts on Monday") << 2024 << 1 << 1 << 3 << 5;
    QTest::newRow("Oct 2024 starts on Tuesday") << 2024 << 10 << 2 << 4 << 5;
    QTest::newRow("May 2024 starts on Wednesday") << 2024 << 5 << 3 << 5 << 5;
    QTest::newRow("Feb 2024 (leap) starts on Thursday") << 2024 << 2 << 4 << 4 << 5;
    QTest::newRow("Mar 2024: 31 days from Friday, six rows") << 2024 << 3 << 5 << 0 << 6;
    QTest::newRow("Aug 2020: 31 days from Saturday, six rows") << 2020 << 8 << 6 << 1 << 6;
    QTest::newRow("Jun 2024: 30 days from Saturday, six rows") << 2024 << 6 << 6 << 0 << 6;
    QTest::newRow("Feb 2015: common year from Sunday, rows 1-4") << 2015 << 2 << 0 << 6 << 4;
    QTest::newRow("Jan 1800, the first page") << 1800 << 1 << 3 << 5 << 5;
    QTest::newRow("Dec 9999, the last page") << 9999 << 12 << 3 << 5 << 5;
}

void TestTK9VZodirOdoendar::layout() {
    QFETCH(int, Year);
    QFETCH(int, Month);
    QFETCH(int, FirstCol);
    QFETCH(int, LastCol);
    QFETCH(int, LastRow);

    auto calendar = Make();
    calendar->ShowMonth(Year, Month);
    const int days = DaysInGregorianMonth(Year, Month);
    QCOMPARE(calendar->grdMain->Cell(FirstCol, 1), QStringLiteral("1"));
    QCOMPARE(calendar->grdMain->Cell(LastCol, LastRow), QString::number(days));

    // Read row by row, the page holds blanks, 1..N in order, then blanks.
    std::vector<int> expected(42, 0);
    for (int d = 1; d <= days; ++d)
        expected[FirstCol + d - 1] = d;
    QCOMPARE(ReadPage(*calendar), expected);
}

void TestTK9VZodirOdoendar::header_data() {
    QTest::addColumn<int>("Year");
    QTest::addColumn<int>("Month");
    QTest::addColumn<int>("OffSet");
    QTest::addColumn<QString>("Islam");
    QTest::addColumn<QString>("Greg");

    QTest::newRow("inside one Hijri month") << 1807 << 11 << 0 << "Ramadhan, 1222"
                                            << "November, 1807";
    QTest::newRow("touching two") << 2024 << 3 << 0 << "Sha'ban - Ramadhan, 1445"
                                  << "March, 2024";
    QTest::newRow("crossing the Hijri new year")
        << 2004 << 2 << 0 << "Dhu Al-Hijjah - Muharram, 1425"
        << "February, 2004";
    QTest::newRow("touching three: first and last only")
        << 1805 << 1 << 0 << "Ramadhan - Dhu Al-Qi'da, 1219"
        << "January, 1805";
    QTest::newRow("correction -1 moves the 1st into the month before")
        << 1807 << 11 << -1 << "Sha'ban - Ramadhan, 1222"
        << "November, 1807";
    // The conversion named the last days of 9999 a month ahead (24 Rabi'
    // Al-Thani after 22 Rabi' Al-Awwal); their month is Rabi' Al-Awwal.
    QTest::newRow("Dec 9999 with +2: the last convertible day names the end")
        << 9999 << 12 << 2 << "Rabi' Al-Awwal, 9666"
        << "December, 9999";
}

void TestTK9VZodirOdoendar::header() {
    QFETCH(int, Year);
    QFETCH(int, Month);
    QFETCH(int, OffSet);
    QFETCH(QString, Islam);
    QFETCH(QString, Greg);

    auto calendar = Make();
    calendar->SetHijriOffSet(OffSet);
    calendar->ShowMonth(Year, Month);
    QCOMPARE(calendar->lblIslam->text(), Islam);
    QCOMPARE(calendar->lblGreg->text(), Greg);
}

void TestTK9VZodirOdoendar::selectEvents_data() {
    QTest::addColumn<int>("Col");
    QTest::addColumn<int>("Row");
    QTest::addColumn<TDatePack>("HDate");
    QTest::addColumn<TDatePack>("GDate");
    QTest::addColumn<QString>("HDateStr");

    // March 2024 begins on a Friday; 11 March is 1 Ramadhan 1445.
    QTest::newRow("blank cell") << 0 << 1 << TDatePack{} << TDatePack{} << QString();
    QTest::newRow("holy day: 1 Ramadhan") << 1 << 3 << Date(1, 9, 1445) << Date(11, 3, 2024)
                                          << "Beginning of Ramadhan - First day of Fasting.";
    QTest::newRow("folded holy day: 20 Ramadhan")
        << 6 << 5 << Date(20, 9, 1445) << Date(30, 3, 2024)
        << "Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within "
           "last ten days of Ramadhan).";
    QTest::newRow("ordinary day") << 2 << 3 << Date(2, 9, 1445) << Date(12, 3, 2024)
                                  << "2nd Ramadhan, 1445 A.H.";
    QTest::newRow("day between two holy days")
        << 4 << 5 << Date(18, 9, 1445) << Date(28, 3, 2024) << "18th Ramadhan, 1445 A.H.";
}

void TestTK9VZodirOdoendar::selectEvents() {
    QFETCH(int, Col);
    QFETCH(int, Row);
    QFETCH(TDatePack, HDate);
    QFETCH(TDatePack, GDate);
    QFETCH(QString, HDateStr);

    auto calendar = Make();
    GridImage(*calendar); // paints every cell once
    QSignalSpy spy(calendar.get(), &TK9VZodirOdoendar::OnDaySelect);
    QTest::mouseClick(calendar->grdMain, Qt::LeftButton, {}, CellCentre(*calendar, Col, Row));

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QObject*>(), calendar.get());
    const TDaySelect event = Event(spy, 0);
    QCOMPARE(event.HDate, HDate);
    QCOMPARE(event.GDate, GDate);
    QCOMPARE(event.HDateStr, HDateStr);
    QCOMPARE(calendar->grdMain->Col(), Col);
    QCOMPARE(calendar->grdMain->Row(), Row);
}

void TestTK9VZodirOdoendar::movesRightAfterBuildReportEmptyDates() {
    auto calendar = Make(); // 15 March 2024 current at (5, 3)
    GridImage(*calendar);
    QSignalSpy spy(calendar.get(), &TK9VZodirOdoendar::OnDaySelect);

    // The same cell: nothing changes, nothing is raised.
    calendar->SelectDay(15);
    QCOMPARE(spy.count(), 0);
    // A day that the page does not hold: nothing either.
    calendar->ShowMonth(2024, 4);
    calendar->SelectDay(31);
    QCOMPARE(spy.count(), 0);

    // 9 April 2024 stands at (2, 2): one event per changed coordinate, both
    // reporting entries the new page has not filled yet.
    calendar->ShowDatePack(Date(9, 4, 2024));
    QCOMPARE(spy.count(), 2);
    for (int i = 0; i < spy.count(); ++i) {
        const TDaySelect event = Event(spy, i);
        QVERIFY(IsEmptyDatePack(event.HDate));
        QVERIFY(IsEmptyDatePack(event.GDate));
        QVERIFY(event.HDateStr.isEmpty());
    }
    QCOMPARE(calendar->grdMain->Col(), 2);
    QCOMPARE(calendar->grdMain->Row(), 2);

    // Only the column changes: one event.
    spy.clear();
    calendar->ShowDate(QDateTime(QDate(2024, 4, 10), QTime(23, 59)));
    QCOMPARE(spy.count(), 1);

    // A refresh reports the current cell once, emptied, even after painting.
    GridImage(*calendar);
    spy.clear();
    calendar->RefreshMonth();
    QCOMPARE(spy.count(), 1);
    QVERIFY(IsEmptyDatePack(Event(spy, 0).GDate));

    // Once painted, the user's click on the current cell reports its dates.
    GridImage(*calendar);
    spy.clear();
    QTest::mouseClick(calendar->grdMain, Qt::LeftButton, {}, CellCentre(*calendar, 3, 2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Event(spy, 0).GDate, Date(10, 4, 2024));
}

void TestTK9VZodirOdoendar::gridMovesByKeysAndClicks() {
    // The grid's own moves, which every key its owner leaves alone gets.
    TK9VStringGrid grid(TK9VZodirOdoendar::GridCols, TK9VZodirOdoendar::GridRows);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(36);
    grid.SetRowHeight(0, 16);
    grid.SetGridLineWidth(2);
    grid.resize(grid.sizeHint());
    grid.SetCol(5);
    grid.SetRow(3);
    int asked = 0;
    grid.SetOnSelectCell([&asked](int, int) { return ++asked > 0; });
    auto centre = [&grid](int Col, int Row) {
        return grid.CellRect(Col, Row).translated(grid.contentsRect().topLeft()).center();
    };

    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 3));
    QTest::keyClick(&grid, Qt::Key_Right); // at the edge: no move, no event
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 1));
    QCOMPARE(asked, 3);

    // The header row can be neither reached nor clicked.
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centre(2, 0));
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 1));
    QCOMPARE(asked, 3);

    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Home);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(0, 2));
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 6));
    QCOMPARE(asked, 7);

    // A click on a grid line or below the rows moves nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 300));
    QCOMPARE(asked, 7);

    // A key hook that takes a key leaves the grid standing.
    grid.SetOnKeyDown([](QKeyEvent& Event) { return Event.key() == Qt::Key_Left; });
    QTest::keyClick(&grid, Qt::Key_Left);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 6));
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(std::pair(grid.Col(), grid.Row()), std::pair(6, 5));
}

void TestTK9VZodirOdoendar::ownerDrawnCellsAreLeftToTheOwner() {
    // The owner paints nothing: whatever shows in a day cell is the grid's.
    TK9VStringGrid grid(2, 2);
    grid.SetOwnerDrawsCells(true);
    int drawn = 0;
    grid.SetOnDrawCell([&drawn](QPainter&, int, int, const QRect&, TGridDrawState) { ++drawn; });
    grid.resize(grid.sizeHint());
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            grid.SetCell(c, r, QStringLiteral("8888"));
    const QImage image = grid.grab().toImage();
    QCOMPARE(drawn, 4);
    auto const cell = [&grid](int Col, int Row) {
        return grid.CellRect(Col, Row).translated(grid.contentsRect().topLeft());
    };
    // The header keeps the grid's look and text; a day cell, current or not,
    // gets neither fill nor text from the grid.
    const QRect inside = cell(0, 0).adjusted(1, 1, -1, -1);
    QVERIFY(PixelsOf(image, inside, grid.palette().color(QPalette::Button)) <
            inside.width() * inside.height() - 10);
    for (int c = 0; c < 2; ++c) {
        const QRect body = cell(c, 1);
        QCOMPARE(PixelsOf(image, body, QColor(TK9VStringGrid::GridLineColor)),
                 body.width() * body.height());
    }
}

void TestTK9VZodirOdoendar::keysMoveTheChosenDay_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("chosen"); // invalid: nothing moves, nothing is reported

    const QDate mar15(2024, 3, 15);
    QTest::newRow("Right: the next day") << mar15 << int(Qt::Key_Right) << QDate(2024, 3, 16);
    QTest::newRow("Right from Saturday: Sunday of the next week")
        << QDate(2024, 3, 16) << int(Qt::Key_Right) << QDate(2024, 3, 17);
    QTest::newRow("Left from the 1st pages back")
        << QDate(2024, 3, 1) << int(Qt::Key_Left) << QDate(2024, 2, 29);
    QTest::newRow("Down: a week later") << mar15 << int(Qt::Key_Down) << QDate(2024, 3, 22);
    QTest::newRow("Down past the month's end pages on")
        << QDate(2024, 3, 29) << int(Qt::Key_Down) << QDate(2024, 4, 5);
    QTest::newRow("Up past the 1st pages back")
        << QDate(2024, 3, 3) << int(Qt::Key_Up) << QDate(2024, 2, 25);
    QTest::newRow("Page Down: the same day of the next month")
        << mar15 << int(Qt::Key_PageDown) << QDate(2024, 4, 15);
    QTest::newRow("Page Up to a shorter month: its last day")
        << QDate(2024, 3, 31) << int(Qt::Key_PageUp) << QDate(2024, 2, 29);
    QTest::newRow("Page Down over the year's end")
        << QDate(2024, 12, 31) << int(Qt::Key_PageDown) << QDate(2025, 1, 31);
    QTest::newRow("Home: today from another year")
        << QDate(2025, 6, 3) << int(Qt::Key_Home) << Today.date();
    QTest::newRow("Home on today's page: reported again") << mar15 << int(Qt::Key_Home) << mar15;
    QTest::newRow("Left from 1 January 1800: stays")
        << QDate(1800, 1, 1) << int(Qt::Key_Left) << QDate();
    QTest::newRow("Page Down from December 9999: stays")
        << QDate(9999, 12, 1) << int(Qt::Key_PageDown) << QDate();
}

void TestTK9VZodirOdoendar::keysMoveTheChosenDay() {
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(QDate, chosen);

    auto calendar = Make();
    TK9VStringGrid* grid = calendar->grdMain;
    calendar->ShowDatePack(Date(start.day(), start.month(), start.year()));
    QSignalSpy spy(calendar.get(), &TK9VZodirOdoendar::OnDaySelect);
    CaughtErrors.clear();
    QTest::keyClick(grid, Qt::Key(key));
    QVERIFY(CaughtErrors.isEmpty()); // the range's ends refuse silently

    const QDate shown = chosen.isValid() ? chosen : start;
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()),
             std::pair(shown.year(), shown.month()));
    const TCellPos cell = DayCellOf(shown.year(), shown.month(), shown.day());
    QCOMPARE(std::pair(grid->Col(), grid->Row()), std::pair(cell.Col, cell.Row));
    if (!chosen.isValid()) {
        QCOMPARE(spy.count(), 0);
        return;
    }

    // One report, with the day's real dates although the new page has not
    // been painted: the same report a click on the painted cell gives.
    QCOMPARE(spy.count(), 1);
    const TDaySelect byKey = Event(spy, 0);
    QCOMPARE(byKey.GDate, Date(chosen.day(), chosen.month(), chosen.year()));
    GridImage(*calendar);
    QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(*calendar, cell.Col, cell.Row));
    QCOMPARE(spy.count(), 2);
    const TDaySelect byClick = Event(spy, 1);
    QCOMPARE(byKey.HDate, byClick.HDate);
    QCOMPARE(byKey.GDate, byClick.GDate);
    QCOMPARE(byKey.HDateStr, byClick.HDateStr);
    QVERIFY(!byKey.HDateStr.isEmpty());
}

void TestTK9VZodirOdoendar::keysFromABlankCellStayOnThePage() {
    auto calendar = Make(); // March 2024: the 1st is a Friday (column 5)
    TK9VStringGrid* grid = calendar->grdMain;
    QSignalSpy spy(calendar.get(), &TK9VZodirOdoendar::OnDaySelect);
    QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(*calendar, 0, 1)); // blank
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2024, 3));
    QCOMPARE(Event(spy, spy.count() - 1).GDate, Date(1, 3, 2024));

    QTest::mouseClick(grid, Qt::LeftButton, {}, CellCentre(*calendar, 2, 6)); // after the 31st
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2024, 3));
    QCOMPARE(Event(spy, spy.count() - 1).GDate, Date(31, 3, 2024));
}

void TestTK9VZodirOdoendar::readsAsATable() {
    auto calendar = Make();
    calendar->ShowDatePack(Date(13, 12, 2026));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar->grdMain);
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid != nullptr);
    QCOMPARE(std::pair(grid->rowCount(), grid->columnCount()), std::pair(6, 7));
    QCOMPARE(table->childCount(), 42);
    QCOMPARE(grid->columnDescription(4), QStringLiteral("Thursday")); // not "Thur"
    // Named by the page's captions; the painted legend is its description.
    QCOMPARE(table->text(QAccessible::Name),
             calendar->lblGreg->text() + QStringLiteral(", ") + calendar->lblIslam->text());
    QVERIFY(table->text(QAccessible::Name).startsWith(QStringLiteral("December, 2026, ")));
    QCOMPARE(table->text(QAccessible::Description),
             QStringLiteral("Gregorian (Christian) Date, Hijri Date (small probability of 1-2 day "
                            "error)"));

    // The chosen day, read without the page having been painted.
    const TCellPos pos = DayCellOf(2026, 12, 13);
    QAccessibleInterface* day = grid->cellAt(pos.Row - 1, pos.Col);
    QVERIFY(day != nullptr);
    QCOMPARE(day->role(), QAccessible::Cell);
    QCOMPARE(day->text(QAccessible::Name), QStringLiteral("Sunday 13 December 2026, 4 Rajab 1448"));
    QVERIFY(day->state().selected);
    QCOMPARE(grid->selectedCells(), QList<QAccessibleInterface*>{day});
    QCOMPARE(day->parent(), table);
    QCOMPARE(table->indexOfChild(day), (pos.Row - 1) * 7 + pos.Col);
    QCOMPARE(grid->cellAt(pos.Row - 1, pos.Col), day); // one identity per cell
    QAccessibleTableCellInterface* place = day->tableCellInterface();
    QVERIFY(place != nullptr);
    QCOMPARE(std::pair(place->rowIndex(), place->columnIndex()), std::pair(pos.Row - 1, pos.Col));
    const QRect onGrid = CellOnImage(*calendar, pos.Col, pos.Row);
    QCOMPARE(day->rect(), QRect(calendar->grdMain->mapToGlobal(onGrid.topLeft()), onGrid.size()));
    QCOMPARE(table->childAt(day->rect().center().x(), day->rect().center().y()), day);

    // December 2026 starts on a Tuesday: the cells before it say nothing.
    QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Name), QString());
    QVERIFY(!grid->cellAt(0, 0)->state().selected);

    // A holy day adds its description; the cell follows the page shown.
    calendar->ShowMonth(2024, 3);
    const TCellPos ramadhan = DayCellOf(2024, 3, 11);
    QAccessibleInterface* first = grid->cellAt(ramadhan.Row - 1, ramadhan.Col);
    const QString description = QString::fromStdString(HijriEventDescriptionOf(Date(1, 9, 1445)));
    QVERIFY(!description.isEmpty());
    QCOMPARE(first->text(QAccessible::Name),
             QStringLiteral("Monday 11 March 2024, 1 Ramadhan 1445, ") + description);
    QVERIFY(day->text(QAccessible::Name).startsWith(QStringLiteral("Sunday 10 March 2024, ")));
}

void TestTK9VZodirOdoendar::focusFollowsTheChosenDay() {
    auto calendar = Make(); // 15 March 2024 chosen
    TK9VStringGrid* grid = calendar->grdMain;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* chosen = table->tableInterface()->selectedCells().value(0);
    QVERIFY(chosen != nullptr);
    QCOMPARE(table->focusChild(), nullptr); // chosen, but the grid has no focus
    QVERIFY(!chosen->state().focused);

    calendar->show();
    calendar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calendar.get()));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QCOMPARE(table->focusChild(), chosen);
    QVERIFY(chosen->state().focused);
    QVERIFY(chosen->text(QAccessible::Name).startsWith(QStringLiteral("Friday 15 March 2024, ")));

    QTest::keyClick(grid, Qt::Key_Down);
    QAccessibleInterface* moved = table->focusChild();
    QVERIFY(moved != nullptr);
    QVERIFY(moved->text(QAccessible::Name).startsWith(QStringLiteral("Friday 22 March 2024, ")));
    QVERIFY(moved->state().focused && moved->state().selected);
    QVERIFY(!chosen->state().focused && !chosen->state().selected);
}

void TestTK9VZodirOdoendar::paging() {
    auto calendar = Make();
    Click(calendar->btnNext);
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2024, 4));
    QCOMPARE(calendar->lblGreg->text(), QStringLiteral("April, 2024"));
    Click(calendar->btnPrev);
    Click(calendar->btnPrev);
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2024, 2));

    calendar->ShowMonth(2024, 12);
    calendar->NextMonth();
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2025, 1));
    QCOMPARE(calendar->lblGreg->text(), QStringLiteral("January, 2025"));
    calendar->PrevMonth();
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(2024, 12));
    // The current cell stays where it was on every page.
    QCOMPARE(std::pair(calendar->grdMain->Col(), calendar->grdMain->Row()), std::pair(5, 3));
}

void TestTK9VZodirOdoendar::refusedPagesChangeNothing_data() {
    QTest::addColumn<int>("Year");
    QTest::addColumn<int>("Month");
    QTest::addColumn<bool>("Forward"); // page with NextMonth instead of PrevMonth
    QTest::addColumn<QString>("Message");

    const QString pre = QStringLiteral("Function not supported. Date is pre 1800 C.E.!");
    const QString post = QStringLiteral("Function not supported. Date is post 9999 C.E.!");
    QTest::newRow("<< Prev from January 1800") << 1800 << 1 << false << pre;
    QTest::newRow("Next >> from December 9999") << 9999 << 12 << true << post;
}

void TestTK9VZodirOdoendar::refusedPagesChangeNothing() {
    QFETCH(int, Year);
    QFETCH(int, Month);
    QFETCH(bool, Forward);
    QFETCH(QString, Message);

    auto calendar = Make();
    calendar->ShowMonth(Year, Month);
    const std::vector<int> page = ReadPage(*calendar);
    const QString greg = calendar->lblGreg->text();
    const QString islam = calendar->lblIslam->text();

    // The click's refusal is not caught by the calendar: it reaches the
    // application's event delivery, where the program-wide handler shows it.
    CaughtErrors.clear();
    Click(Forward ? calendar->btnNext : calendar->btnPrev);
    QCOMPARE(CaughtErrors, QStringList{Message});
    QCOMPARE(std::pair(calendar->Year(), calendar->Month()), std::pair(Year, Month));
    QCOMPARE(ReadPage(*calendar), page);
    QCOMPARE(calendar->lblGreg->text(), greg);
    QCOMPARE(calendar->lblIslam->text(), islam);

    // The state still names the page shown: a refresh shows it again and
    // paging the other way leaves it.
    calendar->RefreshMonth();
    QCOMPARE(calendar->lblGreg->text(), greg);
    Forward ? calendar->PrevMonth() : calendar->NextMonth();
    QCOMPARE(calendar->Month(), Forward ? 11 : 2);
    QCOMPARE(calendar->Year(), Year);

    // Direct requests are refused the same way; the years themselves are shown.
    QVERIFY_THROWS_EXCEPTION(EDateTimeError, calendar->ShowMonth(1799, 12));
    QVERIFY_THROWS_EXCEPTION(EDateTimeError, calendar->ShowMonth(10000, 1));
    QVERIFY_THROWS_EXCEPTION(EDateTimeError, calendar->ShowDatePack(TDatePack{}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, calendar->ShowMonth(2024, 13));
    QCOMPARE(calendar->Year(), Year);
}

void TestTK9VZodirOdoendar::lastDaysOfYear9999() {
    auto calendar = Make();
    for (const int offSet : {0, 1, 2}) {
        calendar->SetHijriOffSet(offSet);
        calendar->ShowMonth(9999, 12);
        const QImage image = GridImage(*calendar);
        GridImage(*calendar); // a repaint is no trouble either

        // December 9999 begins on a Wednesday: the 29th, 30th and 31st stand
        // in week row 5, columns 3 to 5.
        for (int day = 29; day <= 31; ++day) {
            const int col = day - 26;
            const bool converted = day + offSet <= 31;
            const TDayCell& entry = calendar->Days(col, 5);
            QCOMPARE(!IsEmptyDatePack(entry.HDate), converted);
            QCOMPARE(!IsEmptyDatePack(entry.GDate), converted);
            QCOMPARE(PixelsOf(image, CellOnImage(*calendar, col, 5), Green) > 0, converted);
            QCOMPARE(calendar->grdMain->Cell(col, 5), QString::number(day));
        }
    }
}

void TestTK9VZodirOdoendar::offsetTakesEffectOnlyWithNextPage() {
    auto calendar = Make();
    const QImage before = GridImage(*calendar);
    const QString header = calendar->lblIslam->text();

    calendar->SetHijriOffSet(1);
    QCOMPARE(calendar->property("HijriOffSet").toInt(), 1);
    QCOMPARE(GridImage(*calendar), before);
    QCOMPARE(calendar->lblIslam->text(), header);
    QCOMPARE(calendar->Days(1, 3).HDate, Date(1, 9, 1445));

    // Cells not painted before the change still convert with the page's
    // correction: the page stays consistent with its header.
    calendar->ShowMonth(2024, 3);
    calendar->SetHijriOffSet(-1);
    GridImage(*calendar);
    QCOMPARE(calendar->Days(0, 3).HDate, Date(1, 9, 1445)); // 10 March with +1

    calendar->RefreshMonth();
    GridImage(*calendar);
    QCOMPARE(calendar->Days(2, 3).HDate, Date(1, 9, 1445)); // 12 March with -1
}

void TestTK9VZodirOdoendar::aPageConvertsNoMoreThanItsDays() {
    auto calendar = Make();
    GridImage(*calendar);

    // February 7777, a year no other test shows: its months are looked up
    // for this page, at no more cost than converting the header's two days
    // and every cell, as the page did before its table.
    const long long start = GregorianToHijriCount();
    calendar->ShowMonth(7777, 2);
    GridImage(*calendar);
    const long long built = GregorianToHijriCount() - start;
    QVERIFY2(built <= 2 + 28, qPrintable(QString::number(built)));

    // Once there, the table answers: repaints, a click, a refresh and the
    // next page of the same Hijri months convert nothing.
    calendar->SelectDay(20);
    QTest::mouseClick(calendar->grdMain, Qt::LeftButton, {}, CellCentre(*calendar, 0, 2));
    calendar->RefreshMonth();
    GridImage(*calendar);
    calendar->ShowMonth(7777, 3);
    GridImage(*calendar);
    QCOMPARE(GregorianToHijriCount() - start, built);
}

void TestTK9VZodirOdoendar::holyDayCellPixels() {
    auto calendar = Make();
    const QImage& picture = TK9VZodirOdoendar::EventBitmaps()[FindHijriEvent(9, 1)];
    QCOMPARE(picture.size(), QSize(16, 16));

    // 11 March 2024, 1 Ramadhan, at (1, 3); not the current cell.
    QImage image = GridImage(*calendar);
    const QRect cell = CellOnImage(*calendar, 1, 3);
    const QRect dayArea(cell.topLeft() + QPoint(2, 2), QSize(28, 17));
    const QRect hijriArea(cell.topLeft() + QPoint(31, 17), QSize(19, 19));
    QVERIFY(PixelsOf(image, dayArea, Navy) > 10);
    QCOMPARE(PixelsOf(image, dayArea, Green), 0);
    QVERIFY(PixelsOf(image, hijriArea, Green) > 5);
    QCOMPARE(PixelsOf(image, hijriArea, Navy), 0);
    QVERIFY(ShowsPicture(image, cell, picture));
    QCOMPARE(image.pixelColor(cell.left() + 1, cell.bottom() - 1), White);

    calendar->SelectDay(11);
    image = GridImage(*calendar);
    QCOMPARE(image.pixelColor(cell.left() + 1, cell.bottom() - 1), LightYellow);
    QVERIFY(PixelsOf(image, dayArea, Navy) > 10);
    QVERIFY(PixelsOf(image, hijriArea, Green) > 5);
    QVERIFY(ShowsPicture(image, cell, picture));
    // The cell left behind is white again.
    const QRect left = CellOnImage(*calendar, 5, 3);
    QCOMPARE(image.pixelColor(left.left() + 1, left.bottom() - 1), White);

    // The legend stands below the rows in the colours of the two numbers.
    QVERIFY(PixelsOf(image, QRect(6, 250, 150, 14), Navy) > 50);
    QVERIFY(PixelsOf(image, QRect(6, 266, 250, 14), Green) > 50);
}

void TestTK9VZodirOdoendar::everyHolyDayCarriesItsPicture() {
    const auto& pictures = TK9VZodirOdoendar::EventBitmaps();
    for (int i = 0; i < HijriEventCount; ++i)
        QVERIFY2(pictures[i].size() == QSize(16, 16), HijriEventBitmapName(i).c_str());

    auto calendar = Make();
    std::set<std::pair<int, int>> pictured; // (Hijri month, day)
    for (int month = 1; month <= 12; ++month) {
        calendar->ShowMonth(2024, month);
        const QImage image = GridImage(*calendar);
        for (int r = 1; r < TK9VZodirOdoendar::GridRows; ++r) {
            for (int c = 0; c < TK9VZodirOdoendar::GridCols; ++c) {
                const TDatePack hijri = calendar->Days(c, r).HDate;
                const QRect cell = CellOnImage(*calendar, c, r);
                const int event = FindHijriEvent(hijri.Month, hijri.Day);
                if (event == NoHijriEvent) {
                    const QColor corner = image.pixelColor(cell.left() + 47, cell.top() + 1);
                    QVERIFY(corner == White || corner == LightYellow);
                } else {
                    QVERIFY(ShowsPicture(image, cell, pictures[event]));
                    pictured.insert({hijri.Month, hijri.Day});
                }
            }
        }
    }
    for (int day = 19; day <= 29; ++day)
        QVERIFY2(pictured.count({9, day}), qPrintable(QStringLiteral("%1 Ramadhan").arg(day)));
    QVERIFY(pictured.count({12, 8}));
    QVERIFY(pictured.count({12, 9}));
    QVERIFY(pictured.count({3, 12}));
    QVERIFY(pictured.count({9, 17}));
}

// Right to left, the week from Saturday: the first column at the right, the
// day after a chosen day to its left, the arrow keys moving the way they
// point, and the cell's parts mirrored.
void TestTK9VZodirOdoendar::rightToLeftWithSaturdayFirst() {
    SetTextStyle({QLatin1Char('0'), 7, true});
    auto calendar = Make();
    SetTextStyle({});
    calendar->setLayoutDirection(Qt::RightToLeft);
    TK9VStringGrid* grid = calendar->grdMain;
    calendar->ShowDatePack(Date(11, 3, 2024)); // a Monday
    QCOMPARE(grid->Cell(0, 0), QStringLiteral("Sat"));
    QCOMPARE(grid->Cell(6, 0), QStringLiteral("Fri"));
    QCOMPARE(DayCellOf(2024, 3, 1, 7).Col, 6); // Friday the 1st, the week's last column
    QVERIFY(grid->CellRect(0, 1).left() > grid->CellRect(6, 1).left());
    const TCellPos monday = DayCellOf(2024, 3, 11, 7);
    const TCellPos tuesday = DayCellOf(2024, 3, 12, 7);
    QCOMPARE(std::pair(grid->Col(), grid->Row()), std::pair(monday.Col, monday.Row));
    QVERIFY(grid->CellRect(tuesday.Col, tuesday.Row).left() <
            grid->CellRect(monday.Col, monday.Row).left());

    QSignalSpy spy(calendar.get(), &TK9VZodirOdoendar::OnDaySelect);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(Event(spy, 0).GDate, Date(12, 3, 2024));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(Event(spy, 2).GDate, Date(10, 3, 2024));

    // The Gregorian number stands at the cell's right, the Hijri one at its left.
    const QImage image = GridImage(*calendar);
    const QRect cell = CellOnImage(*calendar, monday.Col, monday.Row);
    auto const inkIn = [&](const QRect& Part, QRgb Colour) {
        for (int y = Part.top(); y <= Part.bottom(); ++y)
            for (int x = Part.left(); x <= Part.right(); ++x)
                if (image.pixel(x, y) == Colour)
                    return true;
        return false;
    };
    QVERIFY(inkIn(QRect(cell.right() - 20, cell.top(), 20, 18), TK9VZodirOdoendar::DayNumberColor));
    QVERIFY(!inkIn(QRect(cell.left(), cell.top(), 20, 18), TK9VZodirOdoendar::DayNumberColor));
    QVERIFY(
        inkIn(QRect(cell.left(), cell.top() + 16, 20, 20), TK9VZodirOdoendar::HijriNumberColor));
    // A week day's name starts at its cell's right, clear of the edge line
    // as it is of the left one left to right.
    const QRect title = CellOnImage(*calendar, 0, 0);
    const QColor face = grid->palette().color(QPalette::Button);
    QCOMPARE(PixelsOf(image, QRect(title.right() - 1, title.top() + 1, 1, title.height() - 2), face),
             title.height() - 2);
    QVERIFY(PixelsOf(image, QRect(title.right() - 8, title.top() + 1, 7, title.height() - 2), face) <
            7 * (title.height() - 2));

    // "<< Prev" at the right, as its window mirrors it, and still there after
    // a change of language, which the window sees before its calendar does.
    MirrorChildren(calendar.get());
    QVERIFY(calendar->btnPrev->x() > calendar->btnNext->x());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(calendar.get(), &change);
    QVERIFY(calendar->btnPrev->x() > calendar->btnNext->x());
}

int main(int argc, char** argv) {
    TErrorCatchingApplication app(argc, argv);
    TestTK9VZodirOdoendar test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_TK9VZodirOdoendar.moc"
