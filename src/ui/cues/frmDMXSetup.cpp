/*
 * Builds the DMX set-up dialog and keeps the shared Dmx() state in step with what is chosen in it.
 * Choosing read or write closes the open universe and opens the selected one at once, so the
 * handle in Dmx() is live while the dialog is still up. In write mode a moved fader sends its
 * level; in read mode a timer polls the six shown channels and moves the faders. Both paths go
 * through channelTestLevels_, which holds a level per channel, while channelOffset_ picks the six
 * on view. The constructor records the handle, universe and mode it finds, which Cancel needs to
 * put them back; OK writes the mode flags and the universe number.
 */
#include "ui/cues/frmDMXSetup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "base/resumenext.h"
#include "cues/dmxinput.h"
#include "cues/dmxstate.h"
#include "platform/dmx/dmxlibrary.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/upwardscrollbar.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/localizeform.h"

namespace {

constexpr const char* kOptionCaptions[] = {"DMX Off", "Read DMX", "Write DMX"};
// The resource texts that replace the read and write captions ("DMX Off" keeps its own).
constexpr int kOptionCaptionIds[] = {0, 2298, 2299};

// Null when there is no main frame, and OK then leaves out the input polling step.
QWidget* DmxSetupDrawingWindow() {
    frmMain* frame = MainFrame();
    return frame ? AsDrawingWindow(frame->FindChildWindow(QStringLiteral("frmCAD"))) : nullptr;
}

}  // namespace

