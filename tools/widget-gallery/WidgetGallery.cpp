/*
 * Builds a window that shows the program's own widgets in chosen states, as still pictures beside
 * a live instance of each. Each create...Row adds a titled section through AddSection, whose
 * horizontal row then gets pictures from AddPicture and live widgets. A picture comes from a
 * widget made without a parent, driven into a state (an enter event, setDown, a mouse move, a
 * flag), then grabbed and deleted by Snapshot. The constructor installs an opener through
 * SetUrlOpener that only writes the address on the status label.
 */
#include "WidgetGallery.h"

#include "platform/Desktop.h"
#include "platform/OsFamily.h"
#include "widgets/DlgMsg.h"
#include "widgets/TK9VButton.h"
#include "widgets/TK9VMainMenuStyle.h"
#include "widgets/TK9VPopUpMenuStyle.h"
#include "widgets/TK9VTreeView.h"
#include "widgets/TK9VURLLabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

namespace {

const QColor Silver(192, 192, 192);

// Sizes are set in pixels, not points, so the pictures keep their size at any screen DPI.
QFont PixelFont(const QString& Family, int Pixels, bool Bold = false) {
    QFont font(Family);
    font.setPixelSize(Pixels);
    font.setBold(Bold);
    return font;
}

// Without autoFillBackground a child widget does not paint its Window colour, and the parent's
// background would show through.
void SetColours(QWidget* Widget, const QColor& Back, const QColor& Text) {
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Back);
    palette.setColor(QPalette::WindowText, Text);
    Widget->setPalette(palette);
    Widget->setAutoFillBackground(true);
}

// Sends an enter event at the widget's centre straight to it, so a widget that tracks the pointer
// takes its hover state with no real pointer. Local and window positions are the same point
// because the widget has no parent.
void SendEnter(QWidget* Widget) {
    const QPointF local(Widget->width() / 2.0, Widget->height() / 2.0);
    QEnterEvent event(local, local, Widget->mapToGlobal(local));
    QCoreApplication::sendEvent(Widget, &event);
}

// Takes ownership: callers pass a widget made without a parent and must not use it after this
// returns.
QPixmap Snapshot(QWidget* Widget) {
    QPixmap picture = Widget->grab();
    delete Widget;
    return picture;
}

QIcon DotIcon(const QColor& Color) {
    // A 16 by 16 transparent pixmap with an antialiased 12 px circle inset by 2 px.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

} // namespace

WidgetGallery::WidgetGallery(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Moonleaf widget gallery"));
    SetColours(this, Qt::black, Silver);
    FLayout = new QVBoxLayout(this);
    FStatus = new QLabel(QStringLiteral("Click the live widgets; nothing is opened."), this);
    // FStatus is made first so the live widgets' handlers can use it, but added after the sections
    // so it sits below them; the call order sets the sections' order from top to bottom.
    createButtonRow();
    createLinkRow();
    createTreeRow();
    createMenuRow();
    createDialogRow();
    FLayout->addWidget(FStatus);
    // The stretch keeps the sections at the top when the window grows.
    FLayout->addStretch();
    SetUrlOpener([this](const QString& Address) {
        FStatus->setText(QStringLiteral("would open: ") + Address);
        return true;
    });
}

QWidget* WidgetGallery::AddSection(const QString& Title) {
    auto* title = new QLabel(Title, this);
    title->setFont(PixelFont(QStringLiteral("Verdana"), 13, true));
    SetColours(title, Qt::black, Qt::white);
    FLayout->addWidget(title);
    auto* section = new QWidget(this);
    auto* row = new QHBoxLayout(section);
    // An 8 px indent on the left and 8 px gap below each row.
    row->setContentsMargins(8, 0, 0, 8);
    row->setAlignment(Qt::AlignLeft);
    FLayout->addWidget(section);
    return section;
}

void WidgetGallery::AddPicture(QWidget* Section, const QPixmap& Picture, const QString& Caption) {
    // The cell belongs to Section and is placed in Section's row layout, so it lives as long as
    // the gallery.
    auto* cell = new QWidget(Section);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    auto* picture = new QLabel(cell);
    picture->setPixmap(Picture);
    auto* caption = new QLabel(Caption, cell);
    caption->setFont(PixelFont(QStringLiteral("Verdana"), 10));
    column->addWidget(picture);
    column->addWidget(caption);
    Section->layout()->addWidget(cell);
}

