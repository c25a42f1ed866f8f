/*
 * Builds the camera tool window and passes what its bars and buttons are set to on to the camera
 * functions, then asks the 3D view to repaint. The constructor gives the bars their start values
 * before it connects their signals, so opening the window moves no camera. The recording buttons
 * drive the recorder together with two timers: one refreshes the elapsed time, the other feeds it
 * frames through RecordFrame. ShowCameraSettings and CloseCameraSettings share one guarded
 * pointer, which keeps the window to one at a time.
 */
#include "ui/view3d/frmCameraSettings.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/qt/scene3d_view.h"
#include "ui/qt/upwardscrollbar.h"
#include "view3d/camerasettings.h"

namespace {

// The resource text in the user's language; the English text where the table has none.
QString CameraText(int32_t id, const char* fallback) {
    // Only a VbError is answered with the fallback; another exception leaves the constructor that
    // asked for the text.
    try {
        return QString::fromStdString(GetResourceText(id));
    } catch (const VbError&) {
        return QString::fromUtf8(fallback);
    }
}

// A QPointer turns null by itself when its window is deleted, so a window closed by the user is
// seen here as no window and the next show builds a new one.
QPointer<frmCameraSettings>& OpenWindow() {
    static QPointer<frmCameraSettings> window;
    return window;
}

}  // namespace

