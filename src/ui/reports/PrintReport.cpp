/*
 * Builds the report dialog and turns its tick boxes into one ReportChoices value that printing,
 * previewing and exporting share. The constructor creates the widgets, wires the buttons and then
 * runs Form_Load, which fills the gel list and disables boxes whose report has no renderer.
 * TickBox maps a report number to its box, and Choices walks those numbers to take a snapshot, so
 * a command works on the state at the moment of the click. Auto-save is switched off while the
 * dialog exists, and the destructor sets it again from AutoSave.
 */
#include "ui/reports/PrintReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/print/printdevice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/exportreports.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/print_qt.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/frmReportWriter.h"
#include "ui/reports/reportcanvas_qt.h"
#include "ui/shell/localizeform.h"

namespace {

// Appends the new box to the layout at once, so the order of calls is the order on screen. With a
// tag above 0 the box gets no text here; with tag 0 its object name serves as text until the
// caller sets another. An indent above 0, in pixels, puts the box in a row of its own behind that
// much space.
QCheckBox* Box(QWidget* parent, QVBoxLayout* layout, const char* name, int tag, int indent = 0) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    if (tag > 0)
        box->setProperty("tag", tag);
    else
        box->setText(name);
    if (indent > 0) {
        auto* row = new QHBoxLayout();
        row->addSpacing(indent);
        row->addWidget(box);
        layout->addLayout(row);
    } else {
        layout->addWidget(box);
    }
    return box;
}

// Unlike Box, this stores the tag unconditionally and sets no text, so a button needs a real tag.
QPushButton* Button(QWidget* parent, QVBoxLayout* layout, const char* name, int tag) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("tag", tag);
    layout->addWidget(button);
    return button;
}

}  // namespace

