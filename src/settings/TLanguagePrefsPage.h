#pragma once

#include "settings/TPrefsPage.h"

class QComboBox;
class QLabel;

// "Language": the language of the program's texts ("System", then each
// language in its own name), the digits dates are written in and the first
// day of the week; each "as the language has it" unless chosen.
class TLanguagePrefsPage : public TPrefsPage {
    Q_OBJECT

public:
    explicit TLanguagePrefsPage(QWidget* Parent = nullptr);

    QString Title() const override;
    void LoadControls(const TSettings& S) override;
    void ReadControls(TSettings& S) const override;

    QLabel* lblLanguage = nullptr;
    QComboBox* cbxLanguage = nullptr;
    QLabel* lblDigits = nullptr;
    QComboBox* cbxDigits = nullptr;
    QLabel* lblFirstDay = nullptr;
    QComboBox* cbxFirstDay = nullptr;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
};
