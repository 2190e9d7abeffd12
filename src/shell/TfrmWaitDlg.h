#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// The borderless "Calculating, please wait..." box that stands on top of
// everything while the Hijri month dialog searches for a Gregorian date.
// Shown and hidden with show() and hide(); centred on the screen each time.
class TfrmWaitDlg : public QWidget {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 207;
    static constexpr int ClientHeight = 53;

    explicit TfrmWaitDlg(QWidget* Parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* Label6 = nullptr;

    // Centres the window before it appears, so it never shows elsewhere first.
    void setVisible(bool Visible) override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
};