void WidgetGallery::createButtonRow() {
    QWidget* section = AddSection(QStringLiteral("TK9VButton"));
    struct TState {
        const char* Caption;
        bool Inside;
        bool Down;
        bool HotTrack;
        bool Enabled;
    };
    // Inside sends an enter event and Down uses setDown, so "keyboard press" is a pressed button
    // with the pointer outside.
    const std::array<TState, 6> states{{
        {"at rest", false, false, true, true},
        {"pointer over", true, false, true, true},
        {"pressed", true, true, true, true},
        {"over, HotTrack off", true, false, false, true},
        {"keyboard press", false, true, true, true},
        {"disabled, pointer over", true, false, true, false},
    }};
    for (const TState& state : states) {
        auto* button = new TK9VButton;
        button->setText(QStringLiteral("OK"));
        button->resize(75, 25);
        button->SetHotTrack(state.HotTrack);
        // The enter event and setDown come before setEnabled, so the disabled case is grabbed
        // after it was entered while still enabled.
        if (state.Inside)
            SendEnter(button);
        button->setDown(state.Down);
        button->setEnabled(state.Enabled);
        AddPicture(section, Snapshot(button), QString::fromLatin1(state.Caption));
    }
    // Live widgets get the section as parent and stay; the pictures' buttons were deleted by
    // Snapshot.
    auto* live = new TK9VButton(section);
    live->setText(QStringLiteral("Live"));
    live->setFixedSize(75, 25);
    connect(live, &QAbstractButton::clicked, this, [this] { FStatus->setText("Live clicked"); });
    section->layout()->addWidget(live);
    auto* off = new TK9VButton(section);
    off->setText(QStringLiteral("Disabled"));
    off->setFixedSize(75, 25);
    off->setEnabled(false);
    section->layout()->addWidget(off);
}

void WidgetGallery::createLinkRow() {
    QWidget* section = AddSection(QStringLiteral("TK9VURLLabel"));
    // The highlight font is the label's own font with an underline, drawn in white over the same
    // black background.
    auto makeLabel = [](QWidget* Parent) {
        auto* label = new TK9VURLLabel(Parent);
        label->setFont(PixelFont(QStringLiteral("Verdana"), 11, true));
        SetColours(label, Qt::black, Silver);
        QFont highlight = label->font();
        highlight.setUnderline(true);
        label->SetHighlightFont(highlight);
        label->SetHighlightFontColor(Qt::white);
        return label;
    };
    // adjustSize fits the label to its text just before the grab; in the hover case it runs after
    // the enter event, in the state that is grabbed.
    TK9VURLLabel* normal = makeLabel(nullptr);
    normal->adjustSize();
    AddPicture(section, Snapshot(normal), QStringLiteral("normal"));
    TK9VURLLabel* over = makeLabel(nullptr);
    SendEnter(over);
    over->adjustSize();
    AddPicture(section, Snapshot(over), QStringLiteral("pointer over"));
    TK9VURLLabel* live = makeLabel(section);
    section->layout()->addWidget(live);
}

void WidgetGallery::createTreeRow() {
    QWidget* section = AddSection(QStringLiteral("TK9VTreeView"));
    // One expanded node with three children and one node without children, at a fixed 200 by 110,
    // so every picture and the live tree share one size.
    auto makeTree = [](QWidget* Parent) {
        auto* tree = new TK9VTreeView(Parent);
        tree->setFont(PixelFont(QStringLiteral("Verdana"), 11));
        QPalette palette = tree->palette();
        palette.setColor(QPalette::Base, QColor(24, 24, 24));
        palette.setColor(QPalette::Text, Silver);
        tree->setPalette(palette);
        tree->SetHotTrackColor(QColor(255, 255, 0));
        auto* news = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Project News")});
        news->setIcon(0, DotIcon(QColor(0, 160, 255)));
        for (const char* text : {"Version 1.4 released", "New colour schemes", "Hijri tables"}) {
            auto* item = new QTreeWidgetItem(news, QStringList{QString::fromLatin1(text)});
            item->setIcon(0, DotIcon(QColor(0, 200, 0)));
        }
        auto* sites = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Web Sites")});
        sites->setIcon(0, DotIcon(QColor(255, 128, 64)));
        tree->expandAll();
        tree->setFixedSize(200, 110);
        return tree;
    };
    // Row counts children of the first top-level node: 1 is the second news item. Showing and
    // hiding once lays the tree out, so visualItemRect gives the item's real place; the move goes
    // to the viewport, which is where an item view receives mouse events.
    auto hover = [](TK9VTreeView* Tree, int Row) {
        Tree->show();
        Tree->hide();
        QTreeWidgetItem* item = Tree->topLevelItem(0)->child(Row);
        const QPointF pos = Tree->visualItemRect(item).center();
        QMouseEvent move(QEvent::MouseMove, pos, Tree->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Tree->viewport(), &move);
    };
    TK9VTreeView* hot = makeTree(nullptr);
    hover(hot, 1);
    AddPicture(section, Snapshot(hot), QStringLiteral("hot item"));

    // OSKind is switched only while the second tree is built and hovered, then restored before the
    // live tree is made.
    const TOSKind saved = OSKind;
    OSKind = osWin95;
    TK9VTreeView* old = makeTree(nullptr);
    hover(old, 1);
    AddPicture(section, Snapshot(old), QStringLiteral("as on Windows 95 / NT 4"));
    OSKind = saved;

    section->layout()->addWidget(makeTree(section));
}

