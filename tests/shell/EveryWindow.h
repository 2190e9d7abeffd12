#pragma once

// Every window of the program, built in the language in force, the notice
// window holding the evening's question with the longest month names it can
// hold: what the checks that walk all windows (texts that fit, keys that do
// not clash) go through.
#include "news/TfrmNews.h"
#include "notices/SightingQuestion.h"
#include "settings/TfrmMorePrefsDlg.h"
#include "settings/TfrmPrefsDlg.h"
#include "shell/Application.h"
#include "shell/TfrmAboutDlg.h"
#include "shell/TfrmHijriSelectDlg.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmMonthStartsDlg.h"
#include "shell/TfrmNoticeDlg.h"
#include "shell/TfrmWaitDlg.h"

#include <vector>

struct TEveryWindow {
    TfrmNews News;
    TfrmMain Main{&News, CalendarInForce};
    TfrmAboutDlg About;
    TfrmHijriSelectDlg Hijri{CalendarInForce};
    TfrmWaitDlg Wait;
    TfrmPrefsDlg Prefs;
    TfrmMonthStartsDlg Starts{CalendarInForce};
    TfrmNoticeDlg Notice;

    TEveryWindow() {
        TSightingQuestion question;
        question.Month = {1447, 11};
        question.IfSeen = {1447, 12, TDatePack{18, 5, 2026}};
        question.IfNotSeen = {1447, 12, TDatePack{19, 5, 2026}};
        Notice.ShowNotice(SightingQuestionText(), SightingBodyText(question),
                          {{QStringLiteral("yes"), SightingYesText(question)},
                           {QStringLiteral("no"), SightingNoText(question)},
                           {QStringLiteral("later"), SightingLaterText()}});
    }

    // The top-level windows, the More... dialog of the preferences among them.
    std::vector<QWidget*> Windows() {
        return {&Main,   &News,  &About, &Hijri, &Wait, &Prefs, Prefs.MorePreferences(),
                &Starts, &Notice};
    }
};
