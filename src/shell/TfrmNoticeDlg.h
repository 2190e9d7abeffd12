#pragma once

#include "platform/Notifications.h"

#include <QDialog>
#include <QList>

class QLabel;
class QVBoxLayout;
class TK9VButton;

// An evening notice as a small window of the program's own: the sighting
// question with its answers, or a reminder with OK. Shown where no
// notification server takes the notice (from the tray balloon's click, or
// at once where there is no tray either). Not modal: it waits for its
// answer while the calendar stays in use.
class TfrmNoticeDlg : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNoticeDlg(QWidget* Parent = nullptr);

    // Fills the window with a heading, a text and one button per answer, and
    // shows it in front without taking the keyboard. The last answer is the
    // one that commits to nothing; it has the focus within the window.
    void ShowNotice(const QString& Heading, const QString& Text,
                    const QList<TNotifications::TAction>& Answers);

    QLabel* lblHeading = nullptr;
    QLabel* lblText = nullptr;
    // The answers' buttons, named "btn" and the answer's key.
    QList<TK9VButton*> Buttons;

signals:
    // A button was pressed; the window has closed.
    void Answered(const QString& Key);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QVBoxLayout* FButtons = nullptr;
};
