#pragma once

#include "engine/DatePack.h"
#include "engine/HijriCalendar.h"

#include <QDialog>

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

    // Calendar: asked when OK looks the month up.
    explicit TfrmHijriSelectDlg(TCalendarSource Calendar, QWidget* Parent = nullptr);

    // The setup done once the main window knows today's Hijri date: the year
    // from StartHijri, the month list, Muharram selected.
    void Init(const TDatePack& StartHijri);
    // The window shown while OK looks the month up; not owned. None: no wait window.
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
    // hands control back to the message loop and would otherwise end the
    // dialog under its own feet.
    void reject() override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();

    TfrmWaitDlg* FWaitDlg = nullptr;
    TCalendarSource FCalendar;
    bool FSearching = false;
};
