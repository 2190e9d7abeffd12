#pragma once

#include "core/SettingsFile.h"

#include <QString>
#include <QWidget>

// One subject of the second Preferences dialog (TfrmMorePrefsDlg): a tab of
// controls for some fields of the settings record. The dialog loads every
// page from the working copy when it opens and reads every page back into it
// on OK; a page never touches Settings itself.
class TPrefsPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The tab's caption, in the language in force when asked.
    virtual QString Title() const = 0;
    // Puts the page's fields of S into its controls.
    virtual void LoadControls(const TSettings& S) = 0;
    // Takes the controls into the page's fields of S; other fields stay.
    virtual void ReadControls(TSettings& S) const = 0;
    // Whether the controls hold values the page can take; when not, Problem
    // says what is wrong and the dialog stays open on the page.
    virtual bool Acceptable(QString& Problem) const {
        Q_UNUSED(Problem);
        return true;
    }
};
