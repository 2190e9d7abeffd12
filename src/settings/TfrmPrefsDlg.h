#pragma once

#include "settings/Settings.h"

#include <QDialog>
#include <array>
#include <functional>
#include <utility>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;
class TK9VButton;
class TfrmMorePrefsDlg;

// "Preferences": start at login, news at start-up, the colour scheme and the
// Hijri date correction. Works on a copy of Settings: a scheme chosen is
// previewed at once through ApplyPreferences, OK stores, saves and applies
// the copy, Cancel applies the stored Settings again (undoing any preview),
// Defaults refills the controls from the defaults and keeps the dialog open.
class TfrmPrefsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 351;
    static constexpr int ClientHeight = 283;
    static inline const QString StartWithWindowsText = QStringLiteral("Start with Windows");
    static inline const QString NewsOnStartText = QStringLiteral("News on startup (if connected)");

    // Applies a settings record to the program's windows; the program sets it
    // to the main window's ApplyPreferences. Unset: nothing is applied.
    using TApplyPreferences = std::function<void(const TSettings&)>;
    TApplyPreferences ApplyPreferences;

    explicit TfrmPrefsDlg(QWidget* Parent = nullptr);

    // Copies Settings into the working copy and runs the dialog modally on it;
    // returns the modal result (mrOk or mrCancel) once it has closed. While the
    // dialog is already open it is only brought to the front.
    int ShowPreferences();
    // Puts S into the controls. Checking a scheme button that was not checked
    // previews that scheme; an index no button carries leaves the checked one
    // alone. Runs the dialog modally when it is not open yet.
    void LoadControls(TSettings S);
    // Takes the two check items and the checked scheme button into the working
    // copy; the correction and the news highlight stay as they are.
    void ReadControls();

    QFrame* pnlRightBtns = nullptr;
    TK9VButton* btnOK = nullptr;
    TK9VButton* btnCancel = nullptr;
    TK9VButton* btnDefaults = nullptr;
    TK9VButton* btnMore = nullptr;
    QLabel* lblHeading = nullptr;
    QFrame* Shape1 = nullptr;
    QListWidget* chklbxGen = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* pnlColorScheme = nullptr;
    QComboBox* cbxHijriOffSet = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;
    QFrame* Shape4 = nullptr;
    QFrame* Shape5 = nullptr;
    QFrame* Shape6 = nullptr;
    QFrame* Shape7 = nullptr;
    QRadioButton* rbGold = nullptr;
    QRadioButton* rbGrn = nullptr;
    QRadioButton* rbAqua = nullptr;
    QRadioButton* rbSilver = nullptr;
    QRadioButton* rbPrpl = nullptr;
    QRadioButton* rbBlue = nullptr;

    void btnOKClick();
    void btnCancelClick();
    void btnDefaultsClick();
    // Opens the second page on the working copy; its OK previews the copy.
    void btnMoreClick();
    // The second page, made at its first use.
    TfrmMorePrefsDlg* MorePreferences();
    void cbxHijriOffSetChange(int Index);

public slots:
    // Escape and the window manager's close: the same as Cancel, so that a
    // previewed scheme never outlives the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
    // The check item's text in the language in force, from its English text.
    static QString CheckItemText(const QString& Item);
    void CreateSchemeRow();
    // One behaviour for all six scheme buttons: preview the working copy.
    void SchemeRadioClick();
    void Apply(const TSettings& S);

    // The scheme buttons in creation order, which ReadControls and
    // LoadControls walk.
    std::array<QRadioButton*, 6> FSchemeButtons{};
    // Each swatch with the button that a press on it checks.
    std::array<std::pair<QFrame*, QRadioButton*>, 6> FSwatches{};
    TSettings FWorking{};
    bool FNewsOnStartShown = false; // the news item as the dialog opened with it
    TfrmMorePrefsDlg* FMorePrefs = nullptr;
};