// The view may be null, and the handlers test for that. It is held as a plain pointer, so a view
// that is given has to outlive this window.
frmCameraSettings::frmCameraSettings(QWidget* parent, Scene3DView* view)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), view_(view) {
    setObjectName("frmCameraSettings");
    setWindowTitle("Camera Settings");
    // Closing deletes the window, not just hides it: the bar positions are lost, and the
    // destructor gets its chance to finish a recording.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    auto* focus = new QGroupBox(CameraText(2127, "Focus"), this);
    focus->setObjectName("framePosition1");
    auto* grid = new QGridLayout(focus);
    // Left to right: across (plan X), along (plan Y), height; each with its value under it.
    struct Bar {
        int index;
        const char* caption;
        int top, bottom;
    };
    // Listed in screen order, while the index is the one the handlers and the camera use: plan X
    // has index 2 but stands in column 0. The two numbers are the values at the bar's ends, so 200
    // over -200 makes a bar that runs upwards.
    const Bar bars[] = {
        {2, "\u2194", -200, 200}, {1, "\u2195", 200, -200}, {0, nullptr, 150, -150}};
    int column = 0;
    for (const Bar& b : bars) {
        auto* caption =
            new QLabel(b.caption ? QString::fromUtf8(b.caption) : CameraText(4944, "Hgt"), focus);
        caption->setAlignment(Qt::AlignCenter);
        auto* bar = new QScrollBar(Qt::Vertical, focus);
        bar->setObjectName(QString("CamDirScroll%1").arg(b.index));
        // A scroll bar wants its smaller value first, so the ends are sorted here and the
        // direction is set apart from them: height, 150 over -150, gets the range -150 to 150.
        bar->setRange(std::min(b.top, b.bottom), std::max(b.top, b.bottom));
        if (b.top > b.bottom)
            MakeScrollBarRunUpwards(bar);  // the larger value at the top
        else
            MakeScrollBarTakeFocus(bar);
        bar->setValue(0);
        bar->setMinimumHeight(120);
        auto* readout = new QLabel("0", focus);
        readout->setObjectName(QString("LocateText%1").arg(b.index));
        readout->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column, Qt::AlignHCenter);
        grid->addWidget(bar, 1, column, Qt::AlignHCenter);
        grid->addWidget(readout, 2, column, Qt::AlignHCenter);
        // Stored by index, not by column, so CamDirScroll[0] is the height bar although it is
        // built last.
        CamDirScroll[static_cast<size_t>(b.index)] = bar;
        LocateText[static_cast<size_t>(b.index)] = readout;
        const int i = b.index;
        // The index is captured by value because the loop's variable is gone by the time the
        // signal comes.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { CamDirScroll_Change(i); });
        ++column;
    }

    auto* lens = new QGroupBox(CameraText(4934, "Lens"), this);
    lens->setObjectName("framePosition2");
    auto* lensGrid = new QGridLayout(lens);
    lensGrid->addWidget(new QLabel(CameraText(4936, "FOV"), lens), 0, 0, Qt::AlignHCenter);
    FOVScroll = new QScrollBar(Qt::Vertical, lens);
    FOVScroll->setObjectName("FOVScroll");
    FOVScroll->setRange(1, 179);
    MakeScrollBarRunUpwards(FOVScroll);  // 179 at the top
    // The same 35 stands in the readout below and in the Reset button's handler; change all three
    // together. The label needs its text set directly, as no handler is connected yet.
    FOVScroll->setValue(35);
    FOVScroll->setMinimumHeight(120);
    lensGrid->addWidget(FOVScroll, 1, 0, Qt::AlignHCenter);
    FOVLabel = new QLabel(QString::fromStdString(CameraLensReadout(35)), lens);
    FOVLabel->setObjectName("FOVLabel");
    lensGrid->addWidget(FOVLabel, 2, 0, Qt::AlignHCenter);
    connect(FOVScroll, &QScrollBar::valueChanged, this, [this] { FOVScroll_Change(); });

    auto* bars3 = new QHBoxLayout;
    bars3->addWidget(focus, 3);
    bars3->addWidget(lens, 1);
    layout->addLayout(bars3);

    auto* buttons = new QGridLayout;
    const std::pair<int32_t, const char*> captions[] = {
        {4062, "&Front View"}, {2169, "Top"}, {2167, "Left"}, {2161, "Right"}, {4938, "&Reset"}};
    // The position in the list is the number cmdButton_Click compares with kCameraReset and hands
    // to CameraPresetView, so the captions can't be reordered alone. Three go to a row: 0 to 2
    // above, 3 and 4 below.
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(CameraText(captions[i].first, captions[i].second), this);
        button->setObjectName(QString("cmdButton%1").arg(i));
        buttons->addWidget(button, i / 3, i % 3);
        cmdButton[static_cast<size_t>(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    layout->addLayout(buttons);

    auto* record = new QGroupBox(QStringLiteral("Record Video"), this);
    record->setObjectName("Frame1");
    auto* recordGrid = new QGridLayout(record);
    const char* const tips[] = {"Stop recording an .avi file.", "Pause recording an .avi file.",
                                "Start recording an .avi file."};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaStop, QStyle::SP_MediaPause,
                                            QStyle::SP_MediaPlay};
    // A button group is exclusive by default, so pressing one of the three releases the other two.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QToolButton(record);
        option->setObjectName(QString("OptionRecording%1").arg(i));
        option->setCheckable(true);
        option->setToolTip(QString::fromLatin1(tips[i]));
        option->setIcon(style()->standardIcon(icons[i]));
        group->addButton(option, i);
        recordGrid->addWidget(option, 0, i);
        OptionRecording[static_cast<size_t>(i)] = option;
        // The clicked signal comes from the user's press, not from setChecked, so checking the
        // stop button below does not run the handler.
        connect(option, &QToolButton::clicked, this, [this, i] { OptionRecording_Click(i); });
    }
    OptionRecording[0]->setChecked(true);
    OptionRecording[1]->setEnabled(false);
    recordGrid->addWidget(new QLabel(QStringLiteral("Record Time:"), record), 0, 3);
    lblTime = new QLabel(QStringLiteral("00:00"), record);
    lblTime->setObjectName("lblTime");
    lblTime->setFrameShape(QFrame::Box);
    lblTime->setAlignment(Qt::AlignCenter);
    recordGrid->addWidget(lblTime, 0, 4);
    Label4 = new QLabel(QStringLiteral("Filename:"), record);
    Label4->setObjectName("Label4");
    Label4->setWordWrap(true);
    recordGrid->addWidget(Label4, 1, 0, 1, 5);
    layout->addWidget(record);
    RecordTimer = new QTimer(this);
    // The tick only redraws the text. The time itself comes from the recorder, so a late tick
    // loses nothing.
    RecordTimer->setInterval(100);
    connect(RecordTimer, &QTimer::timeout, this,
            [this] { lblTime->setText(QString::fromStdString(recorder_.RecordTimeText())); });
    // No interval is set here, because it depends on the frame rate chosen when a recording
    // starts.
    frameTimer_ = new QTimer(this);
    connect(frameTimer_, &QTimer::timeout, this, [this] { RecordFrame(); });

    auto* note = new QLabel(CameraText(4948,
                                       "Use the Ctrl key with the left and right mouse "
                                       "buttons to control the Camera position in the 3D "
                                       "view window."),
                            this);
    note->setObjectName("Label2");
    note->setWordWrap(true);
    layout->addWidget(note);
}

// Runs for a drag and also for setValue in the Reset button's handler, so the camera focus, the
// readout and the bar stay in step. The repaint comes last, after the focus has moved.
void frmCameraSettings::CamDirScroll_Change(int index) {
    const int value = CamDirScroll[static_cast<size_t>(index)]->value();
    MoveCameraFocus(index, value);
    LocateText[static_cast<size_t>(index)]->setText(
        QString::fromStdString(CameraFocusReadout(value)));
    if (view_) view_->update();
}

