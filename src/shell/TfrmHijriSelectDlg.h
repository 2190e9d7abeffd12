#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"

#include <QDialog>
#include <QThreadPool>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QSpinBox;
class TK9VButton;
class TepScheme;
class TepSchemePanel;
class TfrmWaitDlg;

// "Select Hijri date": the user picks a Hijri year and month; OK finds the
// Gregorian date of the 1st of that month (GregDate) and ends the dialog with
// QDialog::Accepted, Cancel ends it with the result Cancel and changes
// nothing. Created once; every opening shows the year and month chosen last.
class TfrmHijriSelectDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 359;
    static constexpr int ClientHeight = 134;
    static constexpr QPoint DesignPosition{190, 263};
    // How long OK awaits its look-up before the wait window shows.
    static constexpr int QuickLookUpMs = 100;

    // Calendar: asked when OK looks the month up.
    explicit TfrmHijriSelectDlg(TCalendarSource Calendar, QWidget* Parent = nullptr);

    // The setup done once the main window knows today's Hijri date: the year
    // from StartHijri, the month list, Muharram selected.
    void Init(const TDatePack& StartHijri);
    // The window shown while OK's look-up takes longer than QuickLookUpMs;
    // not owned. None: no wait window.
    void SetWaitDlg(TfrmWaitDlg* WaitDlg) { FWaitDlg = WaitDlg; }
    // The main window's scheme, which the title strip paints from.
    void SetScheme(TepScheme* Scheme);

    // The Gregorian date that the last OK found.
    TDatePack GregDate{};

    QFrame* Panel1 = nullptr;
    TepSchemePanel* spnlName = nullptr;
    QLabel* lblWinName = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cbxMonth = nullptr;
    QSpinBox* spnYear = nullptr;
    QFrame* pnlRightBtns = nullptr;
    TK9VButton* btnOK = nullptr;
    TK9VButton* btnCancel = nullptr;

    void btnOKClick();

public slots:
    // Escape and the close box: refused while OK looks the month up, which
    // runs beside the GUI and ends the dialog itself once found.
    void reject() override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    // What a look-up beside the GUI found.
    struct TLookUp {
        TConversionStatus Status = TConversionStatus::OutOfRange;
        TDatePack Found;
        std::string Error; // the message of an error it raised
    };

    void CreateControls();
    // The end of OK: the month found, or why not.
    void LookedUp(const TLookUp& LookUp, const TDatePack& Hijri);
    void RetranslateUi();

    TfrmWaitDlg* FWaitDlg = nullptr;
    TCalendarSource FCalendar;
    bool FSearching = false;
    int FLookUpNumber = 0; // of the last look-up started
    // Declared last, so destroyed first: its end awaits a look-up still
    // running, while the rest of the dialog it reports to still exists.
    QThreadPool FLookUps;
};
