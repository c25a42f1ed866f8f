/*
 * Shows the state of a ShowBeamForm in a window and passes the user's actions to it. Open stores
 * the instrument number in the OK button's Tag, and TaggedForm makes the form from it when first
 * asked. Most handlers then call the form and run ShowFields, which copies the form's fields back
 * into the controls. That refill must not count as user input, so showing_ and signal blockers
 * hold the handlers off meanwhile. OK, Cancel and Esc all end in Command1_Click.
 */
#include "ui/cad/BeamSel.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "cad/previews/showbeam.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/upwardscrollbar.h"
#include "ui/shell/localizeform.h"

namespace {

// Returns the widget with its own type, so that creating, naming and storing a control fit in one
// expression.
template <class W>
W* Control(W* widget, const char* name, int index, const QRect& place) {
    widget->setObjectName(QString::fromLatin1(name));
    if (index >= 0) widget->setProperty("index", index);
    widget->setGeometry(place);
    return widget;
}

QLabel* CentredLabel(QWidget* parent, const char* name, int index, const QRect& place) {
    auto* label = Control(new QLabel(QStringLiteral("0"), parent), name, index, place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

BeamSel::BeamSel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BeamSel"));
    setProperty("tag", 2120);
    setWindowTitle(ResourceText(2120));
    // With the hints customised and only the title asked for, the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(0, 0, 3810, 3915).size());

    // A tag above 0 takes the title from the resources; tag 0 uses the literal title, as "Level"
    // does.
    const struct {
        const char* title;
        int tag;
        QRect place;
    } frames[] = {{"", 2124, Twips(210, 210, 2535, 735)},
                  {"", 2127, Twips(210, 1080, 2535, 855)},
                  {"Level", 0, Twips(2820, 210, 765, 1935)}};
    for (int i = 0; i < 3; ++i) {
        auto* frame = Control(new QGroupBox(this), "Frame1", i, frames[i].place);
        if (frames[i].tag > 0) {
            frame->setProperty("tag", frames[i].tag);
            frame->setTitle(ResourceText(frames[i].tag));
        } else {
            frame->setTitle(QString::fromLatin1(frames[i].title));
        }
        Frame1.push_back(frame);
    }
    // Sized first because the buttons are stored by index, and 1, the left one, is created before
    // 0. Creation order is also Qt's default tab order.
    BeamOption.assign(2, nullptr);
    BeamOption[1] = Control(new QRadioButton(ResourceText(2125), Frame1[0]), "BeamOption", 1,
                            Twips(120, 330, 1125, 240));
    BeamOption[1]->setProperty("tag", 2125);
    BeamOption[0] = Control(new QRadioButton(ResourceText(2126), Frame1[0]), "BeamOption", 0,
                            Twips(1290, 330, 1215, 240));
    BeamOption[0]->setProperty("tag", 2126);
    BeamOption[0]->setChecked(true);

    FocusAngle = Control(new QScrollBar(Qt::Horizontal, Frame1[1]), "FocusAngle", -1,
                         Twips(240, 510, 2085, 165));
    FocusAngle->setRange(0, 180);
    MakeScrollBarTakeFocus(FocusAngle);
    FocusAngle->setValue(90);
    AngleLabel.assign(3, nullptr);
    AngleLabel[0] = CentredLabel(Frame1[1], "AngleLabel", 0, Twips(210, 240, 525, 195));
    // Label 2, the current value, stands between the lower bound (0) and the upper bound (1).
    AngleLabel[2] = CentredLabel(Frame1[1], "AngleLabel", 2, Twips(1020, 240, 525, 195));
    AngleLabel[1] = CentredLabel(Frame1[1], "AngleLabel", 1, Twips(1860, 240, 525, 195));

    Level = CentredLabel(Frame1[2], "Level", -1, Twips(150, 300, 555, 195));
    Level->setText(QStringLiteral("0%"));
    LevelScroll = Control(new QScrollBar(Qt::Vertical, Frame1[2]), "LevelScroll", -1,
                          Twips(300, 540, 195, 1245));
    LevelScroll->setRange(0, 100);
    MakeScrollBarRunUpwards(LevelScroll);  // 100 % at the top
    LevelScroll->setValue(0);

    const char* levels[] = {"@0%", "@50%", "@100%"};
    // Tops in the order of the captions: "@0%" is lowest and "@100%" highest, matching the upward
    // scroll bar.
    const int levelTops[] = {2880, 2520, 2160};
    for (int i = 0; i < 3; ++i)
        cmdLevel.push_back(Control(new QPushButton(QString::fromLatin1(levels[i]), this),
                                   "cmdLevel", i, Twips(2820, levelTops[i], 735, 345)));
    OnOption.push_back(Control(new QRadioButton(ResourceText(2131), this), "OnOption", 0,
                               Twips(240, 2160, 2505, 240)));
    OnOption.push_back(Control(new QRadioButton(ResourceText(2132), this), "OnOption", 1,
                               Twips(240, 2520, 2505, 240)));
    OnOption[0]->setProperty("tag", 2131);
    OnOption[1]->setProperty("tag", 2132);
    OnOption[0]->setChecked(true);
    Command1.push_back(Control(new QPushButton(ResourceText(2122), this), "Command1", 0,
                               Twips(2655, 3450, 1050, 330)));
    Command1.push_back(Control(new QPushButton(ResourceText(2121), this), "Command1", 1,
                               Twips(1515, 3450, 1050, 330)));
    Command1[0]->setProperty("tag", 2122);
    Command1[1]->setProperty("tag", 2121);
    Command1[1]->setDefault(true);

    // Each pair is one choice: the angle shown, and the units the level acts on. The unit
    // options share the window with the other controls, so their group says so.
    for (const std::vector<QRadioButton*>* pair : {&BeamOption, &OnOption}) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (QRadioButton* option : *pair) group->addButton(option);
    }
    for (int i = 0; i < 2; ++i) {
        // clicked comes from the user and not from setChecked, so code that checks an option has
        // to call the handler itself if it wants the effect.
        connect(BeamOption[i], &QRadioButton::clicked, this, [this, i] { BeamOption_Click(i); });
        connect(OnOption[i], &QRadioButton::clicked, this, [this, i] { OnOption_Click(i); });
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(cmdLevel[i], &QPushButton::clicked, this, [this, i] { cmdLevel_Click(i); });
    // valueChanged also fires when code sets a value, so these are connected after the starting
    // values are in.
    connect(FocusAngle, &QScrollBar::valueChanged, this, [this](int v) { FocusAngle_Change(v); });
    connect(LevelScroll, &QScrollBar::valueChanged, this, [this](int v) { LevelScroll_Change(v); });
    LocalizeForm(this);
}

// Defined here, where ShowBeamForm is a complete type, as the unique_ptr needs that to delete it.
BeamSel::~BeamSel() = default;

bool BeamSel::Open(QWidget* parent, int32_t instrument, int16_t beamOption) {
    if (!ShowBeamForm::CanShow(instrument)) {
        MsgBox("There is no instrument " + std::to_string(instrument) + " whose beam can be shown.",
               vbOKOnly | vbExclamation);
        return false;
    }
    BeamSel window(parent);
    // Property names are case-sensitive: "Tag" holds the instrument, while "tag" on the same
    // button holds its caption's resource id. It must be set before BeamOption_Click, which makes
    // the form from it.
    window.Command1[1]->setProperty("Tag", QString::number(instrument));
    // Any value other than 0 selects option 1.
    const int option = beamOption == 0 ? 0 : 1;
    window.BeamOption[option]->setChecked(true);
    window.BeamOption_Click(option);
    window.exec();
    return true;
}

ShowBeamForm* BeamSel::TaggedForm() {
    // Once the form exists the Tag is no longer read, so a later change to it has no effect on
    // this window.
    if (form_) return form_.get();
    const std::string tag = Command1[1]->property("Tag").toString().toStdString();
    const double value = vb::Val(tag);
    // The range is checked before the cast because converting a double that does not fit an
    // int32_t is undefined. The upper limit is the largest int32_t.
    if (tag.empty() || value < 1 || value > 2147483647.0) return nullptr;
    const auto index = static_cast<int32_t>(value);
    // Without a form the window can still be shown, but its controls do nothing except close it.
    if (!ShowBeamForm::CanShow(index)) return nullptr;
    form_ = std::make_unique<ShowBeamForm>(index);
    return form_.get();
}

void BeamSel::ShowFields() {
    const ShowBeamForm* form = form_.get();
    if (!form) return;
    showing_ = true;
    const QSignalBlocker blockFocus(FocusAngle), blockLevel(LevelScroll);
    // QScrollBar needs the smaller bound first, whichever way round the form holds them: Min 50
    // and Max 15 give the range 15 to 50. The range precedes the value, since setValue clamps to
    // the range in force.
    FocusAngle->setRange(std::min(form->focusAngle.Min, form->focusAngle.Max),
                         std::max(form->focusAngle.Min, form->focusAngle.Max));
    FocusAngle->setValue(form->focusAngle.Value);
    for (int i = 0; i < 3; ++i) AngleLabel[i]->setText(QString::fromStdString(form->angleLabel[i]));
    LevelScroll->setValue(form->levelPercent);
    Level->setText(QString::fromStdString(form->levelCaption));
    // The index runs against the flag: a chosen field is option 0.
    BeamOption[form->fieldChosen ? 0 : 1]->setChecked(true);
    OnOption[form->allOnChannel ? 1 : 0]->setChecked(true);
    // An empty caption keeps the text the button already has.
    if (!form->unitCaption.empty()) OnOption[0]->setText(QString::fromStdString(form->unitCaption));
    if (!form->channelCaption.empty())
        OnOption[1]->setText(QString::fromStdString(form->channelCaption));
    showing_ = false;
}

void BeamSel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

// Runs each time the window is shown. Exceptions are caught here and in the handlers because they
// must not pass through Qt's event code.
void BeamSel::Form_Activate() {
    try {
        if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
        CenterOnMainWindow(this);
        if (ShowBeamForm* form = TaggedForm()) form->Activate();
        ShowFields();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void BeamSel::BeamOption_Click(int index) {
    if (showing_) return;
    try {
        // Unlike the handlers below, this one may create the form; Open relies on that to have it
        // ready before the window appears.
        if (ShowBeamForm* form = TaggedForm()) form->BeamOption_Click(static_cast<int16_t>(index));
        ShowFields();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void BeamSel::FocusAngle_Change(int value) {
    // Until a form exists, moving the bar changes nothing but the bar.
    if (showing_ || !form_) return;
    try {
        form_->FocusAngle_Change(static_cast<int16_t>(value));
        // Refilling shows what the form made of the value, which need not be the value passed in.
        ShowFields();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void BeamSel::LevelScroll_Change(int value) {
    if (showing_ || !form_) return;
    try {
        form_->LevelScroll_Change(static_cast<int16_t>(value));
        ShowFields();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void BeamSel::cmdLevel_Click(int index) {
    // showing_ is not tested, as ShowFields never presses these buttons.
    if (!form_) return;
    try {
        form_->cmdLevel_Click(static_cast<int16_t>(index));
        ShowFields();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void BeamSel::OnOption_Click(int index) {
    // The radio button has already switched itself, and the controls are not refilled afterwards.
    if (showing_ || !form_) return;
    form_->OnOption_Click(static_cast<int16_t>(index));
}

void BeamSel::Command1_Click(int index) {
    try {
        // With no form there is nothing to store or put back, and the window just closes.
        if (form_) {
            if (index == 1)
                form_->Ok();
            else
                form_->Cancel();
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    // Closing stands outside the try, so it also happens after a reported error. The base class's
    // reject is named outright because the override below calls this method and would recurse
    // without end.
    if (index == 1)
        accept();
    else
        QDialog::reject();
}

void BeamSel::reject() {
    // Sends Esc through the Cancel button's path, so the form's Cancel runs before the window
    // closes.
    Command1_Click(0);
}
