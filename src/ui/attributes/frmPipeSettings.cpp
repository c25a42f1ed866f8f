/*
 * Builds a six-tab dialog from the rows of RigDefaultFields and hands the rigging defaults over on
 * OK. A control's name, such as "PipeParam(0)", is the key throughout: in Field, in the text of
 * RiggingDefaultsForm and in the F1 prompts. Changes in the rows lead to Refresh, which reads the
 * controls into a form, brings previewPipe up to date for the current tab and draws it; filling_
 * holds this back while values are loaded. shown_ keeps the form as first displayed, and OK passes
 * it on together with the current one.
 */
#include "ui/attributes/frmPipeSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariantMap>
#include <algorithm>
#include <string>

#include "attributes/holderattr.h"
#include "attributes/propertygrid.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/surface/surface.h"
#include "render/positions.h"
#include "shell/helptopics.h"
#include "ui/attributes/rigwindowkit.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

// Whole-number division: the picture is 233 pixels square.
constexpr int kPreviewPixels = 3500 / 15;
// One help topic for each tab, in tab order; PipeSettingsHelp_Click indexes it with 0 to 5.
const int kHelpTopics[] = {13, 14, 66, 68, 31, 41};

// Ends in mid-sentence on purpose of use: Prompt completes it with "Pipe basis." or "Truss basis."
const std::string kDefaultNote =
    "This is a default for all new Pipes and may be modified on an individual ";

// The F1 prompt of a field ("" none).
std::string Prompt(const std::string& control) {
    const std::string pipe = kDefaultNote + "Pipe basis.";
    const std::string truss = kDefaultNote + "Truss basis.";
    // Filled on the first call only, so the prompts keep the value NewLineText had at that moment.
    static const std::map<std::string, std::string> prompts = {
        {"PipeParam(0)", "Enter the length of the Pipe." + NewLineText + pipe},
        {"PipeParam(1)", "Enter the weight of the Pipe." + NewLineText + pipe},
        {"PipeParam(2)", "Enter the default trim height of the Pipe." + NewLineText + pipe},
        {"PipeAngle",
         "Select or enter the default angle at which to place the Pipe." + NewLineText + pipe},
        {"TrussParam(0)", "Enter the number of sides the Truss has. i.e. 3 or 4."},
        {"TrussParam(1)", "Enter the width of the Truss."},
        {"TrussParam(2)", "Enter the total length of all Truss sections." + NewLineText + truss},
        {"TrussParam(3)", "Enter the total weight of the Truss." + NewLineText + truss},
        {"TrussParam(4)",
         "Enter the default trim height of the Truss." + NewLineText +
             "This is a default for all new truss sections and may be modified on an "
             "individual Truss basis."},
        {"TrussAngle", "Select or enter the default angle at which to place the Truss." +
                           NewLineText +
                           "This is a default for all new Truss sections and may be modified on an "
                           "individual Truss basis."},
        {"LadderParam(0)", "Enter the number of horizontal pipes on the Ladder."},
        {"LadderParam(1)", "Enter the horizontal spacing between pipes."},
        {"LadderParam(2)", "Enter the length of the horizontal pipes."},
        {"LadderParam(3)", "Enter the total weight of the Ladder."},
        {"BoomParam(0)", "Enter the number of horizontal pipes on the Boom."},
        {"BoomParam(1)", "Enter the height of the lowest horizontal pipe on the Boom."},
        {"BoomParam(2)", "Enter the distance between horizontal pipes on the Boom."},
        {"BoomParam(3)", "Enter the length of the horizontal pipes on the Boom."},
        {"BoomParam(4)", "Enter the weight of the Boom."},
    };
    // A control without an entry gets an empty prompt, not an error.
    const auto it = prompts.find(control);
    return it == prompts.end() ? std::string() : it->second;
}

// The keys of a field by its tab and control.
FieldKeys KeysOf(int tab, const RigDefaultField& field) {
    FieldKeys keys;
    keys.help = QString::fromStdString(Prompt(field.control));
    // A Count with a target other than Number is not handled as a count here and falls through to
    // the last rule, which also admits point and comma.
    const bool count = field.quantity == RigQuantity::Count && field.target == RigTarget::Number;
    const bool angle = field.quantity == RigQuantity::Angle;
    // Tested before the kind of field, so angles and counts on tabs 4 and 5 are left unfiltered as
    // well and carry only their help text.
    if (tab >= 4) {
        keys.digits = false;  // the pre-rigged tabs take every key
        return keys;
    }
    if (angle) return keys;  // digits and Backspace
    // Counts refuse Backspace as well as point and comma, and beep is set for them on tabs 2 and 3
    // only.
    if (count) {
        keys.backspace = false;
        keys.beep = tab == 2 || tab == 3;
        return keys;
    }
    keys.extra = ".,";
    keys.beep = tab == 0 || tab == 2 || tab == 3;
    return keys;
}

}  // namespace

