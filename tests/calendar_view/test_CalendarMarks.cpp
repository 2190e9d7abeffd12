// What the month calendar adds for the calendar's newer choices, and only
// for them: the fasting days' mark, and the legend's word on a page that
// Umm al-Qura's tables do not cover. March 2024, calculated: Mondays 4 and
// 11 March (23 Sha'ban; 1 Ramadhan), Tuesday 5 March, Monday 18 March (8
// Ramadhan).
#include "calendar_view/TK9VStringGrid.h"
#include "calendar_view/TK9VZodirOdoendar.h"
#include "core/Clock.h"
#include "core/Language.h"
#include "methods/Methods.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

namespace {

QColor const Mark(TK9VZodirOdoendar::FastingMarkColor);

QImage GridImage(TK9VZodirOdoendar& Calendar) {
    return Calendar.grdMain->grab().toImage();
}

QRect CellOnImage(TK9VZodirOdoendar& Calendar, int Col, int Row) {
    return Calendar.grdMain->CellRect(Col, Row).translated(
        Calendar.grdMain->contentsRect().topLeft());
}

int PixelsOf(const QImage& Image, const QRect& Area, const QColor& Colour) {
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            count += Image.pixelColor(x, y) == Colour;
    return count;
}

} // namespace

class TestCalendarMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetClockSource([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
    }
    void cleanupTestCase() { SetClockSource({}); }

    // Marked once chosen: a dot in the cell's free corner, in a colour of its
    // own, that leaves both numbers as they were; unmarked, the page is the
    // very page it was.
    void fastingMarks_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Monday 4 March, 23 Sha'ban") << QPoint(1, 2) << true;
        QTest::newRow("Tuesday 5 March") << QPoint(2, 2) << false;
        QTest::newRow("Monday 18 March, in Ramadhan") << QPoint(1, 4) << false;
    }
    void fastingMarks() {
        QFETCH(QPoint, cell);
        QFETCH(bool, marked);
        TK9VZodirOdoendar calendar;
        auto const plain = GridImage(calendar);
        QCOMPARE(PixelsOf(plain, plain.rect(), Mark), 0);

        calendar.SetFastingMarks(true);
        auto const image = GridImage(calendar);
        auto const area = CellOnImage(calendar, cell.x(), cell.y());
        QCOMPARE(calendar.HasFastingMark(cell.x(), cell.y()), marked);
        QCOMPARE(image.pixelColor(area.topLeft() + TK9VZodirOdoendar::FastingMarkCentre) == Mark,
                 marked);
        // The numbers keep every pixel they had.
        auto const numbers = [&](const QImage& Image) {
            return Image.copy(QRect(area.topLeft() + QPoint(2, 2), QSize(28, 17)));
        };
        QCOMPARE(numbers(image), numbers(plain));
        auto const hijri = QRect(area.topLeft() + QPoint(31, 16), QSize(19, 20));
        QCOMPARE(image.copy(hijri), plain.copy(hijri));
        QCOMPARE(calendar.DayCellName(cell.x(), cell.y()).endsWith(", a Sunnah fast: Monday"),
                 marked);

        calendar.SetFastingMarks(false);
        QCOMPARE(GridImage(calendar), plain);
    }

    // A screen reader reads a day's parts apart in the language's own
    // comma: Arabic's between its dates and before its holy day.
    void cellNameInArabic() {
        ApplyLanguage({QStringLiteral("ar"), TDigits::AsLanguage, 0});
        auto const english = qScopeGuard([] { ApplyLanguage({QStringLiteral("en"), {}, 0}); });
        TK9VZodirOdoendar calendar;
        QString name; // Monday 11 March, 1 Ramadhan, wherever the week puts it
        for (int row = 1; row < calendar.grdMain->RowCount(); ++row)
            for (int col = 0; col < calendar.grdMain->ColCount(); ++col)
                if (calendar.DayCellName(col, row).contains(QString::fromUtf8(" ١١ مارس")))
                    name = calendar.DayCellName(col, row);
        QCOMPARE(name.count(QString::fromUtf8("، ")), 2);
        QVERIFY2(!name.contains(QLatin1Char(',')), qPrintable(name));
    }

    // Right to left the free corner is the other one.
    void fastingMarkMirrors() {
        TK9VZodirOdoendar calendar;
        calendar.setLayoutDirection(Qt::RightToLeft);
        calendar.SetFastingMarks(true);
        auto const image = GridImage(calendar);
        auto const area = CellOnImage(calendar, 1, 2);
        auto const centre = TK9VZodirOdoendar::FastingMarkCentre;
        QCOMPARE(
            image.pixelColor(area.left() + area.width() - 1 - centre.x(), area.top() + centre.y()),
            Mark);
    }

    // Umm al-Qura before 1300 A.H. lends the calculated months: the legend
    // says that the calculated calendar is shown, on such pages only.
    void standInLegend() {
        TK9VZodirOdoendar calendar;
        calendar.resize(370, 338); // as the main window holds it
        auto const legend = QRect(4, 262, 300, 18);
        auto const plain = GridImage(calendar).copy(legend);
        calendar.SetCalendar(MakeHijriCalendar(TCalculationMethod::UmmAlQura, 0, {}));
        calendar.ShowMonth(1880, 1);
        QVERIFY(calendar.ShowsStandIn());
        auto const image = GridImage(calendar);
        QVERIFY(image.copy(legend) != plain);
        // Whole within the grid's width, in the Hijri numbers' green.
        QColor const green(TK9VZodirOdoendar::HijriNumberColor);
        QVERIFY(PixelsOf(image, legend, green) > 50);
        QCOMPARE(PixelsOf(image, QRect(image.width() - 6, legend.top(), 6, legend.height()), green),
                 0);
        calendar.ShowMonth(2024, 3);
        QVERIFY(!calendar.ShowsStandIn());
        QCOMPARE(GridImage(calendar).copy(legend), plain);
    }
};

QTEST_MAIN(TestCalendarMarks)
#include "test_CalendarMarks.moc"