frmDMXSetup::frmDMXSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDMXSetup"));
    setWindowTitle(QStringLiteral("DMX Setup"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("DMX I/O Options"), this);
    Frame1->setProperty("tag", 2290);
    auto* options = new QGridLayout(Frame1);
    selUniverse = new QComboBox(Frame1);
    for (int u = 1; u <= 10; ++u) selUniverse->addItem(QString::number(u));
    // A stored universe outside 1 to 10 selects the first entry. OK stores 0 when nothing is open,
    // so the next dialog then starts at universe 1.
    selUniverse->setCurrentIndex(
        Dmx().DmxUniverse >= 1 && Dmx().DmxUniverse <= 10 ? Dmx().DmxUniverse - 1 : 0);
    options->addWidget(new QLabel(QStringLiteral("DMX Universe"), Frame1), 0, 0);
    options->addWidget(selUniverse, 0, 1);
    ServerPort = new QSpinBox(Frame1);
    ServerPort->setRange(1, 65535);
    ServerPort->setValue(Dmx().DmxServerPort);
    ServerPort->setToolTip(QStringLiteral("RPC port of the OLA daemon (olad)"));
    options->addWidget(new QLabel(QStringLiteral("OLA port"), Frame1), 1, 0);
    options->addWidget(ServerPort, 1, 1);
    // A button group is exclusive by default, so the three checkable push buttons act as radio
    // buttons: checking one releases the others.
    auto* group = new QButtonGroup(this);
    const int order[] = {1, 2, 0};  // top to bottom: read, write, off
    for (int row = 0; row < 3; ++row) {
        const int i = order[row];
        Option1[static_cast<size_t>(i)] =
            new QPushButton(QString::fromLatin1(kOptionCaptions[i]), Frame1);
        Option1[static_cast<size_t>(i)]->setCheckable(true);
        group->addButton(Option1[static_cast<size_t>(i)], i);
        options->addWidget(Option1[static_cast<size_t>(i)], 2 + row, 0, 1, 2);
        connect(Option1[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { RunEventHandler([&] { Option1_Click(i); }); });
    }
    Option1[1]->setToolTip(QStringLiteral("Receive DMX Input Signal"));
    Option1[2]->setToolTip(QStringLiteral("Transmit DMX Output signal"));
    for (int i : {1, 2}) {
        Option1[static_cast<size_t>(i)]->setProperty("tag", kOptionCaptionIds[i]);
        Option1[static_cast<size_t>(i)]->setProperty("toolTipId", kOptionCaptionIds[i]);
    }
    Config = new QPushButton(QStringLiteral("Configure DMX Interface"), Frame1);
    Config->setProperty("tag", 2301);
    options->addWidget(Config, 5, 0, 1, 2);
    connect(Config, &QPushButton::clicked, this, [this] { Config_Click(); });
    root->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("Channel Test"), this);
    auto* test = new QGridLayout(Frame2);
    for (int i = 0; i < 6; ++i) {
        const auto s = static_cast<size_t>(i);
        LabelLevel[s] = new QLabel(QStringLiteral("0"), Frame2);
        LabelLevel[s]->setAlignment(Qt::AlignCenter);
        // Wide enough for the highest level, which a fader as narrow as its column would cut.
        LabelLevel[s]->setMinimumWidth(
            LabelLevel[s]->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 4);
        VScroll1[s] = new QScrollBar(Qt::Vertical, Frame2);
        VScroll1[s]->setRange(0, 255);
        MakeScrollBarRunUpwards(VScroll1[s]);  // 255 at the top
        VScroll1[s]->setMinimumHeight(120);
        LabelChannel[s] = new QLabel(QString::number(i + 1), Frame2);
        LabelChannel[s]->setAlignment(Qt::AlignCenter);
        test->addWidget(LabelLevel[s], 0, i, Qt::AlignHCenter);
        test->addWidget(VScroll1[s], 1, i, Qt::AlignHCenter);
        test->addWidget(LabelChannel[s], 2, i, Qt::AlignHCenter);
        connect(VScroll1[s], &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
    }
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    // The largest offset is 506 because the sixth fader then reaches index 506 + 5 = 511, the last
    // of the 512 levels. A wider range would read and write past the array.
    HScroll1->setRange(0, 506);
    MakeScrollBarTakeFocus(HScroll1);
    auto* offset = new QLabel(QStringLiteral("Channel Offset "), Frame2);
    offset->setProperty("tag", 2664);
    test->addWidget(offset, 3, 0, 1, 2);
    test->addWidget(HScroll1, 3, 2, 1, 4);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    root->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Cancel", "&Help", "&OK"};
    for (int i : {2, 0, 1}) {
        cmdButton[static_cast<size_t>(i)] = new QPushButton(QString::fromLatin1(captions[i]), this);
        buttons->addWidget(cmdButton[static_cast<size_t>(i)]);
        connect(cmdButton[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdButton_Click(i); });
    }
    cmdButton[2]->setDefault(true);
    // Cancel keeps its caption: its id has no text in any language.
    cmdButton[2]->setProperty("tag", 2291);
    cmdButton[1]->setProperty("tag", 2293);
    root->addLayout(buttons);
    // Runs after every widget has been made and tagged, since the texts are looked up by those
    // tags.
    LocalizeForm(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Taken before anything below can open a universe, because ShowOption may already do so and
    // Cancel needs the state from before. If both flags are set, output wins over input.
    startHandle_ = Dmx().DmxHandle;
    startUniverse_ = Dmx().DmxUniverse;
    startMode_ = Dmx().DmxOutputOn != 0 ? kDmxModeWrite : Dmx().DmxInputOn != 0 ? kDmxModeRead : 0;
    // The spin box holds its value within 1 to 65535, so a stored port of 0 becomes 1 here, before
    // the availability check.
    Dmx().DmxServerPort = ServerPort->value();
    // Without DMX the three options are disabled and "DMX Off" is only shown as checked, with no
    // click handler run. testMode_ stays 0, so the faders send nothing. The Config button stays
    // enabled and can turn the options on again.
    if (!CheckDmxAvailable()) {
        EnableChoices(false);
        Option1[0]->setChecked(true);
    } else {
        ShowOption(Dmx().DmxOutputOn != 0 ? 2 : Dmx().DmxInputOn != 0 ? 1 : 0);
    }
}

void frmDMXSetup::EnableChoices(bool on) {
    for (QPushButton* option : Option1) option->setEnabled(on);
}

// Shows the option chosen when the window opens: the universe open in that mode stays open.
void frmDMXSetup::ShowOption(int index) {
    Option1[static_cast<size_t>(index)]->setChecked(true);
    testMode_ = static_cast<int16_t>(index == 2 ? kDmxModeWrite : index == 1 ? kDmxModeRead : 0);
    testUniverse_ = selUniverse->currentIndex() + 1;
    // An already open input universe only needs the polling started. If the flags name a mode but
    // no universe is open, the click handler is run to open it, just as if the user had chosen the
    // option.
    if (Dmx().DmxHandle >= 0 && testMode_ == kDmxModeRead) Timer1->start();
    if (Dmx().DmxHandle < 0 && testMode_ != 0) Option1_Click(index);
}

// Switches mode at once. For "DMX Off" the handle becomes -1 only if the close succeeds; on
// failure the old handle stays, so the universe still counts as open. For read and write the old
// universe is closed first, then the selected one is opened, and polling runs only after a
// successful open for reading.
void frmDMXSetup::Option1_Click(int index) {
    Option1[static_cast<size_t>(index)]->setChecked(true);
    Dmx().DmxServerPort = ServerPort->value();
    if (index == 0) {
        testMode_ = 0;
        if (Dmx().DmxHandle < 0) {
            MsgBox("Universe " + std::to_string(Dmx().DmxHandle) + " not open", vbOKOnly, "DMX");
        } else {
            const int32_t r = CloseUniverse(Dmx().DmxHandle);
            if (r < 0) {
                MsgBox("Close Universe Not Successful = " + std::to_string(Dmx().DmxHandle),
                       vbOKOnly, std::to_string(r) + "  Close");
            } else {
                Frame2->setTitle(QStringLiteral("Channel Test - DMX Off"));
                Dmx().DmxHandle = -1;
                // Nothing opened by this dialog is left, so Cancel skips its close and goes
                // straight to restoring the earlier universe.
                openedHere_ = false;
            }
        }
        Timer1->stop();
    } else {
        CloseDmxUniverse();
        testUniverse_ = selUniverse->currentIndex() + 1;
        testMode_ = static_cast<int16_t>(index == 1 ? kDmxModeRead : kDmxModeWrite);
        const int32_t r = OpenDmxUniverse(testUniverse_, testMode_);
        // Tells Cancel whether there is a universe of this dialog's own to close.
        openedHere_ = r >= 0;
        if (r < 0) {
            MsgBox("Open Universe Not Successful = " + std::to_string(Dmx().DmxHandle), vbOKOnly,
                   std::to_string(r) + (index == 1 ? "  Read" : "  Write"));
            Timer1->stop();
        } else {
            Dmx().DmxHandle = r;
            Frame2->setTitle(
                QStringLiteral("Channel Test - %1 DMX universe #%2")
                    .arg(index == 1 ? QStringLiteral("Reading from") : QStringLiteral("Writing to"))
                    .arg(testUniverse_));
            if (index == 1)
                Timer1->start();
            else
                Timer1->stop();
        }
    }
    channelTestLevels_.fill(0);
    // In read mode the faders are left as they are, as the next timer tick sets them from the
    // input.
    if (testMode_ == kDmxModeRead) return;
    // In write mode the change handler stays active on purpose: a fader that stood at 80 and is
    // set to 0 here also sends 0 to its channel. A fader already at 0 emits no change and sends
    // nothing. In the off mode the handler is blocked.
    updatingFaders_ = testMode_ != kDmxModeWrite;
    for (int i = 0; i < 6; ++i) {
        const auto s = static_cast<size_t>(i);
        LabelChannel[s]->setText(QString::number(i + channelOffset_ + 1));
        VScroll1[s]->setValue(0);
        LabelLevel[s]->setText(QStringLiteral("0"));
    }
    updatingFaders_ = false;
}

void frmDMXSetup::Config_Click() {
    Dmx().DmxServerPort = ServerPort->value();
    // The check is repeated after the port is stored, and its result enables or disables the three
    // options. The chosen option and any open universe are not touched.
    const bool up = CheckDmxAvailable(true);
    EnableChoices(up);
    MsgBox(Configuration(), vbOKOnly | vbInformation, "DMX");
}

void frmDMXSetup::HScroll1_Change() {
    // Moving the faders to other channels must not count as the user setting levels. Without this
    // flag each setValue in write mode would send a level to DMX.
    updatingFaders_ = true;
    channelOffset_ = static_cast<int16_t>(HScroll1->value());
    for (int i = 0; i < 6; ++i) {
        const auto s = static_cast<size_t>(i);
        // With an offset of 10 the faders show indexes 10 to 15, labelled 11 to 16. Levels come
        // from the stored array, so a level set earlier reappears when its channel is scrolled
        // back into view.
        const uint8_t level = channelTestLevels_[static_cast<size_t>(i + channelOffset_)];
        LabelChannel[s]->setText(QString::number(i + channelOffset_ + 1));
        VScroll1[s]->setValue(level);
        LabelLevel[s]->setText(QString::number(level));
    }
    updatingFaders_ = false;
}

void frmDMXSetup::VScroll1_Change(int index) {
    // Only a fader moved by the user in write mode, with a universe open, gets past this line;
    // changes made by code, or in the other modes, end here.
    if (updatingFaders_ || testMode_ != kDmxModeWrite || Dmx().DmxHandle < 0) return;
    const auto level = static_cast<uint8_t>(VScroll1[static_cast<size_t>(index)]->value());
    // Channels are counted from 0 here but labelled from 1: with offset 10, fader index 2 writes
    // channel 12, shown as 13.
    WriteChannel(Dmx().DmxHandle, channelOffset_ + index, level);
    channelTestLevels_[static_cast<size_t>(channelOffset_ + index)] = level;
    ShowChannelLevels();
}

void frmDMXSetup::ShowChannelLevels() {
    for (int i = 0; i < 6; ++i)
        LabelLevel[static_cast<size_t>(i)]->setText(
            QString::number(channelTestLevels_[static_cast<size_t>(i + channelOffset_)]));
}

void frmDMXSetup::Timer1_Timer() {
    // A tick may find the universe closed or the mode changed; nothing is read then.
    if (Dmx().DmxHandle < 0 || testMode_ != kDmxModeRead) return;
    updatingFaders_ = true;
    // Channel 0 brings the frame up to date first.
    uint8_t first = 0;
    ReadChannel(Dmx().DmxHandle, 0, first);
    for (int i = 0; i < 6; ++i) {
        // Starts at 0 so that a read that fills in nothing shows 0.
        uint8_t level = 0;
        ReadChannel(Dmx().DmxHandle, channelOffset_ + i, level);
        channelTestLevels_[static_cast<size_t>(channelOffset_ + i)] = level;
        VScroll1[static_cast<size_t>(i)]->setValue(level);
    }
    ShowChannelLevels();
    updatingFaders_ = false;
}

// Help returns before the timer is stopped, so input polling goes on while the dialog stays open.
// OK and Cancel both stop it first.
void frmDMXSetup::cmdButton_Click(int index) {
    if (index == 1) {
        ResumeNextStep([] { ShowHelpTopic(43); });
        return;
    }
    Timer1->stop();
    if (index == 2) {
        // A checked option counts only if a universe is really open. When opening failed and the
        // handle is negative, both flags are stored as off and the universe as 0.
        const bool read = Option1[1]->isChecked() && Dmx().DmxHandle >= 0;
        const bool write = Option1[2]->isChecked() && Dmx().DmxHandle >= 0;
        Dmx().DmxMode = read ? kDmxSourceUniverse : kDmxSourceNone;
        Dmx().DmxInputOn = read ? int16_t{-1} : int16_t{0};
        Dmx().DmxOutputOn = write ? int16_t{-1} : int16_t{0};
        Dmx().DmxUniverse = Dmx().DmxHandle < 0
                                ? int16_t{0}
                                : static_cast<int16_t>(selUniverse->currentIndex() + 1);
        if (QWidget* cad = DmxSetupDrawingWindow())
            DrawingWindowDmxInputPolling(*cad, Dmx().DmxInputOn != 0);
        accept();
        return;
    }
    // Cancel: what this window opened is closed, and the universe open before comes back.
    if (openedHere_) CloseDmxUniverse();
    // Reopens only if a universe was open at the start and none is now; if the user changed
    // nothing, the handle is still valid and is left alone. If reopening fails, the flags are
    // cleared so that the state does not claim a connection.
    if (startHandle_ >= 0 && Dmx().DmxHandle < 0 && startMode_ != 0 && startUniverse_ >= 1) {
        const int32_t r = OpenDmxUniverse(startUniverse_, startMode_);
        Dmx().DmxHandle = r >= 0 ? r : -1;
        if (r < 0) Dmx().DmxOutputOn = 0, Dmx().DmxInputOn = 0, Dmx().DmxMode = kDmxSourceNone;
    }
    reject();
}
