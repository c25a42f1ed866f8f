/*
 * Builds the about dialog in its constructor, places its controls in twips and ends with
 * Form_Load, which writes into the labels and so has to come last. The 3D driver details reach it
 * through one process-wide callback: SetDriver3DInfoSource stores it, and Form_Load calls it while
 * the form named frmCAD is loaded. The version button opens a second modal dialog over this one,
 * and a resource text that cannot be read does not stop either dialog from opening.
 */
#include "ui/shell/frmAbout.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "base/resumenext.h"
#include "model/programvalues.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/mainframe.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/frmVersionInfo.h"
#include "ui/shell/toolbaricons.h"

namespace {

// The function-local static is built on first use, so a caller can set the source at any point of
// start-up. An empty function means that no source is set.
std::function<Driver3DInfo()>& DriverSource() {
    static std::function<Driver3DInfo()> source;
    return source;
}

QLabel* Label(QWidget* parent, const char* name, QRect place, double points) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, QRect place, int captionId) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setProperty("tag", captionId);
    // A caption that cannot be read leaves the resource id as the button's text, so the
    // constructor still completes.
    try {
        button->setText(QString::fromStdString(GetResourceText(captionId)));
    } catch (...) {
        button->setText(QString::number(captionId));
    }
    return button;
}

}  // namespace

// Each call replaces the previous source. An empty function clears it, and Form_Load then leaves
// the driver details at their defaults.
void frmAbout::SetDriver3DInfoSource(std::function<Driver3DInfo()> source) {
    DriverSource() = std::move(source);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(8925 / kTwipsPerPixel, 5250 / kTwipsPerPixel);
    QPalette palette;
    // The artwork is made for the dialog's final size, so setFixedSize has to run before width()
    // and height() are read here.
    palette.setBrush(QPalette::Window, ProductArtwork(width(), height()));
    setPalette(palette);
    setAutoFillBackground(true);

    lblDescription = Label(this, "lblDescription", Twips(1440, 2160, 3915, 375), 12);
    lblVersion = Label(this, "lblVersion", Twips(1440, 2520, 3795, 255), 8.25);
    lblModuleVersion = Label(this, "lblModuleVersion", Twips(6000, 720, 2775, 3435), 8.25);
    lblModuleVersion->setWordWrap(true);
    lblTrademark = Label(this, "lblTrademark", Twips(360, 4680, 4815, 255), 8.25);
    lblRights = Label(this, "lblRights", Twips(360, 4920, 4815, 255), 8.25);
    lblTitle = Label(this, "lblTitle", Twips(5280, 6600, 5970, 480), 12);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdOK = Button(this, "cmdOK", Twips(6000, 4320, 2250, 345), 1073);
    cmdVerInfo = Button(this, "cmdVerInfo", Twips(6000, 4800, 2250, 345), 8);
    cmdSysInfo = Button(this, "cmdSysInfo", Twips(5880, 5760, 2370, 345), 1072);
    cmdSysInfo->setVisible(false);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdVerInfo, &QPushButton::clicked, this, &frmAbout::cmdVerInfo_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    Form_Load();
}

void frmAbout::Form_Load() {
    // Centring needs the size that the constructor has already fixed.
    CenterOnMainWindow(this);
    std::string name, second;
    GetProductNameAndVersion(name, second);
    if (ViewerMode != 0) {
        lblTitle->setText(QStringLiteral("Viewer/Read Only Version"));
        lblTitle->setVisible(true);
    } else {
        lblTitle->setVisible(false);
        lblTitle->setText(QString::fromStdString(name));
    }
    lblDescription->setText(QString::fromStdString(name));
    // A window of its own, with a caption that says what it is.
    setWindowTitle(QStringLiteral("About %1").arg(QString::fromStdString(name)));
    lblVersion->setText(QString::fromStdString("Build " + VersionText));
    lblTrademark->setText(QStringLiteral("Darvello is a trademark of its makers."));
    lblRights->setText(QStringLiteral("All rights reserved."));
    Driver3DInfo driver;
    const bool cadLoaded = IsFormLoaded("frmCAD") != 0;
    if (cadLoaded && DriverSource()) {
        // An unreadable driver leaves its lines out.
        ResumeNextStep([&] { driver = DriverSource()(); });
    }
    lblModuleVersion->setText(
        QtPromptText(BuildModuleVersionText(GetDLLVersion(), cadLoaded, driver, NewLineText)));
}

void frmAbout::cmdVerInfo_Click() {
    BuildVersionTexts();
    // The dialog lives on the stack: exec() returns once it is closed, and its destructor then
    // takes it off this window's list of children.
    frmVersionInfo info(this);
    ResumeNextStep([&] {
        // The text is the one on the button, where "&" marks the shortcut letter. A title bar
        // would show that sign as it stands, so "&Versions" has to become "Versions".
        info.setWindowTitle(QString::fromStdString(GetResourceText(8)).remove(QLatin1Char('&')));
    });
    info.exec();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void StartSysInfo() {
    MsgBox("System Information Is Unavailable At This Time", vbOKOnly);
}
