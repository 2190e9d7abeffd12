// The Calendar page of the second Preferences dialog: what it loads it reads
// back, its defaults, and a typed place that is no place keeps the dialog
// open with the reason.
#include "settings/TCalendarPrefsPage.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(TCalendarSettings)

namespace {

TSettings WithCalendar(const TCalendarSettings& Calendar) {
    TSettings s;
    DefaultSettings(s);
    s.Calendar = Calendar;
    return s;
}

} // namespace

class TestTCalendarPrefsPage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetMsgDlgHook({}); }

    void defaults() {
        TCalendarPrefsPage page;
        TSettings s;
        DefaultSettings(s);
        page.LoadControls(s);
        QCOMPARE(page.Title(), QString("Calendar"));
        QCOMPARE(page.cbxMethod->currentText(), QString("Calculated"));
        QCOMPARE(page.cbxSighting->currentText(),
                 QString("Before Ramadhan, Shawwal and Dhu Al-Hijjah"));
        QVERIFY(!page.chkHolyDayReminders->isChecked());
        QVERIFY(!page.chkFastingDays->isChecked());
        QVERIFY(!page.chkDayFromSunset->isChecked());
        QVERIFY(page.rbZonePlace->isChecked());
        QVERIFY(page.rbZonePlace->text().startsWith("The time &zone's place: "));
    }

    // Every choice comes back as loaded; the records are no choices of the
    // page and stay as they were in the record it reads into.
    void roundTrip_data() {
        QTest::addColumn<TCalendarSettings>("chosen");
        QTest::newRow("the defaults") << TCalendarSettings{};
        TCalendarSettings all;
        all.Method = TCalculationMethod::UmmAlQura;
        all.SightingQuestion = TSightingChoice::EveryMonth;
        all.HolyDayReminders = true;
        all.FastingDays = true;
        all.DayFromSunset = true;
        all.Place = "21.4225,39.8262";
        QTest::newRow("every choice away from its default") << all;
        TCalendarSettings civil;
        civil.Method = TCalculationMethod::Civil;
        civil.SightingQuestion = TSightingChoice::Never;
        QTest::newRow("civil, never asked") << civil;
    }
    void roundTrip() {
        QFETCH(TCalendarSettings, chosen);
        TCalendarPrefsPage page;
        page.LoadControls(WithCalendar(chosen));
        TCalendarSettings records;
        records.MonthStarts = {{1447, 9, TDatePack{17, 2, 2026}}};
        records.LastReminded = TDatePack{19, 3, 2026};
        auto read = WithCalendar(records);
        page.ReadControls(read);
        auto expected = chosen;
        TakeCalendarRecords(expected, records);
        QCOMPARE(read.Calendar, expected);
    }

    // The dialog's OK with a typed place that is no place: the reason is
    // shown, beside the field and in a message, and the dialog stays open.
    void badPlaceKeepsTheDialogOpen() {
        TfrmMorePrefsDlg dialog;
        auto* page = new TCalendarPrefsPage();
        dialog.AddPage(page);
        QStringList messages;
        SetMsgDlgHook([&](TfrmMsgDlg& Message) {
            messages << Message.findChild<QLabel*>("lblMessage")->text();
            return mrOk;
        });
        bool stayedOpen = false;
        QString besideTheField;
        QTimer::singleShot(0, &dialog, [&] {
            page->rbTypedPlace->setChecked(true);
            QTest::keyClicks(page->edtPlace, "95,40");
            besideTheField = page->lblPlaceProblem->text();
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            page->edtPlace->clear();
            QTest::keyClicks(page->edtPlace, "21.4225, 39.8262");
            QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        });
        TSettings working;
        DefaultSettings(working);
        QCOMPARE(dialog.ShowMorePreferences(working), int(mrOk));
        QCOMPARE(besideTheField, QString("latitude 95 is outside -90..90"));
        QCOMPARE(messages, QStringList{"latitude 95 is outside -90..90"});
        QVERIFY(stayedOpen);
        QCOMPARE(working.Calendar.Place, QString("21.4225, 39.8262"));
    }
};

QTEST_MAIN(TestTCalendarPrefsPage)
#include "test_TCalendarPrefsPage.moc"
