/*
 * Collects the layout of an equipment specification sheet on three tab pages and prints the sheet
 * for the fixture given to the constructor. SheetOptions is the common currency: ShowOptions
 * spreads one over the widgets, and CollectSheetOptions checks the widgets and builds one back,
 * which SaveDefault stores and PrintSheet prints. The constructor connects the widgets before it
 * shows the stored options, so the logo preview follows from that first fill. The margin is kept
 * in inches and converted at the widgets when centimetres are in use. A failed check shows its own
 * message and returns nothing, on which both commands stop.
 */
#include "ui/reports/frmEquipSpec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/preferences_project.h"
#include "model/userfolders.h"
#include "platform/ini/privateprofile.h"
#include "platform/print/printdevice.h"
#include "platform/ui/userinterface.h"
#include "ui/calculators/calcframe.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/fontfamilies.h"

namespace {

// Lets loops reach the four text styles by row. Rows run from 1 to 4 as in FontStyle and SizeFont;
// entry 0 is null and must not be followed.
SheetTextStyle SheetOptions::*const kStyles[5] = {nullptr, &SheetOptions::Title,
                                                  &SheetOptions::Header, &SheetOptions::Heading,
                                                  &SheetOptions::Body};

// The leading space matches the entries in the size lists, so a stored 12 reads " 12" like the
// item offered for it.
QString SizeText(float size) {
    return QStringLiteral(" ") + QString::fromStdString(vb::CStr(size));
}

// A box's number: its leading number, a comma read as the decimal point; none when it has none.
std::optional<double> BoxNumber(const QString& text) {
    const std::string trimmed = text.trimmed().toStdString();
    // The test for a digit separates "no number" from zero: "abc" gives none, while "0" gives 0,
    // and callers treat the two differently.
    if (trimmed.empty() || trimmed.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    return ReadDecimalText(trimmed);
}

}  // namespace

// A box losing the focus as the window goes ends its edit: its handler is let go first.
frmEquipSpec::~frmEquipSpec() {
    LetHandlersGo(this);
}

frmEquipSpec::frmEquipSpec(const FixtureType& fixture, const SpecSheetInputs& inputs,
                           QWidget* parent)
    : QDialog(parent), fixture_(fixture), inputs_(inputs) {
    setObjectName(QStringLiteral("frmEquipSpec"));
    setWindowTitle(ResourceText(3050));
    auto* layout = new QVBoxLayout(this);
    tbsOptions = new QTabWidget(this);
    layout->addWidget(tbsOptions);

    auto* page1 = new QWidget;
    auto* g1 = new QGridLayout(page1);
    TitleText = new QLineEdit(page1);
    LogoName = new QLineEdit(page1);
    cmdBrowse = new QPushButton(QStringLiteral("..."), page1);
    cmdBrowse->setToolTip(ResourceText(2335));
    LogoPicture = new QLabel(page1);
    LogoPicture->setFixedSize(160, 60);
    LogoPicture->setFrameShape(QFrame::Box);
    LogoPicture->setAlignment(Qt::AlignCenter);
    Margin = new QLineEdit(page1);
    Margin->setMaximumWidth(70);
    // The unit is chosen once, when the window is built. ShowOptions and CollectSheetOptions test
    // MeasureSystem themselves, so the three tests have to agree.
    MarginUnit =
        new QLabel(MeasureSystem == 2 ? QStringLiteral("cm") : QStringLiteral("in"), page1);
    HideBorder = new QCheckBox(ResourceText(810), page1);
    Notes[0] = new QLineEdit(page1);
    Notes[1] = new QLineEdit(page1);
    g1->addWidget(new QLabel(QStringLiteral("Title Text:"), page1), 0, 0);
    g1->addWidget(TitleText, 0, 1, 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("Logo Picture File:"), page1), 1, 0);
    g1->addWidget(LogoName, 1, 1, 1, 2);
    g1->addWidget(cmdBrowse, 1, 3);
    g1->addWidget(LogoPicture, 2, 1);
    g1->addWidget(new QLabel(QStringLiteral("Margin:"), page1), 3, 0);
    auto* margin = new QHBoxLayout;
    margin->addWidget(Margin);
    margin->addWidget(MarginUnit);
    margin->addStretch();
    g1->addLayout(margin, 3, 1);
    g1->addWidget(HideBorder, 4, 1);
    g1->addWidget(new QLabel(ResourceText(637), page1), 5, 0);
    g1->addWidget(new QLabel(QStringLiteral("1."), page1), 6, 0, Qt::AlignRight);
    g1->addWidget(Notes[0], 6, 1, 1, 3);
    g1->addWidget(new QLabel(QStringLiteral("2."), page1), 7, 0, Qt::AlignRight);
    g1->addWidget(Notes[1], 7, 1, 1, 3);
    tbsOptions->addTab(page1, QStringLiteral("Preferences"));