// The order matters: rows first, then translation, then the unit captions, then the values, and
// last the snapshot in shown_ and the tab signal.
frmPipeSettings::frmPipeSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPipeSettings"));
    setWindowTitle(QStringLiteral("Lighting Position Default Settings"));
    setProperty("tag", 2965);
    setModal(true);
    // Needed before the rows are made, as each box is registered with it; being a child of the
    // dialog, it is deleted along with it.
    keys_ = new FieldKeyRules(this);
    if (parent != nullptr) setWindowIcon(parent->windowIcon());

    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    row->addWidget(TabStrip1);
    gphDisplay = new PictureBox(this);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setFixedSize(kPreviewPixels, kPreviewPixels);
    gphDisplay->surface().SetBackColor(0xFFFFFF);
    row->addWidget(gphDisplay, 0, Qt::AlignTop);

    for (int tab = 0; tab < 6; ++tab) {
        auto* frame = new QWidget;
        frame->setObjectName(QStringLiteral("AttrFrame"));
        frame->setProperty("index", tab);
        AttrFrame[static_cast<size_t>(tab)] = frame;
        TabStrip1->addTab(frame, QString::fromLatin1(RigTabCaption(tab)));
        // The tab's caption in the user's language; the rows keep their own names.
        TabStrip1->tabBar()->setTabData(tab, QVariantMap{{QStringLiteral("tag"), 2971 + tab}});
        auto* grid = new QGridLayout(frame);
        int r = 0;
        // NameDisplay counts from 1 while tabs count from 0, so tab 0 owns NameDisplay[1] and tab
        // 5 owns NameDisplay[6]. The reference makes the assignment below store into the array
        // itself.
        auto*& hide = NameDisplay[static_cast<size_t>(tab + 1)];
        hide = MakeNamedCheck(frame, "NameDisplay", tab + 1,
                              QStringLiteral("Suppress Name Display:"), 2563);
        hide->setToolTip(
            QStringLiteral("Selecting this option suppresses the Position name being displayed"));
        grid->addWidget(hide, r++, 0, 1, 3);
        connect(hide, &QCheckBox::clicked, this, &frmPipeSettings::Refresh);
        for (const RigDefaultField& field : RigDefaultFields(tab)) {
            const std::string control = field.control;
            // Splits the name into array and index: "PipeParam(2)" gives "PipeParam" and 2, as
            // std::stoi stops at the closing parenthesis. "PipeAngle" has none, so the whole name
            // is used with index -1.
            const auto paren = control.find('(');
            const std::string array = control.substr(0, paren);
            const int index =
                paren == std::string::npos ? -1 : std::stoi(control.substr(paren + 1));
            auto* label = new QLabel(QString::fromLatin1(field.caption), frame);
            grid->addWidget(label, r, 0);
            QWidget* box = nullptr;
            if (field.quantity == RigQuantity::Angle) {
                QComboBox* list = MakeNamedList(frame, array.c_str(), true, index);
                FillAngleList(list);
                list->setToolTip(QStringLiteral("Enter the Pipe or Truss rotation angle"));
                // Typing arrives through editTextChanged and a pick from the list through
                // activated. A pick that alters the text can raise both, which merely draws the
                // preview twice.
                connect(list, &QComboBox::editTextChanged, this, &frmPipeSettings::Refresh);
                connect(list, &QComboBox::activated, this, &frmPipeSettings::Refresh);
                box = list;
            } else {
                QLineEdit* line = MakeNamedBox(frame, array.c_str(), index);
                if (field.target == RigTarget::Fixtures)
                    line->setToolTip(
                        QStringLiteral("Number of currently selected lighting Instruments to auto "
                                       "place on this lighting position"));
                connect(line, &QLineEdit::textChanged, this, &frmPipeSettings::Refresh);
                box = line;
            }
            keys_->Watch(box, KeysOf(tab, field));
            // Keyed by the full name with its index. FieldText, SetFieldText and CurrentForm reach
            // the rows through this map alone, so a box left out of it would be neither loaded nor
            // saved.
            Field[control] = box;
            grid->addWidget(box, r, 1);
            // An empty name means a row without a unit. Any other name has to end in an index in
            // parentheses, because std::stoi below needs digits to read.
            if (*field.unitLabel != '\0') {
                const std::string unit = field.unitLabel;
                const auto up = unit.find('(');
                auto* unitLabel = MakeNamedLabel(
                    frame, unit.substr(0, up).c_str(), std::stoi(unit.substr(up + 1)),
                    QString::fromStdString(RigUnitText(field.quantity, MeasureSystem)));
                UnitLabel[unit] = unitLabel;
                grid->addWidget(unitLabel, r, 2);
            }
            ++r;
            // The two arm boxes share one grid row just under the boom's pipe count, so r advances
            // only with the second. The field table must contain BoomParam(0): the loading below
            // and CurrentForm use both boxes without a null test.
            if (control == "BoomParam(0)") {
                xPipe[0] = MakeNamedCheck(frame, "xPipe", 0, QStringLiteral("Left"), 2167);
                xPipe[1] = MakeNamedCheck(frame, "xPipe", 1, QStringLiteral("Right"), 2161);
                grid->addWidget(xPipe[0], r, 0);
                grid->addWidget(xPipe[1], r++, 1);
                for (QCheckBox* arm : xPipe)
                    connect(arm, &QCheckBox::clicked, this, &frmPipeSettings::Refresh);
            }
        }
        // The empty last row takes up the spare height and keeps the fields together at the top.
        grid->setRowStretch(r, 1);
    }

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setProperty("tag", 2966);
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setProperty("tag", 2967);
    PipeSettingsHelp = new QPushButton(QStringLiteral("&Help"), this);
    PipeSettingsHelp->setObjectName(QStringLiteral("PipeSettingsHelp"));
    PipeSettingsHelp->setProperty("tag", 2968);
    for (QPushButton* b : {OK, Cancel, PipeSettingsHelp}) buttons->addWidget(b);
    buttons->addStretch();

    LocalizeForm(this);
    // The unit captions are the same in every language.
    for (int tab = 0; tab < 6; ++tab)
        for (const RigDefaultField& field : RigDefaultFields(tab))
            if (*field.unitLabel != '\0')
                UnitLabel[field.unitLabel]->setText(
                    QString::fromStdString(RigUnitText(field.quantity, MeasureSystem)));

    // Load the rows.
    filling_ = true;
    // filling_ is on by now, since each text set below raises a change signal and would draw the
    // preview from a half-loaded form.
    shown_ = FillRiggingDefaultsForm();
    for (const auto& [control, text] : shown_.text)
        SetFieldText(control, QString::fromStdString(text));
    for (size_t k = 1; k <= 6; ++k) NameDisplay[k]->setChecked(shown_.NameDisplay[k] != 0);
    for (size_t k = 0; k < 2; ++k) xPipe[k]->setChecked(shown_.xPipe[k]);
    filling_ = false;
    // Read back from the controls, so that both forms passed on at OK have gone through the same
    // conversion. A stored NameDisplay of 2, for example, ticks the box and reads back as 1.
    shown_ = CurrentForm();

    // Connected only now because QTabWidget already emits currentChanged when its first tab is
    // added, at a time when the rows do not exist yet.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmPipeSettings::TabStrip1_Click);
    connect(OK, &QPushButton::clicked, this, &frmPipeSettings::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmPipeSettings::Cancel_Click);
    connect(PipeSettingsHelp, &QPushButton::clicked, this,
            &frmPipeSettings::PipeSettingsHelp_Click);
    CenterOnMainWindow(this);
}