void WidgetGallery::createMenuRow() {
    QWidget* section = AddSection(QStringLiteral("TK9VMainMenuStyle / TK9VPopUpMenuStyle"));
    struct TItem {
        const char* Caption;
        bool Selected;
        bool Disabled;
        bool ShowSelectBar;
        bool Thick;
        bool Stripe;
        bool Image;
        const char* Name;
    };
    // Each entry sets the three style flags on the one shared style object before its item is
    // painted; a "-" caption paints a separator.
    const std::array<TItem, 10> items{{
        {"&Show Moonleaf", false, false, true, false, true, false, "normal"},
        {"&Show Moonleaf", true, false, true, false, true, false, "selected"},
        {"&Show Moonleaf", true, false, false, false, true, false, "selected, no bar"},
        {"&Show Moonleaf", false, true, true, false, true, false, "disabled"},
        {"&Show Moonleaf", true, true, true, false, true, false, "disabled, selected"},
        {"-", false, true, true, false, true, false, "separator"},
        {"-", false, true, true, true, true, false, "thick separator"},
        {"&Show Moonleaf", false, false, true, false, false, false, "LeftStripe off"},
        {"&Show Moonleaf", true, false, true, false, true, true, "with image"},
        {"E&xit", false, false, true, false, true, true, "image, normal"},
    }};
    // Without a parent, this style object only paints items onto pixmaps through PaintItem.
    TK9VPopUpMenuStyle painter(nullptr);
    auto* pictures = new QWidget(section);
    auto* grid = new QGridLayout(pictures);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (const TItem& item : items) {
        painter.SetShowSelectBar(item.ShowSelectBar);
        painter.SetThickSeperator(item.Thick);
        painter.SetLeftStripe(item.Stripe);
        QPixmap picture(150, 20);
        picture.fill(QColor(212, 208, 200)); // the menu's own colour under the stripe
        QPainter canvas(&picture);
        painter.PaintItem(canvas, picture.rect(), QString::fromLatin1(item.Caption),
                          item.Image ? DotIcon(QColor(0, 200, 0)) : QIcon(), item.Selected,
                          item.Disabled, PixelFont(QStringLiteral("MS Sans Serif"), 11));
        canvas.end();
        auto* cell = new QLabel(pictures);
        cell->setPixmap(picture);
        auto* caption = new QLabel(QString::fromLatin1(item.Name), pictures);
        caption->setFont(PixelFont(QStringLiteral("Verdana"), 10));
        // Five columns, each item taking two grid rows with the picture above its caption: item 7
        // goes to row 7 / 5 * 2 = 2, column 7 % 5 = 2, its caption to row 3.
        grid->addWidget(cell, index / 5 * 2, index % 5);
        grid->addWidget(caption, index / 5 * 2 + 1, index % 5);
        ++index;
    }
    section->layout()->addWidget(pictures);

    // A real drop-down as the host measures and paints it.
    QMenu dropDown;
    QAction* today = dropDown.addAction(QStringLiteral("&Go to Today"));
    dropDown.addAction(QStringLiteral("Hijri &Month..."))->setEnabled(false);
    dropDown.addSeparator();
    dropDown.addAction(DotIcon(QColor(0, 200, 0)), QStringLiteral("&Preferences..."));
    dropDown.addAction(QStringLiteral("E&xit"));
    TK9VPopUpMenuStyle dropDownStyle(nullptr);
    // The style and the menu both live on the stack and end with this function; setActiveAction
    // gives the picture a highlighted first item.
    dropDownStyle.AttachMenu(&dropDown);
    dropDown.adjustSize();
    dropDown.setActiveAction(today);
    AddPicture(section, dropDown.grab(), QStringLiteral("a real menu"));

    // Live: a menu bar with styled drop-downs and a styled pop-up.
    auto* live = new QWidget(section);
    auto* column = new QVBoxLayout(live);
    auto* bar = new QMenuBar(live);
    // The menu bar keeps the desktop's standard look, not the gallery's black.
    QPalette standard = QApplication::palette();
    for (auto role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        standard.setColor(role, standard.color(role)); // set, so the parent's black does not win
    bar->setPalette(standard);
    bar->setAutoFillBackground(true);
    bar->setMinimumWidth(260);
    for (const char* title : {"&File", "&Tools", "&Options", "&Help"}) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&Go to Today"));
        menu->addAction(QStringLiteral("Hijri &Month..."))->setEnabled(false);
        menu->addSeparator();
        menu->addMenu(QStringLiteral("&More"))->addAction(QStringLiteral("&Close"));
    }
    auto* popUp = new QMenu(live);
    popUp->addAction(QStringLiteral("&Show Veruz Ididadoz"));
    popUp->addSeparator();
    popUp->addAction(QStringLiteral("E&xit Veruz Ididadoz"));
    // Both style objects are children of live, so they are deleted together with it.
    new TK9VMainMenuStyle(live);
    new TK9VPopUpMenuStyle(live);
    auto* open = new TK9VButton(live);
    open->setText(QStringLiteral("Pop-up"));
    open->setFixedSize(75, 25);
    // popUp is the connection's context, so the connection ends with it; the menu opens at the
    // button's lower left corner.
    connect(open, &QAbstractButton::clicked, popUp,
            [popUp, open] { popUp->popup(open->mapToGlobal(QPoint(0, open->height()))); });
    // setMenuBar puts the bar above the column's widgets, at the full width of the layout.
    column->setMenuBar(bar);
    column->addWidget(open);
    section->layout()->addWidget(live);
}

