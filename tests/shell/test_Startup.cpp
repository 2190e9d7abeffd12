#include "methods/Methods.h"
#include "platform/FontSubstitutes.h"
#include "shell/Application.h"
#include "shell/Forms.h"
#include "shell/TfrmMain.h"
#include "widgets/DlgMsg.h"
#include "widgets/TAppReqFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

// What the program sets up before its first window.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The error report is the program's own box from the start on: an error
    // raised in a handler before the main window exists (while its creation
    // turns the event loop) is shown there, not lost on standard error.
    void errorsBeforeTheMainWindowAreShown() {
        QVERIFY(frmMain == nullptr);
        TMoonleafApplication::SetExceptionHandler(&TfrmMain::AppEventsException);
        QString heading;
        QString text;
        SetMsgDlgHook([&](TfrmMsgDlg& Dialog) {
            heading = Dialog.lblHeading->text();
            text = Dialog.lblMessage->text();
            return mrOk;
        });
        QTimer::singleShot(0, [] { throw std::runtime_error("while starting"); });
        QTRY_VERIFY(!heading.isEmpty());
        QCOMPARE(heading, QStringLiteral("A Software Error has occured!"));
        QVERIFY(text.contains(QStringLiteral("\"while starting\"")));
        SetMsgDlgHook({});
        TMoonleafApplication::SetExceptionHandler({});
    }

    // A refusal of the engine shows in a plain box titled "Moonleaf" with the
    // engine's own text; the test answers the real box.
    void engineRefusalsArePlainBoxes() {
        QString title;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        auto const calendar = MakeHijriCalendar(TCalculationMethod::Calculated, 5, {});
        ShowConversionRefusal(calendar.CorrectionStatus());
        QCOMPARE(title, QStringLiteral("Moonleaf"));
        QCOMPARE(text,
                 QStringLiteral("OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!"));
        // The calendar tells its days with no correction.
        THijriDay day;
        calendar.DayOf(TDatePack{10, 3, 2024}, day);
        QCOMPARE(day.Hijri, (TDatePack{30, 8, 1445}));
        // A conversion that went through shows nothing: a box it showed
        // would be found, and closed, by the timer.
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        ShowConversionRefusal(TConversionStatus::Converted);
        QCoreApplication::processEvents();
        QCOMPARE(shown, QString());
    }

    // The windows ask for fonts by their old names and get the free ones
    // where those are missing; the required-fonts check is not fooled.
    void fontNamesFallBackToFreeFamilies_data() {
        QTest::addColumn<QString>("asked");
        QTest::newRow("Verdana") << "Verdana";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif";
        QTest::newRow("Times New Roman") << "Times New Roman";
    }
    void fontNamesFallBackToFreeFamilies() {
        QFETCH(QString, asked);
        RegisterFontSubstitutes();
        auto const installed = QFontDatabase::families().contains(asked);
        QCOMPARE(FontInstalled(asked), installed);
        if (installed) {
            QCOMPARE(DrawnFamily(asked), asked);
            QSKIP("this machine has the font itself");
        }
        auto const shown = QFontInfo(QFont(asked)).family();
        QVERIFY2(QFont::substitutes(asked).contains(shown, Qt::CaseInsensitive), qPrintable(shown));
        // Asking for the stand-in directly draws in the same family.
        QCOMPARE(QFontInfo(QFont(DrawnFamily(asked))).family(), shown);
    }
};

int main(int argc, char** argv) {
    TMoonleafApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_Startup.moc"