// An unknown name yields an empty string. The cast needs no check, as the constructor puts nothing
// but combo boxes and line edits into Field.
QString frmPipeSettings::FieldText(const std::string& control) const {
    const auto it = Field.find(control);
    if (it == Field.end()) return {};
    if (auto* list = qobject_cast<QComboBox*>(it->second)) return list->currentText();
    return static_cast<QLineEdit*>(it->second)->text();
}

// Names without a control are skipped silently. For a combo box the edit text is set, so an angle
// that is not in the list can be shown too.
void frmPipeSettings::SetFieldText(const std::string& control, const QString& text) {
    const auto it = Field.find(control);
    if (it == Field.end()) return;
    if (auto* list = qobject_cast<QComboBox*>(it->second))
        list->setEditText(text);
    else
        static_cast<QLineEdit*>(it->second)->setText(text);
}

// Collects the rows of all six tabs, not just the visible one, so a single OK covers changes made
// on several tabs.
RiggingDefaultsForm frmPipeSettings::CurrentForm() const {
    RiggingDefaultsForm form;
    for (const auto& [control, box] : Field) form.text[control] = FieldText(control).toStdString();
    for (size_t k = 1; k <= 6; ++k) form.NameDisplay[k] = NameDisplay[k]->isChecked() ? 1 : 0;
    for (size_t k = 0; k < 2; ++k) form.xPipe[k] = xPipe[k]->isChecked();
    return form;
}

