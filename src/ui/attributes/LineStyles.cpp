/*
 * Builds and runs the modal window for a line's style, width, fill and purpose. The constructor
 * creates the controls and Form_Load then fills them from LoadLineStylesChoice through ShowChoice.
 * From there Choice reads the controls back into a LineStylesChoice, and OK hands that to
 * StoreLineStylesChoice. Radio buttons sit in vectors where the position is the stored value, with
 * -1 for nothing chosen. The window is reached through the function that RegisterLineStylesWindow
 * installs, which builds a new one per call, picks the tab and reports whether it was accepted.
 */
#include "attributes/linestyles.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/attributes/LineStyles.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

// Gives the position of the checked button, or -1 when none is. Null entries are passed over but
// still count as positions, so Width 3 comes back as 3.
int16_t Chosen(const std::vector<QRadioButton*>& group) {
    for (size_t k = 0; k < group.size(); ++k)
        if (group[k] && group[k]->isChecked()) return static_cast<int16_t>(k);
    return -1;
}

// Counterpart of Chosen. setChecked emits toggled but not the group's buttonClicked, so ShowChoice
// can call this from a buttonClicked handler without starting that handler again.
void Choose(const std::vector<QRadioButton*>& group, int16_t index) {
    for (size_t k = 0; k < group.size(); ++k)
        if (group[k]) {
            group[k]->setAutoExclusive(false);
            group[k]->setChecked(static_cast<int16_t>(k) == index);
            group[k]->setAutoExclusive(true);
        }
}

// Indexed by purpose, in step with the seven buttons the constructor makes; a new purpose needs an
// entry here at the same position.
const char* const kPurposeTips[] = {
    "General Purpose 2D Line",
    "Assign Line Item as an Area",
    "Prop/Set, draws the Line or shape (i.e. Rectangle) at the height set in the Height Attribute.",
    "Wall, draws a vertical line to the height set in the Height Attribute.",
    "Assign line item as a Floor.",
    "Assign line item as Masking.",
    "Assign line item as an Automatic Dimension Line"};

}  // namespace