PrintReport::PrintReport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintReport"));
    setProperty("tag", 3050);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes are written in twips, 15 to a pixel: 6660 / 15 gives 444 wide and 8730 / 15 gives 582
    // high.
    resize(6660 / 15, 8730 / 15);

    auto* outer = new QHBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* page = new QWidget(SSTab1);
    SSTab1->addTab(page, QString());
    // A tab is not a QObject and cannot hold a dynamic property, so its tag is kept in the tab
    // data as a map.
    SSTab1->tabBar()->setTabData(0, QVariantMap{{QStringLiteral("tag"), 2469}});
    outer->addWidget(SSTab1, 1);
    auto* pageLayout = new QVBoxLayout(page);
    Frame1 = new QGroupBox(page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty("tag", 667);
    pageLayout->addWidget(Frame1);
    auto* boxes = new QVBoxLayout(Frame1);
    boxes->setSpacing(2);
    // The two boxes share an object name and are told apart by the index property. TickBox relies
    // on this order: element 0 is report 1 and element 1 is report 2.
    InstrumentCheck.push_back(Box(Frame1, boxes, "InstrumentCheck", 3057));
    InstrumentCheck.push_back(Box(Frame1, boxes, "InstrumentCheck", 3059));
    InstrumentCheck[0]->setProperty("index", 0);
    InstrumentCheck[1]->setProperty("index", 1);
    ChannelSchedule = Box(Frame1, boxes, "ChannelSchedule", 3061);
    ChannelScheduleOption = Box(Frame1, boxes, "ChannelScheduleOption", 0, 20);
    ChannelScheduleOption->setText(QStringLiteral("Suppress items with no Channel assigned"));
    ChannelScheduleOption->setEnabled(false);
    GroupSchedule = Box(Frame1, boxes, "GroupSchedule", 3043);
    GroupSchedule->setProperty("toolTipId", 3044);
    {
        auto* row = new QHBoxLayout();
        // Made without Box, because it shares a row with the list of gel layouts.
        GelReport = new QCheckBox(Frame1);
        GelReport->setObjectName(QStringLiteral("GelReport"));
        GelReport->setProperty("tag", 3065);
        lstGelReport = new QComboBox(Frame1);
        lstGelReport->setObjectName(QStringLiteral("lstGelReport"));
        // Box appends to the column immediately, while the gel row is added a few lines further
        // down, so DimmerLoad stands above the gel box.
        DimmerLoad = Box(Frame1, boxes, "DimmerLoad", 3063);
        row->addWidget(GelReport);
        row->addWidget(lstGelReport, 1);
        boxes->addLayout(row);
    }
    GelSheetReport = Box(Frame1, boxes, "GelSheetReport", 3086);
    GoboReport = Box(Frame1, boxes, "GoboReport", 3067);
    LampReport = Box(Frame1, boxes, "LampReport", 3069);
    InventoryReport = Box(Frame1, boxes, "InventoryReport", 3071);
    ComponentReport = Box(Frame1, boxes, "ComponentReport", 0);
    ComponentReport->setText(QStringLiteral("Component List"));
    GroupCheck = Box(Frame1, boxes, "GroupCheck", 3073);
    ChannelCheck = Box(Frame1, boxes, "ChannelCheck", 3075);
    DimmerCheck = Box(Frame1, boxes, "DimmerCheck", 3077);
    Dimmer2ChannelCheck = Box(Frame1, boxes, "Dimmer2ChannelCheck", 3048);
    MovingFixCheck = Box(Frame1, boxes, "MovingFixCheck", 3081);
    ScrollerCheck = Box(Frame1, boxes, "ScrollerCheck", 3079);
    InstAccyCheck = Box(Frame1, boxes, "InstAccyCheck", 3047);
    FocusCheck = Box(Frame1, boxes, "FocusCheck", 3045);
    FocusCheck->setProperty("toolTipId", 3046);
    ControlSystemSum = Box(Frame1, boxes, "ControlSystemSum", 3083);
    ControlSystemSum->setProperty("toolTipId", 3084);
    chkSymbolListing = Box(Frame1, boxes, "chkSymbolListing", 0);
    chkSymbolListing->setText(QStringLiteral("Graphic Symbol Listing"));
    // A listing for the program's developers: offered in their setting only.
    chkSymbolListing->setVisible(DevMode == -1);

    auto* buttons = new QVBoxLayout();
    outer->addLayout(buttons);
    ReportSetup = Button(this, buttons, "ReportSetup", 3089);
    PrintPreview = Button(this, buttons, "PrintPreview", 3051);
    PrintStart = Button(this, buttons, "PrintStart", 3052);
    ExportReport = Button(this, buttons, "ExportReport", 3053);
    PrintCancel = Button(this, buttons, "PrintCancel", 1003);
    buttons->addStretch(1);
    HelpButton = Button(this, buttons, "HelpButton", 3056);
    // Enter pressed on a tick box triggers the default button, so it closes the dialog and does
    // not start a print run.
    PrintCancel->setDefault(true);
    PrintCancel->setAutoDefault(true);

    // Qt does not support exceptions that leave a slot, so each wrapped handler has its
    // std::exception caught here and reported. The handler pointer is captured by value, because
    // the returned lambda outlives this call.
    auto guarded = [this](void (PrintReport::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& error) {
                ReportEventError(error);
            }
        };
    };
    connect(PrintStart, &QPushButton::clicked, this, guarded(&PrintReport::PrintStart_Click));
    connect(PrintPreview, &QPushButton::clicked, this, guarded(&PrintReport::PrintPreview_Click));
    connect(ReportSetup, &QPushButton::clicked, this, guarded(&PrintReport::ReportSetup_Click));
    connect(ExportReport, &QPushButton::clicked, this, guarded(&PrintReport::ExportReport_Click));
    connect(HelpButton, &QPushButton::clicked, this, guarded(&PrintReport::HelpButton_Click));
    connect(PrintCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Choices reads the sub-option without looking at ChannelSchedule. Unticking it together with
    // its parent keeps suppressNoChannel false when the schedule is not wanted.
    connect(ChannelSchedule, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) ChannelScheduleOption->setChecked(false);
        ChannelScheduleOption->setEnabled(on);
    });
    // The list is flipped, not set from the box's state. The two stay in step because the box
    // starts unticked and Form_Load disables the list; enabling or disabling the list anywhere
    // else would reverse the pairing.
    connect(GelReport, &QCheckBox::toggled, this,
            [this] { lstGelReport->setEnabled(!lstGelReport->isEnabled()); });
    Form_Load();
}

// Runs however the dialog was left, so the switch-off in Form_Load is always paired with this.
// Auto-save resumes only if the AutoSave setting is non-zero.
PrintReport::~PrintReport() {
    SetAutoSaveRunning(AutoSave != 0);
}

// Prepares the shared report state as well as the widgets. The definitions are loaded before
// SortColPos goes through the reports by number, starting from 1.
void PrintReport::Form_Load() {
    HelpButton->setVisible(true);
    LocalizeForm(this);
    SetAutoSaveRunning(false);
    ReportNewLine = "\r\n";
    LoadReportDefs();
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
    lstGelReport->clear();
    for (int id : {3035, 3036, 3037})
        lstGelReport->addItem(QString::fromStdString(GetResourceText(id)));
    // Index 0 is a valid layout, so Choices has a usable value even if the user never opens the
    // list. The list starts disabled to match the unticked gel box.
    lstGelReport->setCurrentIndex(0);
    lstGelReport->setEnabled(false);
    ExportReport->setEnabled(ViewerMode == 0);
    // A report whose renderer this program lacks is offered but cannot be ticked.
    for (const ReportEntry& entry : ReportRunOrder()) {
        // A run-order entry without a box yields null and is skipped. A disabled box stays
        // unticked, so Choices never asks for a report that has no renderer.
        QCheckBox* box = TickBox(entry.report);
        if (box && !entry.render) {
            box->setEnabled(false);
            box->setToolTip(QStringLiteral("Not available in this version."));
        }
    }
    CenterOnMainWindow(this);
}

