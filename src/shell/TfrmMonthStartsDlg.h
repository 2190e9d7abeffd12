#pragma once

#include "engine/HijriCalendar.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;
class QTreeWidget;
class TK9VButton;

// "Month Starts": the list of announced month starts (by an authority, a
// mosque, or the user's own sighting), to add, change and remove. Each
// change is checked by the calendar's rules, said plainly when refused,
// saved at once and applied to the windows (OnChanged).
class TfrmMonthStartsDlg : public QDialog {
    Q_OBJECT

public:
    // Calendar: the calendar in force, asked for each month's first day.
    explicit TfrmMonthStartsDlg(TCalendarSource Calendar, QWidget* Parent = nullptr);

    // Called after an announced start was added, changed or removed.
    std::function<void()> OnChanged;

    // Fills the list from the settings and runs the dialog modally; the
    // editor stands on the month after today's.
    void ShowMonthStarts();

    // Announces the editor's month and first day; false when the calendar
    // refuses it (the reason was shown).
    bool btnSetClick();
    void btnRemoveClick();
    // The list again, while it shows: the calendar changed under it (another
    // method in Preferences, an answer to the evening's question), and what
    // it leaves out may have changed with it.
    void Refresh();

    QLabel* lblHeading = nullptr;
    QLabel* lblNote = nullptr;
    QTreeWidget* lstStarts = nullptr;
    QComboBox* cbxMonth = nullptr;
    QSpinBox* spnYear = nullptr;
    QDateEdit* edtFirstDay = nullptr;
    TK9VButton* btnSet = nullptr;
    TK9VButton* btnRemove = nullptr;
    TK9VButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void CreateControls();
    void FillList();
    // The editor's month and the calendar's first day of it.
    void ShowMonth(int32_t Year, int32_t Month);
    void ListSelectionChanged();
    void Changed();

    TCalendarSource FCalendar;
    bool FFilling = false;
};