    auto* page2 = new QWidget;
    auto* g2 = new QGridLayout(page2);
    g2->addWidget(new QLabel(ResourceText(2464), page2), 0, 1);
    g2->addWidget(new QLabel(ResourceText(2465), page2), 0, 2);
    const char* rows[5] = {"", "Title", "Header", "Heading", "Body"};
    for (int i = 1; i <= 4; ++i) {
        FontStyle[static_cast<size_t>(i)] = new QLineEdit(page2);
        SizeFont[static_cast<size_t>(i)] = new QComboBox(page2);
        // Typed sizes are allowed besides the even ones from 6 to 24, which is why
        // CollectSheetOptions has to check the text.
        SizeFont[static_cast<size_t>(i)]->setEditable(true);
        for (int size = 6; size <= 24; size += 2)
            SizeFont[static_cast<size_t>(i)]->addItem(QStringLiteral(" %1").arg(size));
        g2->addWidget(new QLabel(QString::fromLatin1(rows[i]), page2), i, 0);
        g2->addWidget(FontStyle[static_cast<size_t>(i)], i, 1);
        g2->addWidget(SizeFont[static_cast<size_t>(i)], i, 2);
        connect(SizeFont[static_cast<size_t>(i)], &QComboBox::activated, this,
                [this] { DrawSampleText(); });
        OnEditLeft(FontStyle[static_cast<size_t>(i)], this, [this] { DrawSampleText(); });
        // Sends mouse presses on the box to eventFilter, which opens the font chooser. Typing a
        // name still works when the box is reached by keyboard.
        FontStyle[static_cast<size_t>(i)]->installEventFilter(this);
    }
    TextSample = new QLabel(page2);
    TextSample->setFixedSize(420, 120);
    TextSample->setFrameShape(QFrame::Box);
    g2->addWidget(TextSample, 5, 0, 1, 3);
    tbsOptions->addTab(page2, QStringLiteral("Font"));

    auto* page3 = new QWidget;
    auto* g3 = new QGridLayout(page3);
    g3->addWidget(new QLabel(ResourceText(3174), page3), 0, 0, 1, 2);
    // This order is the index order of ColorBox. ShowOptions and CollectSheetOptions repeat it by
    // number, so a change here must be made in both.
    const char* colours[6] = {
        "Border",   "Title Text", "Header Text", "Heading Text", "Heading Text Background",
        "Body Text"};
    for (int i = 0; i < 6; ++i) {
        ColorBox[static_cast<size_t>(i)] = new QPushButton(page3);
        ColorBox[static_cast<size_t>(i)]->setFixedSize(40, 20);
        ColorBox[static_cast<size_t>(i)]->setToolTip(ResourceText(3175));
        g3->addWidget(ColorBox[static_cast<size_t>(i)], i + 1, 0);
        g3->addWidget(new QLabel(QString::fromLatin1(colours[i]), page3), i + 1, 1);
        QPushButton* box = ColorBox[static_cast<size_t>(i)];
        connect(box, &QPushButton::clicked, this, [this, box] {
            // A cancelled choice yields no colour and leaves the swatch as it was. The swatch
            // itself holds the value, and SwatchColour reads it back when the options are
            // collected.
            if (auto colour = AskColour(this, QStringLiteral("Color Selection"), SwatchColour(box)))
                PaintColourSwatch(box, *colour);
        });
    }
    g3->setRowStretch(7, 1);
    tbsOptions->addTab(page3, QStringLiteral("Color"));

