#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class TK9VButton;
class TK9VURLLabel;

// The About box: the banner, the basmala, the verse on the sun and the moon
// as the measure of time, the credit lines, the publisher's link and OK.
class TfrmAboutDlg : public QDialog {
    Q_OBJECT

public:
    // The 385 x 377 outer size of the design less a dialog frame of 3 pixels
    // on every side and a title bar of 23.
    static constexpr int ClientWidth = 379;
    static constexpr int ClientHeight = 348;
    static inline const QString BannerResource = QStringLiteral(":/shell/AboutBanner.png");

    explicit TfrmAboutDlg(QWidget* Parent = nullptr);

    QLabel* Image2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* lblQuote = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    TK9VURLLabel* lblURLOrvanta = nullptr;
    TK9VButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
    void FormShow();
};
