#pragma once

#include "settings/TPrefsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Calendar": how the Hijri months are told (the calculation method), when
// the program asks whether the new crescent was seen, the reminders of holy
// days and fasting days (and the fasting days' marks), the Hijri day from
// sunset, and the place whose sunset counts.
class TCalendarPrefsPage : public TPrefsPage {
    Q_OBJECT

public:
    explicit TCalendarPrefsPage(QWidget* Parent = nullptr);

    QString Title() const override;
    void LoadControls(const TSettings& S) override;
    void ReadControls(TSettings& S) const override;
    // A typed place must read as one.
    bool Acceptable(QString& Problem) const override;

    QLabel* lblMethod = nullptr;
    QComboBox* cbxMethod = nullptr;
    QLabel* lblSighting = nullptr;
    QComboBox* cbxSighting = nullptr;
    QCheckBox* chkHolyDayReminders = nullptr;
    QCheckBox* chkFastingDays = nullptr;
    QCheckBox* chkDayFromSunset = nullptr;
    QLabel* lblPlace = nullptr;
    QRadioButton* rbZonePlace = nullptr;
    QRadioButton* rbTypedPlace = nullptr;
    QLineEdit* edtPlace = nullptr;
    QLabel* lblPlaceProblem = nullptr;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
    // Says at once what is wrong with a typed place.
    void PlaceEdited();
};