    auto* buttons = new QHBoxLayout;
    cmdSaveDefault = new QPushButton(ResourceText(774), this);
    cmdBack = new QPushButton(ResourceText(602), this);
    cmdNext = new QPushButton(ResourceText(603), this);
    cmdFinish = new QPushButton(ResourceText(3052), this);
    cmdClose = new QPushButton(ResourceText(1003), this);
    for (QPushButton* b : {cmdSaveDefault, cmdBack, cmdNext, cmdFinish, cmdClose}) {
        // Without this, Enter in a text box could press one of the buttons, such as the one that
        // prints.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, [this] {
        // Back and Next stop at the first and last page, whereas Ctrl+Tab in keyPressEvent wraps
        // round.
        if (tbsOptions->currentIndex() > 0)
            tbsOptions->setCurrentIndex(tbsOptions->currentIndex() - 1);
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (tbsOptions->currentIndex() < 2)
            tbsOptions->setCurrentIndex(tbsOptions->currentIndex() + 1);
    });
    connect(cmdSaveDefault, &QPushButton::clicked, this, [this] { SaveDefault(); });
    connect(cmdFinish, &QPushButton::clicked, this, [this] { PrintSheet(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Follows changes made by the program too, so browsing for a file and ShowOptions both refresh
    // the preview through setText.
    connect(LogoName, &QLineEdit::textChanged, this, [this] { LoadLogoPreview(); });
    OnEditLeft(TitleText, this, [this] { DrawSampleText(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("Darvello"), QString::fromStdString(FileDirectory),
            QStringLiteral("Pictures (*.bmp *.jpg *.gif *.png)"));
        // An empty name means the file dialog was cancelled; the present logo stays.
        if (!file.isEmpty()) LogoName->setText(file);
    });
    // Leaves out the minus sign, so a negative margin cannot be typed.
    AcceptOnlyCharacters(Margin, QStringLiteral("0123456789.,"));

    // Comes after the connections, because filling in the logo name is what loads its preview.
    ShowOptions(LoadSheetOptions(SheetSettingsFile()));
    if (ProfileFileTooLarge(SheetSettingsFile()))
        MsgBox("The sheet settings file \"" + SheetSettingsFile().string() +
                   "\" is larger than a settings file can be (" + ProfileFileBoundsText() +
                   "), so it was not read. The sheet shows its standard settings; the file is "
                   "left as it is, and Save as Default cannot write over it.",
               vbOKOnly | vbExclamation);
}

// The counterpart of CollectSheetOptions: a field added to one needs its line in the other, or it
// is lost on the way from stored settings to print.
void frmEquipSpec::ShowOptions(const SheetOptions& o) {
    HideBorder->setChecked(o.HideBorder != 0);
    TitleText->setText(QString::fromStdString(o.TitleText));
    LogoName->setText(QString::fromStdString(o.LogoFile));
    // The stored margin is in inches. With 0.5 stored, the box shows 1.27 in centimetres or 0.50
    // in inches.
    Margin->setText(QString::fromStdString(MeasureSystem == 2 ? vb::Format(o.Margin * 2.54, "#0.0#")
                                                              : vb::Format(o.Margin, "#0.00#")));
    Notes[0]->setText(QString::fromStdString(o.Note1));
    Notes[1]->setText(QString::fromStdString(o.Note2));
    for (int i = 1; i <= 4; ++i) {
        const SheetTextStyle& style = o.*kStyles[i];
        FontStyle[static_cast<size_t>(i)]->setText(QString::fromStdString(style.FontStyle));
        SizeFont[static_cast<size_t>(i)]->setCurrentText(SizeText(style.FontSize));
    }
    const uint32_t colours[6] = {o.BorderColor,       o.Title.ForeColor,   o.Header.ForeColor,
                                 o.Heading.ForeColor, o.Heading.BackColor, o.Body.ForeColor};
    for (int i = 0; i < 6; ++i) PaintColourSwatch(ColorBox[static_cast<size_t>(i)], colours[i]);
    // Drawn explicitly at the end, when faces, sizes and title are in place; the edit handlers are
    // tied to the user leaving a box.
    DrawSampleText();
}

// Runs on each change of the text, so half-typed paths are normal here: a file that does not load
// clears the preview without a message.
void frmEquipSpec::LoadLogoPreview() {
    QPixmap picture(LogoName->text());
    if (picture.isNull()) {
        LogoPicture->clear();
        return;
    }
    // The label is 160 by 60, which leaves 156 by 56 for the picture. One of 300 by 100 is scaled
    // to 156 by 52, keeping its shape.
    LogoPicture->setPixmap(picture.scaled(LogoPicture->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation));
}

// Paints a new pixmap from the widgets' present contents, valid or not, as it also runs in the
// middle of editing. It shows faces and sizes only: the text is black whatever the colour page
// says, and lines that pass the bottom of the sample are cut off.
void frmEquipSpec::DrawSampleText() {
    QPixmap sample(TextSample->size());
    sample.fill(Qt::white);
    QPainter painter(&sample);
    const QString lines[5] = {QString(), TitleText->text(), QStringLiteral("Instrument Type:"),
                              QStringLiteral("Parameters:"), QStringLiteral("Beam Angle: 30 deg")};
    int y = 2;
    for (int i = 1; i <= 4; ++i) {
        QFont font = DesignFont(FontStyle[static_cast<size_t>(i)]->text());
        const auto size = BoxNumber(SizeFont[static_cast<size_t>(i)]->currentText());
        // A size that no font has (none, 0, below 1 or huge) shows at 10 points.
        font.setPointSizeF(size && *size >= 1 && *size <= 72 ? *size : 10);
        // Title, Header and Heading are shown bold, Body is not.
        font.setBold(i < 4);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent is added to the top of the line; y then moves
        // down by the full height of this row's font.
        painter.drawText(4, y + metrics.ascent(), lines[i]);
        y += metrics.height();
    }
    // The painter must let go of the pixmap before it is handed to the label.
    painter.end();
    TextSample->setPixmap(sample);
}

// Stops at the first value it cannot accept and tells the user which one. An empty result
// therefore means the message has been shown, and callers add none of their own.
std::optional<SheetOptions> frmEquipSpec::CollectSheetOptions() {
    SheetOptions o;
    o.TitleText = TitleText->text().toStdString();
    o.LogoFile = LogoName->text().toStdString();
    const auto margin = BoxNumber(Margin->text());
    // An empty margin box counts as 0. In centimetres, 2.54 becomes 1 inch and is accepted, while
    // 12.7 becomes 5 and is refused.
    const double inches = margin ? (MeasureSystem == 2 ? *margin / 2.54 : *margin) : 0;
    if (inches < 0 || inches > 4) {
        MsgBox("The margin must lie between 0 and 4 inches (10.16 cm).", vbOKOnly | vbExclamation);
        return std::nullopt;
    }
    o.Margin = static_cast<float>(inches);
    // On is stored as -1 and off as 0; ShowOptions treats a non-zero value as on.
    o.HideBorder = HideBorder->isChecked() ? -1 : 0;
    o.Note1 = Notes[0]->text().toStdString();
    o.Note2 = Notes[1]->text().toStdString();
    const char* rows[5] = {"", "Title", "Header", "Heading", "Body"};
    for (int i = 1; i <= 4; ++i) {
        SheetTextStyle& style = o.*kStyles[i];
        style.FontStyle = FontStyle[static_cast<size_t>(i)]->text().trimmed().toStdString();
        // A blank face gets a default, unlike a blank size, which is refused below.
        if (style.FontStyle.empty()) style.FontStyle = "ARIAL";
        const auto size = BoxNumber(SizeFont[static_cast<size_t>(i)]->currentText());
        if (!size || *size < 1 || *size > 200) {
            MsgBox(std::string("The ") + rows[i] + " font size must be a number from 1 to 200.",
                   vbOKOnly | vbExclamation);
            return std::nullopt;
        }
        style.FontSize = static_cast<float>(*size);
    }
    o.BorderColor = SwatchColour(ColorBox[0]);
    o.Title.ForeColor = SwatchColour(ColorBox[1]);
    o.Header.ForeColor = SwatchColour(ColorBox[2]);
    o.Heading.ForeColor = SwatchColour(ColorBox[3]);
    o.Heading.BackColor = SwatchColour(ColorBox[4]);
    o.Body.ForeColor = SwatchColour(ColorBox[5]);
    return o;
}

// Stores the widgets' contents in the file the constructor reads, so the next window opens with
// them.
void frmEquipSpec::SaveDefault() {
    const auto options = CollectSheetOptions();
    if (!options) return;
    if (!SaveSheetOptions(*options, SheetSettingsFile()))
        MsgBox("The sheet settings could not be written to " + SheetSettingsFile().string() + ".",
               vbOKOnly | vbExclamation);
}

// The printer is chosen first and the options are checked after that, so a wrong size or margin is
// reported only once the printer dialog has been accepted.
void frmEquipSpec::PrintSheet() {
    PrintDevice& device = CurrentPrintDevice();
    // Noted before the dialog can change them. The orientation is put back at the end only if the
    // printer is still the same one, since another printer's setting is not ours to restore.
    const std::string printer = device.DeviceName();
    const int16_t orientation = device.Orientation();
    if (!device.ShowPrinterDialog(kPrintDialogSetup)) return;
    const auto options = CollectSheetOptions();
    if (!options) return;
    if (!PrintEquipSpecSheet(device, fixture_, *options, inputs_))
        MsgBox("The printer " + device.DeviceName() + " could not print the sheet.",
               vbOKOnly | vbExclamation);
    if (device.DeviceName() == printer) device.SetOrientation(orientation);
}

// Opens the font chooser for one row, starting from what its two boxes hold. Of the answer, only
// the name and size are used; bold, italic and underline are passed in but not taken over.
void frmEquipSpec::FontStyle_Click(int row) {
    if (row < 1 || row > 4) return;
    QLineEdit* face = FontStyle[static_cast<size_t>(row)];
    QComboBox* size = SizeFont[static_cast<size_t>(row)];
    TextStyleChoice style;
    style.name = face->text().trimmed().toStdString();
    // A size box without a number passes 0, and a 0 that comes back leaves the box untouched
    // further down.
    style.size = static_cast<float>(BoxNumber(size->currentText()).value_or(0));
    style.bold = TEXTBOLD != 0;
    style.italic = FONTTEXTITALIC != 0;
    style.underline = FONTTEXTUNDERLINE != 0;
    if (!CurrentFontServices().ChooseTextStyle(style, 4, 40)) return;  // cancelled
    if (!style.name.empty()) face->setText(QString::fromStdString(style.name));
    if (style.size != 0) size->setCurrentText(QString::fromStdString(vb::CStr(style.size)));
    face->setFocus();
    // Needed here because changing the boxes from code does not emit the activated signal that
    // redraws the sample.
    DrawSampleText();
}

bool frmEquipSpec::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int row = 1; row <= 4; ++row) {
            if (watched == FontStyle[static_cast<size_t>(row)]) {
                // An exception must not pass through Qt's event delivery, so it is reported here,
                // as this call does not come through a wrapped slot.
                try {
                    FontStyle_Click(row);
                } catch (const std::exception& error) {
                    ReportEventError(error);
                }
                // The press is used up, so the line edit does not also place its cursor or start a
                // selection.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEquipSpec::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        // Goes through the pages in a circle: from 0 to 1, 1 to 2, and from 2 back to 0, since (2
        // + 1) % 3 is 0. The 3 is the number of pages added in the constructor.
        tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % 3);
        return;
    }
    QDialog::keyPressEvent(event);  // Esc closes the window, saving nothing
}
