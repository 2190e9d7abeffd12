#pragma once

#include "core/SettingsFile.h"

#include <QDialog>
#include <QList>

class QFrame;
class QTabWidget;
class TK9VButton;
class TPrefsPage;

// "More Preferences": the choices that came after the first Preferences
// page, one tab per subject, opened from that page's "More..." button. It
// works on the Preferences dialog's working copy, so that the first page's
// OK saves both pages and its Cancel undoes both: OK here takes the pages
// into the copy (which the caller then previews), Cancel leaves it as it was.
class TfrmMorePrefsDlg : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMorePrefsDlg(QWidget* Parent = nullptr);

    // Loads every page from Working and runs the dialog modally; on OK the
    // pages are read back into Working. Returns the modal result (mrOk or
    // mrCancel).
    int ShowMorePreferences(TSettings& Working);

    // Adds a page as the last tab; the dialog owns it.
    void AddPage(TPrefsPage* Page);

    QTabWidget* tabPages = nullptr;
    QFrame* pnlRightBtns = nullptr;
    TK9VButton* btnOK = nullptr;
    TK9VButton* btnCancel = nullptr;

protected:
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();

    QList<TPrefsPage*> FPages;
};
