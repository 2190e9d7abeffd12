#pragma once

// The program's windows, one instance each, created at start in this order
// and reused for every showing. A window that does not exist yet is null.
class TfrmMsgDlg;
class INewsWindow;
class TfrmMain;
class TfrmAboutDlg;
class TfrmHijriSelectDlg;
class TfrmWaitDlg;
class TfrmPrefsDlg;

extern INewsWindow* frmNews;
extern TfrmMain* frmMain;
extern TfrmAboutDlg* frmAboutDlg;
extern TfrmHijriSelectDlg* frmHijriSelectDlg;
extern TfrmWaitDlg* frmWaitDlg;
extern TfrmPrefsDlg* frmPrefsDlg;