void frmCameraSettings::FOVScroll_Change() {
    const int value = FOVScroll->value();
    FOVLabel->setText(QString::fromStdString(CameraLensReadout(value)));
    SetCameraLens(value);
    if (view_) view_->update();
}

void frmCameraSettings::cmdButton_Click(int index) {
    // Each setValue that changes a bar runs its handler at once, so focus and lens are back at
    // their start values before the preset is applied below. A bar already at its start value
    // sends no signal.
    if (index == kCameraReset) {
        for (QScrollBar* bar : CamDirScroll) bar->setValue(0);
        FOVScroll->setValue(35);
    }
    ResumeNextStep([&] { CameraPresetView(index); });
    if (view_) view_->update();
}

// A paused recording (1) counts as going too. No error text is asked for, so closing the window
// brings up no message.
frmCameraSettings::~frmCameraSettings() {
    // A recording going when the window goes is finished, so that its file is whole.
    if (recording_ != 0) ResumeNextStep([&] { recorder_.Stop(nullptr); });
}

// The index is 0 for stop, 1 for pause and 2 for record. Record means two things, a new file or
// going on after a pause, and the state left in recording_ by the click before decides which.
void frmCameraSettings::OptionRecording_Click(int index) {
    std::string error;
    // Captures the text by reference, so it shows whatever a later call has put there, and nothing
    // when it is empty.
    const auto report = [&] {
        if (!error.empty()) MsgBox(error, vbOKOnly);
    };
    if (index == 0) {
        recording_ = 0;
        OptionRecording[1]->setEnabled(false);
        frameTimer_->stop();
        if (!recorder_.Stop(&error)) report();
        return;
    }
    if (index == 1) {
        recording_ = 1;
        recorder_.Pause();
        RecordTimer->stop();
        frameTimer_->stop();
        return;
    }
    // Has to be read before the next line overwrites the state: 1 (paused) goes on with the same
    // file, 0 starts a new one.
    const bool resume = recording_ == 1;
    recording_ = 2;
    OptionRecording[1]->setEnabled(true);
    RecordTimer->start();
    if (resume) {
        recorder_.Resume();
    } else {
        // The video goes beside the design, named after it.
        if (CurrentFileName.empty()) {
            error = "The design has no file yet: save it before recording the 3D view.";
        } else {
            // Only the extension is exchanged: a design "stage.abc" records to "stage.avi" in the
            // same folder.
            const std::string file =
                std::filesystem::path(CurrentFileName).replace_extension(".avi").string();
            Label4->setText(QString::fromStdString("Filename: " + file));
            recorder_.FileName = file;
            recorder_.SourceName = CurrentFileName;
            recorder_.Quality = 50;
            recorder_.FrameRate = 10;
            // The size is in device pixels, as the grabbed frames are: a 400 by 300 view at a
            // ratio of 1.5 records at 600 by 450.
            const QSize size = view_ ? view_->size() * view_->devicePixelRatioF() : QSize();
            recorder_.Start(size.width(), size.height(), &error);
        }
        if (!error.empty()) {
            report();
            return;
        }
    }
    // At 10 frames a second this is 1000 / 10 = 100 ms. A resumed recording uses the rate set at
    // its start. The call after it takes the first frame at once instead of one interval later.
    frameTimer_->start(1000 / recorder_.FrameRate);
    RecordFrame();
}

void frmCameraSettings::RecordFrame() {
    // Asks the recorder for its own state, not recording_, so a tick that comes when it is not
    // recording adds no frame.
    if (!view_ || recorder_.state() != scene3d::VideoRecorder::kRecording) return;
    // Converted so that the recorder gets four bytes a pixel in a fixed order, whatever format the
    // view delivers. The image has to stay alive through AddFrame, which reads its bits by
    // pointer.
    const QImage frame = view_->grabFramebuffer().convertToFormat(QImage::Format_RGBX8888);
    recorder_.AddFrame(frame.constBits(), frame.width(), frame.height(),
                       static_cast<int>(frame.bytesPerLine()));
}

// When the window is already open both arguments go unused: it keeps the view it was made with and
// is only brought to the front.
frmCameraSettings* ShowCameraSettings(QWidget* drawingWindow, Scene3DView* view) {
    QPointer<frmCameraSettings>& window = OpenWindow();
    if (!window) {
        window = new frmCameraSettings(drawingWindow, view);
        // Placed just once, 33 right of and 93 below the drawing window's top left corner, so a
        // later call leaves the window where the user has moved it.
        if (drawingWindow) window->move(drawingWindow->mapToGlobal(QPoint(33, 93)));
    }
    window->show();
    window->raise();
    return window;
}

void CloseCameraSettings() {
    if (OpenWindow()) OpenWindow()->close();
}