// The case numbers are the report numbers used in ReportRunOrder and ReportChoices, and they do
// not follow the order on screen: GroupSchedule is 18 although it stands near the top. A new
// report needs a case here. Numbers outside 1 to 20 give null.
QCheckBox* PrintReport::TickBox(int report) const {
    switch (report) {
        case 1:
            return InstrumentCheck[0];
        case 2:
            return InstrumentCheck[1];
        case 3:
            return ChannelSchedule;
        case 4:
            return DimmerLoad;
        case 5:
            return GelReport;
        case 6:
            return GoboReport;
        case 7:
            return LampReport;
        case 8:
            return InventoryReport;
        case 9:
            return GroupCheck;
        case 10:
            return ChannelCheck;
        case 11:
            return DimmerCheck;
        case 12:
            return ScrollerCheck;
        case 13:
            return MovingFixCheck;
        case 14:
            return ControlSystemSum;
        case 15:
            return Dimmer2ChannelCheck;
        case 16:
            return InstAccyCheck;
        case 17:
            return FocusCheck;
        case 18:
            return GroupSchedule;
        case 19:
            return GelSheetReport;
        case 20:
            return ComponentReport;
        default:
            return nullptr;
    }
}

// Copies the state into a value, so later clicks do not alter a run that already holds its
// choices.
ReportChoices PrintReport::Choices() const {
    ReportChoices choices;
    // The ticked slots are indexed by report number from 1. The box is used without a null check,
    // so TickBox must have a case for each number up to kReportCount.
    for (int n = 1; n <= kReportCount; ++n)
        choices.ticked[static_cast<size_t>(n)] = TickBox(n)->isChecked();
    // The position in the list, 0 to 2, in the order in which Form_Load added the three texts.
    choices.gelLayout = static_cast<int16_t>(lstGelReport->currentIndex());
    choices.suppressNoChannel = ChannelScheduleOption->isChecked();
    // DevMode is tested again, so a hidden box cannot request the listing.
    choices.symbolListing = DevMode == -1 && chkSymbolListing->isChecked();
    return choices;
}

// Asks for the printer, prints the ticked reports through a canvas, and shows the outcome once the
// canvas is gone. Cancelling the printer dialog ends the command before anything is drawn.
void PrintReport::PrintStart_Click() {
    PrintDevice& device = CurrentPrintDevice();
    // Taken before the dialog, which may change both the printer and its orientation.
    const std::string deviceName = device.DeviceName();
    const int16_t orientation = device.Orientation();
    if (!device.ShowPrinterDialog(kPrintDialogSetup)) return;
    // The canvas draws on a QPrinter, which only the Qt device can supply; another kind of device
    // ends the command with a message.
    auto* qtDevice = dynamic_cast<QtPrintDevice*>(&device);
    if (!qtDevice) {
        MsgBox("No printer is available to print the reports.", vbOKOnly | vbExclamation,
               "Report Writer");
        return;
    }
    QPrinter& printer = qtDevice->Printer();
    // Read after the dialog, so it is the number the user has just chosen.
    const int16_t copies = static_cast<int16_t>(printer.copyCount());
    QStringList failures;
    QStringList written;
    {
        // The inner block destroys the canvas before the orientation is changed below. The two
        // lists are therefore copied out first, after EndDoc has finished the document.
        std::unique_ptr<QtReportCanvas> canvas = QtReportCanvas::ForPrinter(printer);
        PrintReports(*canvas, Choices(), copies);
        canvas->EndDoc();
        failures = canvas->Failures();
        written = canvas->Written();
    }
    // The old orientation belongs to the old printer. If the user picked another one, its own
    // setting is left alone.
    if (device.DeviceName() == deviceName) device.SetOrientation(orientation);
    const QString lineBreak = QString::fromStdString(NewLineText);
    // One message for the whole run, naming each printout that was not made, and then the
    // files the run wrote, one report in each.
    if (!failures.isEmpty())
        MsgBox(
            "The reports were not printed:" + NewLineText + failures.join(lineBreak).toStdString(),
            vbOKOnly | vbExclamation, "Report Writer");
    if (!written.isEmpty())
        MsgBox(std::string(written.size() == 1 ? "The report was printed to this file:"
                                               : "The reports were printed to these files:") +
                   NewLineText + written.join(lineBreak).toStdString(),
               vbOKOnly | vbInformation, "Report Writer");
}

// The hourglass shows over this dialog while the preview is up; the preview's own pointer is
// busy only while it draws.
void PrintReport::PrintPreview_Click() {
    setCursor(Qt::WaitCursor);
    {
        // The choices are fixed when the preview opens. The block destroys the preview before the
        // pointer is put back.
        PrintPreviewReport preview(Choices(), this);
        preview.exec();
    }
    unsetCursor();
}

void PrintReport::ReportSetup_Click() {
    {
        frmReportWriter writer(this);
        writer.exec();
    }
    // The report writer can customise columns, so the positions are worked out again for each
    // report, as in Form_Load, before the next print or preview uses them.
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
}

void PrintReport::ExportReport_Click() {
    ExportReportCommand(Choices());
}

void PrintReport::HelpButton_Click() {
    ShowHelpTopic(138);
}