void frmPipeSettings::Refresh() {
    if (filling_) return;
    ChangePipePreview();
    previewItem();
}

// The leading :: selects the free function of the same name; inside the class the bare name would
// find this method, which takes no arguments.
void frmPipeSettings::ChangePipePreview() {
    ::ChangePipePreview(CurrentForm(), pipeTabIndex, previewPipe);
}

void frmPipeSettings::previewItem() {
    // Nothing is drawn before the window is visible. No update is lost by that, because showEvent
    // calls Refresh itself.
    if (!isVisible() || previewPipe.Type < kRigPipe || previewPipe.Type > kRigTrussPreRigged)
        return;
    // A boom of no height has nothing to frame: the picture keeps what it showed.
    if (previewPipe.Type == kRigBoom && previewPipe.Height == 0) return;
    // Only this copy is adjusted: a ladder with 0 or 1 pipes is framed as if it had 2, while
    // DrawPipe below still receives the real previewPipe.
    LightingPosition framed = previewPipe;
    if (framed.Type == kRigLadder && framed.NumberPipes < 2) framed.NumberPipes = 2;
    const HolderPreviewFrame frame = HolderPreviewWindow(framed);
    if (!frame.draw) return;
    Surface& picture = gphDisplay->surface();
    const float half = frame.width / 2;
    // The width serves both directions, which suits the square picture. With a centre of 4 and a
    // width of 10, an axis runs from -1 to 9.
    picture.Scale(frame.cx - half, frame.cy - half, frame.cx + half, frame.cy + half);
    picture.SetForeColor(0);
    picture.SetFillColor(0);
    picture.Cls();
    int16_t angle = 0;
    // An error while drawing is reported and goes no further, so the picture is still updated with
    // whatever was drawn up to then.
    try {
        DrawPipe(picture, previewPipe, pipeTabIndex, 0, 0, 0, angle);
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    gphDisplay->update();
}

// Starts the preview record from position 0 when there is one, otherwise from an empty record;
// Refresh then lays the form's values for the current tab over it.
void frmPipeSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    pipeTabIndex = static_cast<int16_t>(TabStrip1->currentIndex());
    previewPipe = LightingPositions.IsCreated() && LightingPositions.InRange(0)
                      ? LightingPositions(0)
                      : LightingPosition{};
    Refresh();
}

void frmPipeSettings::TabStrip1_Click(int tab) {
    // Set before Refresh, as both the update of previewPipe and the drawing depend on it.
    pipeTabIndex = static_cast<int16_t>(tab);
    Refresh();
}

// An error while applying is reported, yet the window closes all the same and the property grid is
// still refilled when the tool condition holds.
void frmPipeSettings::OK_Click() {
    try {
        ApplyRiggingDefaultsForm(shown_, CurrentForm());
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    accept();
    if (DrawTool == 1 && EditTool < 1) FillPropertyGrid();
}

// Nothing has to be put back: the form is handed to ApplyRiggingDefaultsForm in OK_Click only.
void frmPipeSettings::Cancel_Click() {
    reject();
}

void frmPipeSettings::PipeSettingsHelp_Click() {
    // currentIndex() is -1 when no tab is current; the clamp turns that into the first topic.
    ShowHelpTopic(static_cast<int16_t>(kHelpTopics[std::clamp(TabStrip1->currentIndex(), 0, 5)]));
}

// The window lives on the stack and is gone once exec() returns, so each opening loads the
// defaults afresh.
void ShowRiggingDefaultsWindow(QWidget* parent) {
    frmPipeSettings window(parent);
    window.exec();
}
