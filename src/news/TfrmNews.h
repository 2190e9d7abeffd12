#pragma once

#include "news/NewsWindow.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QStatusBar;
class QTimer;
class QTreeWidgetItem;
class TK9VButton;
class TK9VTreeView;
class TNewsManager;
class TepScheme;
class TepSchemePanel;

// The news window "Orvanta Direct": the publisher's news and web-site
// directory as a tree, updated on request, at start-up when the settings ask
// for it, and every five minutes; a click opens the node's page. Created once,
// hidden, at the first news use (the program opens it from the news module,
// NewsWindow.h); closing it only hides it.
class TfrmNews : public QWidget, public INewsWindow {
    Q_OBJECT
    Q_PROPERTY(bool ShowAtStartUp MEMBER ShowAtStartUp)

public:
    static constexpr int UpdateIntervalMs = 300000; // five minutes

    explicit TfrmNews(QWidget* Parent = nullptr);
    ~TfrmNews() override;

    // The window's copy of the setting NewsOnStart, written by the main window.
    bool ShowAtStartUp = false;

    // Shows the window and updates it when the news server answers; does
    // nothing, and reports nothing, when it does not.
    void ShowNewsAtStartUp() override;
    void ShowNews() override;
    void SetHotTrackColor(const QColor& Color) override;
    // Paints the caption strip from Scheme from now on, at once.
    void SetScheme(TepScheme* Scheme) override;

    QWidget* Window() override { return this; }
    // The box says it at once, also while the window is open.
    void SetShowAtStartUp(bool Value) override;
    void SetOnStartUpChange(QObject* Context, std::function<void(QObject*, bool)> Handler) override;

signals:
    // The start-up check box changed, or the window closed: Value is the
    // current ShowAtStartUp, for the main window to store and save.
    void OnStartUpChange(QObject* Sender, bool Value);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormCreate();
    void CreateControls();
    void RetranslateUi();
    void FormShow();
    // The update: both requests and the tree. Run by the Update button, the
    // timer and ShowNewsAtStartUp; a call while one runs does nothing. It
    // returns at once; the requests end from the event loop (UpdateDone).
    void btnUpdateClick();
    void UpdateDone();
    // Rebuilds the tree from the news client's lists and flags.
    void FillTree();
    QTreeWidgetItem* AddNode(QTreeWidgetItem* Item, const QString& Text, int32_t Tag, int Image);
    void FormClose();
    void tmrNewsUpdateTimer();
    void trvNewsClick();
    void chkStartUpClick();

    QFrame* pnlTop = nullptr;
    TepSchemePanel* spnlName = nullptr;
    QLabel* lblWinName = nullptr;
    QFrame* Panel2 = nullptr;
    TK9VButton* btnUpdate = nullptr;
    QCheckBox* chkStartUp = nullptr;
    TK9VTreeView* trvNews = nullptr;
    QStatusBar* StatusBar = nullptr;
    QList<QIcon> imlNews;
    bool FDoubleClicked = false; // the release that ends a double-click is coming
    QTimer* tmrNewsUpdate = nullptr;

    std::unique_ptr<TNewsManager> FNewsManager;
    bool FUpdating = false;
    int FUpdatesStarted = 0; // since the window was made
    bool FProbing = false;   // the start-up check waits for the server
    bool FShown = false;     // shown at least once
    // Where the keyboard was when an update took the button and the tree out
    // of reach; see btnUpdateClick and UpdateDone.
    QPointer<QWidget> FFocusBeforeUpdate;
};