void WidgetGallery::createDialogRow() {
    QWidget* section = AddSection(QStringLiteral("TfrmMsgDlg"));
    struct TCall {
        TMsgKind Kind;
        int Height;
        bool Coloured;
        const char* Heading;
        const char* Text;
        TMsgButtons Buttons;
    };
    const std::array<TCall, 5> calls{{
        {mkWarning, MsgHeightSmall, true, "Required Font Missing",
         "The font named \"MS Sans Serif\" which Moonleaf requires is missing.\r\n\r\n"
         "Please install this font, otherwise certain text may not appear correctly.",
         mbOK},
        {mkError, MsgHeightMedium, true, "A Software Error has occured!",
         "The following Software error has occured: - \r\n\r\n\"Out of range\"\r\n\r\n\r\n\r\n"
         "If this problem persists, please report it.",
         mbOK},
        {mkConfirmation, MsgHeightSmall, true, "Windows Log off/Shutdown",
         "Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?", mbYes | mbNo},
        {mkInformation, MsgHeightSmall, false, "Uncoloured heading", "Yes, No and Cancel.",
         mbYes | mbNo | mbCancel},
        {mkSevere, MsgHeightSmall, true, "Severe", "Abort, Retry and Ignore.",
         mbAbort | mbRetry | mbIgnore},
    }};
    for (const TCall& call : calls) {
        TfrmMsgDlg dialog;
        // SetMsgDlgHook returns the hook it replaces, and that one is put back right after the
        // call, so only these picture calls run with the hook that returns 0 and the live Show
        // button below runs with the previous one.
        const TMsgDlgHook old = SetMsgDlgHook([](TfrmMsgDlg&) { return 0; });
        ShowMsgDlg(&dialog, call.Kind, call.Height, call.Coloured,
                   QString::fromLatin1(call.Heading), QString::fromLatin1(call.Text), call.Buttons);
        SetMsgDlgHook(old);
        // Scaled to three quarters with the aspect kept: a 400 by 200 dialog becomes a 300 by 150
        // picture.
        const QPixmap picture = dialog.grab().scaled(dialog.size() * 3 / 4, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation);
        // The caption is whatever window title the dialog holds after ShowMsgDlg, in quotes.
        AddPicture(section, picture, QLatin1Char('"') + dialog.windowTitle() + QLatin1Char('"'));
    }
    auto* live = new TK9VButton(section);
    live->setText(QStringLiteral("Show"));
    live->setFixedSize(75, 25);
    connect(live, &QAbstractButton::clicked, this, [this] {
        // No dialog is passed here; the number ShowMsgDlg returns is shown on the status label as
        // it comes.
        const int result = ShowMsgDlg(
            nullptr, mkConfirmation, MsgHeightSmall, true, QStringLiteral("A question"),
            QStringLiteral("Close it with a button or the close box."), mbYes | mbNo | mbCancel);
        FStatus->setText(QStringLiteral("dialog answered %1").arg(result));
    });
    section->layout()->addWidget(live);
}
