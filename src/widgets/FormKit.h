#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QDialog;
class QFrame;
class QLabel;
class QWidget;
class TK9VButton;

// The small pieces every dark window of the program builds its controls from.
// Each caller passes its own design values; nothing here picks a colour or a
// size for it.

// Sizes in pixels, not points: the designs were measured at 96 dpi and must
// not grow with the screen's resolution.
QFont PixelFont(const QString& Family, int Pixels, bool Bold = false, bool Italic = false);
// The forms' own font, "MS Sans Serif" 8 pt, which their buttons and fields
// inherit.
QFont FormFont();

// The colour labels and frame outlines draw with.
void SetTextColor(QWidget* Widget, const QColor& Color);
// Check boxes and buttons draw their text in the button text colour, not the
// window text colour: both must change.
void SetCaptionColor(QWidget* Widget, const QColor& Color);
// Fill and text together, without turning the fill on.
void SetColors(QWidget* Widget, const QColor& Fill, const QColor& Text);
// A widget paints no background of its own until told to.
void SetFill(QWidget* Widget, const QColor& Fill);
// An input field (list, combo box, spin box, line edit) on a dark form keeps
// the toolkit's own colours, not the white text its form hands down.
void KeepToolkitColours(QWidget* Field);

// A frameless strip or column painted in one colour. A valid Text colour
// passes on to the children that draw with the window text colour; an
// invalid one leaves the inherited colour.
QFrame* FilledPanel(QWidget* Parent, const QString& Name, const QColor& Fill,
                    const QColor& Text = QColor());
// A plain box outlined in its text colour: rules under headings, swatches.
QFrame* ShapeBox(QWidget* Parent, const QString& Name, const QColor& Fill, const QColor& Outline);

// A dialog with a parent window is modal to that window alone, as a Windows
// dialog owned by its form: an XEmbed tray icon is a window of the program's
// own, and under an application-modal dialog it took no click, so its menu
// (Exit among it) was dead until the dialog was found and closed. A dialog
// without a parent stays modal to the whole program.
void MakeModal(QDialog* Dialog);

// The set-up every dark dialog opens with: its object name, modal (MakeModal), a black
// fill, the font its controls inherit and the design's client size, fixed.
// A non-empty Caption becomes the title now (a dialog that titles itself on
// showing passes none); a valid Text colour passes on to the children that
// draw with the window text colour, an invalid one leaves the inherited one.
void SetUpDarkDialog(QDialog* Dialog, const QString& Name, const QSize& Client, const QFont& Font,
                     const QString& Caption = QString(), const QColor& Text = QColor());

// The dark grey column down a dialog's right edge that holds its buttons one
// below the other, from Top to the dialog's bottom edge as it is sized now.
// Text as for FilledPanel.
constexpr int ButtonColumnWidth = 89;
QFrame* ButtonColumn(QWidget* Dialog, const QString& Name, int Top = 0,
                     const QColor& Text = QColor());
// Where the button at Index (from 0, top down) stands in a button column.
QRect ButtonColumnSlot(int Index);

// Buttons carry object names so tests can find them, and their design geometry.
TK9VButton* DialogButton(QWidget* Parent, const QString& Name, const QString& Caption,
                         const QRect& Geometry);
// Outline colours and hot tracking set explicitly rather than left to the
// button's defaults, so the input row and message buttons keep their look.
TK9VButton* FlatButton(QWidget* Parent, const QString& Name, const QString& Caption,
                       const QRect& Geometry, const QFont& Font);

// Return (or Enter) in Field presses Button: the field's command, as Go is
// the year's. The program's flat buttons are never a dialog's default
// button, so nothing else answers Return there.
void ReturnPresses(QWidget* Field, QAbstractButton* Button);

// A dialog kept between showings opens each time with the keyboard on its
// first control in the Tab chain, as at its first showing, not wherever it
// was left: on a button such as Defaults, Return would act at once. Call
// from the dialog's show event.
void FocusFirstControl(QWidget* Window);

class QScreen;

// The focus mark of a window opened by a key (Enter, Space, a mnemonic)
// shows at once on its first focused control, as if it had been reached
// with Tab; a window opened with the mouse shows it from the first Tab, as
// the styles do. Once for the program; every kept-mirrored window asks.
void ShowFocusWhenOpenedByKey();

// Only the checked button of a group of radio buttons is a Tab stop, as on
// every desktop: Tab into the group lands on the choice in force, so Space
// there changes nothing, and the arrow keys move the choice. Kept so at
// every change of the choice.
void TabStopOnChecked(const QList<QAbstractButton*>& Group);

// The screen that holds the mouse pointer; the primary screen where the
// platform does not tell where the pointer is.
QScreen* PointerScreen();

// Centres a window on Owner when Owner shows, else on Owner's screen, else
// on the screen under the pointer. The client area is what is placed, never
// the frame: the frame is known only after the window manager has framed
// the window once, so counting it in moves the window between its first
// and later showings. Where the platform does not let a program place its
// windows (Wayland), the compositor places them and this changes nothing.
void CenterWindow(QWidget* Window, const QWidget* Owner = nullptr);

// A PNG picture of the program's resources. Read as PNG and nothing else: a
// reader left to find the format loads and probes every image plug-in (GIF,
// ICO, JPEG) first, a cost the start does not need. Null when unreadable.
QImage ReadPngImage(const QString& FileName);

// Right to left: the windows place their controls by absolute geometry,
// which Qt does not mirror (only layouts mirror themselves). MirrorChildren
// puts every control of Window that its parent places by hand where a
// right-to-left reader expects it, or back, as Window's layoutDirection()
// says; composite Qt controls (spin boxes, lists, tabs) mirror their own
// insides. KeepMirrored does it now and at every direction change.
void MirrorChildren(QWidget* Window);
void KeepMirrored(QWidget* Window);
// Sizes a label placed by hand to its text, as adjustSize() does. Arabic
// script reaches above and below the line a Latin font measures (hamza,
// madda and vowel marks; the stand-in fonts' deeper descenders): such a
// text gets that room above and below, its line staying where the design
// put it. Latin text is sized exactly as adjustSize() sizes it.
void SizeToText(QLabel* Label);
// The room Arabic script needs beyond a Latin font's line, each side.
constexpr int ScriptInkRoom = 3;

// Room inside a label that a layout places for the ink that leaves its
// text's box: Arabic-script marks above (stacked, twice the room) and below
// the lines, and a pixel at
// each side for a glyph that leans out of its advance ("J"). Call again
// after the text changes.
void GiveInkRoom(QLabel* Label);
// Whether Text holds right-to-left script (Arabic, Hebrew), which needs it.
bool NeedsScriptRoom(const QString& Text);

// Places a control by the design's (left to right) geometry; the next
// MirrorChildren of its window mirrors it where needed.
void SetDesignGeometry(QWidget* Control, const QRect& Geometry);