LineStyles::LineStyles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LineStyles"));
    setWindowTitle(QStringLiteral("Line Styles"));
    setModal(true);
    setFixedSize(Twips(0, 0, 3795, 5610).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (const char* t : {"Style", "Width", "Fill", "Purpose"})
        TabStrip1->addTab(QString::fromLatin1(t));
    TabStrip1->setGeometry(Twips(60, 60, 3600, 360));
    // Five pages share one rectangle behind four tabs. The last tab opens page 3 or page 4,
    // depending on CurrentDrawing, so one page at a time may be visible.
    for (int f = 0; f < 5; ++f) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("AttrFrame"));
        frame->setProperty("index", f);
        frame->setGeometry(Twips(60, 480, 3600, 4400));
        frame->setVisible(f == 0);
        AttrFrame.push_back(frame);
    }
    auto option = [](QFrame* frame, const QString& text, const char* name, int row,
                     QButtonGroup* group) {
        auto* b = new QRadioButton(text, frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(Twips(120, 120 + 480 * row, 1500, 360));
        group->addButton(b);
        return b;
    };
    // The lambda refers to the member vector and looks the button up at click time, so the vector
    // may still grow after this call. It uses click() rather than setChecked so that buttonClicked
    // fires and picking a sample behaves like picking its radio button.
    auto sample = [this](QFrame* frame, int row, std::vector<QRadioButton*>& group, int index) {
        auto* pic = new PictureBox(frame);
        pic->setGeometry(Twips(1700, 100 + 480 * row, 1700, 400));
        connect(pic, &PictureBox::clicked, this, [&group, index] {
            if (group[index]) group[index]->click();
        });
        return pic;
    };
    auto* styles = new QButtonGroup(this);
    const char* styleNames[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};
    for (int k = 0; k < 5; ++k) {
        OptionStyle.push_back(
            option(AttrFrame[0], QString::fromLatin1(styleNames[k]), "OptionStyle", k, styles));
        LineStylePicture.push_back(sample(AttrFrame[0], k, OptionStyle, k));
    }
    auto* widths = new QButtonGroup(this);
    // Widths run from 1 to 5. The empty slot 0 here and in the picture list keeps position equal
    // to width, so code that walks either list must allow for the null.
    OptionWidth.push_back(nullptr);
    LineWidthPicture.push_back(nullptr);
    for (int k = 1; k <= 5; ++k) {
        OptionWidth.push_back(
            option(AttrFrame[1], QStringLiteral("Width %1").arg(k), "OptionWidth", k - 1, widths));
        LineWidthPicture.push_back(sample(AttrFrame[1], k - 1, OptionWidth, k));
    }
    auto* fills = new QButtonGroup(this);
    const char* fillNames[] = {"Solid",  "Transparent", "Horizontal", "Vertical",
                               "Upward", "Downward",    "Cross",      "Diag. Cross"};
    for (int k = 0; k < 8; ++k) {
        OptionFill.push_back(
            option(AttrFrame[2], QString::fromLatin1(fillNames[k]), "OptionFill", k, fills));
        LineFillPicture.push_back(sample(AttrFrame[2], k, OptionFill, k));
    }
    auto* purposes = new QButtonGroup(this);
    for (int k = 0; k < 7; ++k) {
        // Caption ids go up in twos: purpose 0 uses 2007, purpose 3 uses 2013 and purpose 6 uses
        // 2019. Row 0 is a placeholder, since the next line sets a tighter spacing.
        auto* b = option(AttrFrame[3], ResourceText(2007 + 2 * k), "OptionPurpose", 0, purposes);
        b->setGeometry(Twips(120, 100 + 330 * k, 1700, 300));
        b->setProperty("tag", 2007 + 2 * k);
        b->setToolTip(QString::fromLatin1(kPurposeTips[k]));
        OptionPurpose.push_back(b);
        // A change of purpose runs this twice, for the button going off and the one going on.
        // MaskOption is still empty here and is filled below, before Form_Load first checks a
        // purpose.
        connect(b, &QRadioButton::toggled, this, [this] {
            const bool masking = LineStylesMaskingEnabled(Choice());
            for (auto* m : MaskOption) m->setEnabled(masking);
        });
    }
    MaskFrame = new QGroupBox(QStringLiteral("Masking"), AttrFrame[3]);
    MaskFrame->setObjectName(QStringLiteral("MaskFrame"));
    MaskFrame->setGeometry(Twips(1900, 100, 1600, 1700));
    auto* masks = new QButtonGroup(this);
    const int maskIds[] = {2021, 2022, 2023};
    for (int k = 0; k < 4; ++k) {
        auto* b =
            new QRadioButton(k < 3 ? ResourceText(maskIds[k]) : QStringLiteral("Step"), MaskFrame);
        b->setObjectName(QStringLiteral("MaskOption"));
        if (k < 3) b->setProperty("tag", maskIds[k]);
        b->setGeometry(Twips(100, 300 + 330 * k, 1400, 300));
        // Disabled until a purpose that allows masking is shown or picked. Disabling does not
        // uncheck, so Choice still reports a checked mask button.
        b->setEnabled(false);
        masks->addButton(b);
        MaskOption.push_back(b);
    }
    cmdConvert2Pipe = new QPushButton(QStringLiteral("Convert To Pipe"), AttrFrame[3]);
    cmdConvert2Pipe->setObjectName(QStringLiteral("cmdConvert2Pipe"));
    cmdConvert2Pipe->setGeometry(Twips(1900, 2000, 1600, 400));
    cmdConvert2Pipe->hide();
    ListPurpose = new QListWidget(AttrFrame[4]);
    ListPurpose->setObjectName(QStringLiteral("ListPurpose"));
    ListPurpose->setGeometry(Twips(60, 60, 3480, 4200));

    OK = new QPushButton(ResourceText(2482), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setProperty("tag", 2482);
    OK->setGeometry(Twips(840, 4950, 1300, 400));
    OK->setDefault(true);
    Cancel = new QPushButton(ResourceText(2483), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("tag", 2483);
    Cancel->setGeometry(Twips(2300, 4950, 1300, 400));

    // The choice is shown again after the style rule has run on it, so that whatever the rule
    // changes in the other groups appears at once. Widths work the same way.
    connect(styles, &QButtonGroup::buttonClicked, this, [this] {
        LineStylesChoice c = Choice();
        LineStylesStyleChosen(c);
        ShowChoice(c);
    });
    connect(widths, &QButtonGroup::buttonClicked, this, [this] {
        LineStylesChoice c = Choice();
        LineStylesWidthChosen(c);
        ShowChoice(c);
    });
    // tabBarClicked also reports a click on the tab that is already current, while currentChanged
    // covers the keyboard and setCurrentIndex. An ordinary click may reach TabClicked twice, which
    // is harmless because it just shows the same page again.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) { TabClicked(i); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabClicked(i); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdConvert2Pipe, &QPushButton::clicked, this, [this] { cmdConvert2Pipe_Click(); });
    // Must stay last: it draws into the pictures and checks the buttons created above.
    Form_Load();
}

void LineStyles::Form_Load() {
    LocalizeForm(this);
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    CenterOnMainWindow(this);
    DrawSamples();
    // The list is filled just when CurrentDrawing is 0, the same test that makes TabClicked open
    // its page. Filling from 0 without gaps makes the row number the accessory kind. Otherwise it
    // stays empty and Choice gives -1 for SymbolPurpose.
    if (CurrentDrawing == 0)
        for (int32_t k = 0; k <= kLastAccessoryKind && AccessoryKinds.InRange(k); ++k)
            ListPurpose->addItem(QString::fromStdString(AccessoryKinds(k).Name));
    ShowChoice(LoadLineStylesChoice());
}

// Each sample is drawn with its own option's index as the setting. All use a scale of 100 by 10
// units whatever the picture's size, so a line at height 5 runs through the middle.
void LineStyles::DrawSamples() {
    auto prepare = [](PictureBox* pic) -> QImageSurface& {
        QImageSurface& s = pic->surface();
        s.SetBackColor(0xFFFFFF);
        s.Cls();
        s.Scale(0, 0, 100, 10);
        s.SetForeColor(0);
        return s;
    };
    for (int k = 0; k < 5; ++k) {
        QImageSurface& s = prepare(LineStylePicture[k]);
        s.SetDrawStyle(static_cast<int16_t>(k));
        s.Line(5, 5, 95, 5);
    }
    for (int k = 1; k <= 5; ++k) {
        QImageSurface& s = prepare(LineWidthPicture[k]);
        s.SetDrawWidth(static_cast<int16_t>(k));
        s.Line(5, 5, 95, 5);
    }
    for (int k = 0; k < 8; ++k) {
        QImageSurface& s = prepare(LineFillPicture[k]);
        s.SetFillColor(0);
        s.SetFillStyle(static_cast<int16_t>(k == 0 ? 0 : k == 1 ? 1 : k));
        s.Line(5, 1, 95, 9, {}, LineBox::B);
    }
}

LineStylesChoice LineStyles::Choice() const {
    LineStylesChoice c;
    c.Style = Chosen(OptionStyle);
    c.Width = Chosen(OptionWidth);
    c.Fill = Chosen(OptionFill);
    c.Purpose = Chosen(OptionPurpose);
    c.Mask = Chosen(MaskOption);
    const auto rows = ListPurpose->selectedItems();
    c.SymbolPurpose =
        rows.isEmpty() ? int16_t{-1} : static_cast<int16_t>(ListPurpose->row(rows.front()));
    return c;
}

void LineStyles::ShowChoice(const LineStylesChoice& c) {
    Choose(OptionStyle, c.Style);
    Choose(OptionWidth, c.Width);
    Choose(OptionFill, c.Fill);
    Choose(OptionPurpose, c.Purpose);
    Choose(MaskOption, c.Mask);
    // A value outside the list, including -1, leaves the selection as it is.
    if (c.SymbolPurpose >= 0 && c.SymbolPurpose < ListPurpose->count())
        ListPurpose->setCurrentRow(c.SymbolPurpose);
    // Comes after the buttons are set, because checking a purpose has already run the toggled
    // handler, at a time when the mask was not yet shown.
    for (auto* m : MaskOption) m->setEnabled(LineStylesMaskingEnabled(c));
}

void LineStyles::TabClicked(int index) {
    // Qt passes -1 for a click beside the tabs or when no tab is left.
    if (index < 0) return;
    for (auto* f : AttrFrame) f->hide();
    const QString text = TabStrip1->tabText(index);
    // The page follows from the caption, not the index, because ChooseTab can remove tabs: with
    // just "Fill" left, index 0 must still open page 2.
    int page = text == "Style" ? 0 : text == "Width" ? 1 : text == "Fill" ? 2 : 3;
    if (page == 3 && CurrentDrawing == 0) page = 4;
    AttrFrame[page]->show();
}

// Takes tabs numbered from 1 and ignores other numbers, which leaves the current page showing.
// With onlyTab the other tabs are removed for good, so the numbering no longer fits this window
// afterwards.
void LineStyles::ChooseTab(int16_t tab, bool onlyTab) {
    if (tab < 1 || tab > 4) return;
    TabStrip1->setCurrentIndex(tab - 1);
    // Called directly as well, since setCurrentIndex emits nothing when that tab is already
    // current.
    TabClicked(tab - 1);
    if (!onlyTab) return;
    const QString keep = TabStrip1->tabText(tab - 1);
    // Runs backwards so that a removal does not shift the indexes still to be visited. For tab 3
    // it removes 3, 1 and 0, and "Fill" ends up at index 0.
    for (int i = TabStrip1->count() - 1; i >= 0; --i)
        if (TabStrip1->tabText(i) != keep) TabStrip1->removeTab(i);
    TabClicked(0);
}

void LineStyles::OK_Click() {
    StoreLineStylesChoice(Choice());
    accept();
}

// After a Yes, closes as accepted without storing the controls, so other edits in the window are
// dropped. The caller gets true just as for OK, with NewLinePurpose left at -1.
void LineStyles::cmdConvert2Pipe_Click() {
    if (MsgBox(GetResourceText(2888), vbYesNo) != vbYes) return;
    NewLinePurpose = -1;
    accept();
}

void RegisterLineStylesWindow(QWidget* parent) {
    // The installed function can outlive the parent. QPointer turns null when the parent is
    // destroyed, and the window then opens without one instead of using a dangling pointer.
    QPointer<QWidget> owner(parent);
    SetLineStylesWindow([owner](int16_t tab, bool onlyTab, bool convert) {
        LineStyles window(owner);
        window.ChooseTab(tab, onlyTab);
        // The button lies on page 3, so it is seen just while that page is open.
        if (convert) window.cmdConvert2Pipe->show();
        return window.exec() == QDialog::Accepted;
    });
}

void UnregisterLineStylesWindow() {
    SetLineStylesWindow({});
}
