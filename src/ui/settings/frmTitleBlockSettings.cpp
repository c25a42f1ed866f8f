/*
 * Builds the title block dialog in code and ties its controls to a TitleBlockForm. Form_Load reads
 * the current drawing into loaded_ and ShowForm spreads it over the controls; FormOfControls
 * gathers the values back. Edits to size, style, separators and fonts go through LiveEdit into
 * PreviewSheet, a copy, and reach ApplyTitleBlockForm on OK. The production texts take another
 * path: they are written while the user types, and reject puts back textsAtLoad_. The loading_
 * flag mutes the change handlers while code fills the controls.
 */
#include "ui/settings/frmTitleBlockSettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>

#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "render/titleblock.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/fontfamilies.h"
#include "ui/qt/picturebox.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

namespace {

// Layout measures in twips, 1440 to the inch. The tab height includes the 360 of the tab bar, so a
// frame is 3300 - 360 = 2940 high.
constexpr int kLeft = 120;
constexpr int kTabWidth = 5400;
constexpr int kTabHeight = 3300;
constexpr int kPreviewHeight = 2400;

// A small page with the block at its place (placement pictures) or in its
// style (style pictures).
QPixmap PagePicture(int kind, int index) {
    QPixmap picture(44, 32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(1, 1, 41, 29);
    QRect block(28, 21, 12, 7);
    if (kind == 0) {
        // The order is bottom right, top right, top left, bottom left, centre, and the position
        // here is the placement number stored in the form. The index must be 0 to 4, as the array
        // is read without a check. Index 1 moves the block to x 28, y 3.
        const QPoint corners[5] = {{28, 21}, {28, 3}, {3, 3}, {3, 21}, {16, 12}};
        block.moveTopLeft(corners[index]);
    } else if (index == 0) {
        // Style 0 is a strip along the bottom edge, the other style a column down the right edge.
        block = QRect(4, 23, 36, 5);
    } else {
        block = QRect(33, 3, 7, 25);
    }
    painter.fillRect(block, Qt::darkGray);
    return picture;
}

}  // namespace

// BuildControls has to come first, because Form_Load fills the controls through pointers and
// vectors that are null or empty until then. loading_ is already true from its initializer, so a
// change signal raised while building does nothing.
frmTitleBlockSettings::frmTitleBlockSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTitleBlockSettings"));
    setProperty("tag", 3196);
    setWindowTitle(ResourceText(3196));
    BuildControls();
    Form_Load();
}

// Every control gets the dialog or a tab frame as its parent, so Qt deletes it with the window and
// the members are plain pointers. Positions in the vectors double as indices into TitleBlockForm,
// which makes the order of the push_back calls matter.
void frmTitleBlockSettings::BuildControls() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    const int32_t tabs[5] = {2230, 3195, 2003, 2465, 4203};
    for (int32_t id : tabs) {
        const int i = TabStrip1->addTab(ResourceText(id));
        TabStrip1->setTabData(i, QVariantMap{{QStringLiteral("tag"), id}});
    }
    TabStrip1->setGeometry(Twips(kLeft, kLeft, kTabWidth, 360));
    for (int i = 0; i < 5; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("AttrFrame%1").arg(i));
        frame->setGeometry(Twips(kLeft, kLeft + 360, kTabWidth, kTabHeight - 360));
        AttrFrame.push_back(frame);
    }
    // Frame i belongs to tab i. The tabs were added before this connection, so the signal for the
    // first one is not seen here and Form_Load sets the first visibility itself.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) {
        for (size_t i = 0; i < AttrFrame.size(); ++i)
            AttrFrame[i]->setVisible(static_cast<int>(i) == tab);
    });

    // Text.
    ProjectText.assign(7, nullptr);
    // Seven slots for six boxes: slot 5 stays null, so loops go through the list of box numbers
    // instead of the whole vector. Row 5 of the page is box 6, and its text is form.texts[5].
    ProjectTextLabel.assign(7, nullptr);
    const int boxes[6] = {0, 1, 2, 3, 4, 6};
    const int32_t labels[6] = {3212, 3211, 2225, 2225, 2225, 2225};
    for (int row = 0; row < 6; ++row) {
        const int k = boxes[row];
        const std::string name = "ProjectText" + std::to_string(k);
        const std::string label = "ProjectTextLabel" + std::to_string(k);
        // The four user rows pass id 0 and so start without a caption; Form_Load numbers them.
        ProjectTextLabel[static_cast<size_t>(k)] =
            SettingsLabel(AttrFrame[0], label.c_str(), row < 2 ? labels[row] : 0, 120,
                          150 + row * 450, 1500, 300);
        ProjectText[static_cast<size_t>(k)] =
            SettingsText(AttrFrame[0], name.c_str(), 1680, 120 + row * 450, 3500, 315);
        // The texts are written at once, without passing through PreviewSheet. The loading_ check
        // matters here: when ShowForm fills box 0 the other boxes are still empty, and without the
        // check those blanks would be written over the production texts.
        connect(ProjectText[static_cast<size_t>(k)], &QLineEdit::textChanged, this, [this] {
            if (loading_) return;
            ProductionTexts texts = FormOfControls().texts;
            WriteTitleBlockTexts(texts);
            previewTitleBlock();
        });
    }

    // Placement and style.
    SettingsLabel(AttrFrame[1], "lblPlacement", 3191, 120, 150, 5000, 300);
    for (int i = 0; i < 5; ++i) {
        auto* picture = new QLabel(AttrFrame[1]);
        picture->setObjectName(QStringLiteral("PosImage%1").arg(i));
        picture->setPixmap(PagePicture(0, i));
        // The four corner pictures share one row, at 300, 1500, 2700 and 3900; the centre picture
        // starts a second row.
        picture->setGeometry(i < 4 ? Twips(300 + i * 1200, 600, 720, 540)
                                   : Twips(300, 1500, 720, 540));
        // A QLabel has no clicked signal, so eventFilter turns the mouse release into a click.
        picture->installEventFilter(this);
        PosImage.push_back(picture);
    }
    SettingsLabel(AttrFrame[2], "lblStyle", 3190, 120, 150, 5000, 300);
    for (int i = 0; i < 2; ++i) {
        auto* picture = new QLabel(AttrFrame[2]);
        picture->setObjectName(QStringLiteral("StyleImage%1").arg(i));
        picture->setPixmap(PagePicture(1, i));
        picture->setGeometry(Twips(300 + i * 1200, 600, 720, 540));
        picture->setProperty("toolTipId", i == 0 ? 3193 : 3194);
        picture->setToolTip(ResourceText(i == 0 ? 3193 : 3194));
        picture->installEventFilter(this);
        StyleImage.push_back(picture);
    }
    dispFieldSep = SettingsCheck(AttrFrame[2], "dispFieldSep", 3189, 300, 1500, 4500, 300);
    // Unlike toggled, clicked is not emitted by setChecked, so ShowForm can tick the box without
    // starting an edit.
    connect(dispFieldSep, &QCheckBox::clicked, this, [this] { LiveEdit(); });

    // Size.
    SettingsLabel(AttrFrame[3], "lblSize", 3192, 120, 60, 2400, 300);
    SettingsLabel(AttrFrame[3], "lblSpacing", 2107, 2700, 60, 2400, 300);
    const int32_t sizeLabels[2] = {3225, 3226};
    const int32_t spacingLabels[4] = {3212, 3211, 2159, 2225};
    // One loop builds both columns: 0 and 1 are the sizes on the left, 2 to 5 the spacings on the
    // right, whose rows start again at i - 2. For i = 3 the box is Spacing1 at top 420 + 1 * 420 =
    // 840. form.lengths and OneLabel use the same 0 to 5 numbering.
    for (int i = 0; i < 6; ++i) {
        const bool size = i < 2;
        const int left = size ? 120 : 2700;
        const int labelWidth = size ? 900 : 1300;
        const int top = 420 + (size ? i : i - 2) * 420;
        const std::string label = "lblLength" + std::to_string(i);
        SettingsLabel(AttrFrame[3], label.c_str(), size ? sizeLabels[i] : spacingLabels[i - 2],
                      left, top + 30, labelWidth, 300);
        const std::string name =
            size ? "TBSize" + std::to_string(i) : "Spacing" + std::to_string(i - 2);
        QLineEdit* box =
            SettingsText(AttrFrame[3], name.c_str(), left + labelWidth + 50, top, 800, 315);
        box->installEventFilter(this);
        (size ? TBSize : Spacing).push_back(box);
        const std::string unit = "OneLabel" + std::to_string(i);
        OneLabel.push_back(SettingsLabel(AttrFrame[3], unit.c_str(), 0, left + labelWidth + 900,
                                         top + 30, 450, 300));
        connect(box, &QLineEdit::textChanged, this, [this] { LiveEdit(); });
    }

    // Fonts.
    const int32_t groups[3] = {3211, 3212, 2225};
    for (int g = 0; g < 3; ++g) {
        const int top = 60 + g * 950;
        const std::string frameName = "lblFontGroup" + std::to_string(g);
        SettingsLabel(AttrFrame[4], frameName.c_str(), groups[g], 120, top, 2000, 300);
        const std::string style = "TextItemFontStyle" + std::to_string(g);
        QLineEdit* font = SettingsText(AttrFrame[4], style.c_str(), 120, top + 330, 2600, 360);
        font->installEventFilter(this);
        TextItemFontStyle.push_back(font);
        const std::string sizeLabel = "lblFontSize" + std::to_string(g);
        SettingsLabel(AttrFrame[4], sizeLabel.c_str(), 3331, 2820, top + 360, 500, 300);
        const std::string sizeName = "TextItemFontSize" + std::to_string(g);
        QLineEdit* size = SettingsText(AttrFrame[4], sizeName.c_str(), 3360, top + 330, 600, 315);
        size->installEventFilter(this);
        TextItemFontSize.push_back(size);
        connect(size, &QLineEdit::textChanged, this, [this] { LiveEdit(); });
        const std::string bold = "TypeBold" + std::to_string(g);
        const std::string italic = "TypeItalic" + std::to_string(g);
        const std::string underline = "TypeUnderline" + std::to_string(g);
        TypeBold.push_back(SettingsCheck(AttrFrame[4], bold.c_str(), 3326, 4080, top, 1200, 280));
        TypeItalic.push_back(
            SettingsCheck(AttrFrame[4], italic.c_str(), 3327, 4080, top + 280, 1200, 280));
        TypeUnderline.push_back(
            SettingsCheck(AttrFrame[4], underline.c_str(), 3328, 4080, top + 560, 1200, 280));
        for (QCheckBox* box : {TypeBold.back(), TypeItalic.back(), TypeUnderline.back()})
            connect(box, &QCheckBox::clicked, this, [this] { LiveEdit(); });
    }

    // The preview starts at 120 + 3300 + 120 = 3540 and is 7110 - 372 = 6738 wide. The window is
    // then 3540 + 2400 + 600 = 6540 high.
    const int previewTop = kLeft + kTabHeight + 120;
    const int previewWidth = 7110 - static_cast<int>(3.1 * kLeft);
    picPreview = new PictureBox(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setGeometry(Twips(kLeft, previewTop, previewWidth, kPreviewHeight));
    setFixedSize(Twips(0, 0, 7110, previewTop + kPreviewHeight + 5 * kLeft).size());

    OKSystemSettings = SettingsButton(this, "OKSystemSettings", 3201, 5640, 480, 1250, 360);
    OKSystemSettings->setDefault(true);
    CancelSystemSettings = SettingsButton(this, "CancelSystemSettings", 3202, 5640, 960, 1250, 360);
    SystemSettingsHelp = SettingsButton(this, "SystemSettingsHelp", 3203, 5640, 1440, 1250, 360);
    connect(OKSystemSettings, &QPushButton::clicked, this, [this] { OKSystemSettings_Click(); });
    connect(CancelSystemSettings, &QPushButton::clicked, this,
            [this] { CancelSystemSettings_Click(); });
    connect(SystemSettingsHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(87); });
}

// loading_ stays set until the controls are filled, and has to be cleared before the last call,
// since previewTitleBlock returns at once while it is set.
void frmTitleBlockSettings::Form_Load() {
    loading_ = true;
    CenterOnMainWindow(this);
    LocalizeForm(this);
    const QString userLabel = ResourceText(2225);
    // The captions count 1 to 4 over boxes 2, 3, 4 and 6, so box 6 carries the number 4.
    const int boxes[4] = {2, 3, 4, 6};
    for (int i = 0; i < 4; ++i)
        ProjectTextLabel[static_cast<size_t>(boxes[i])]->setText(userLabel +
                                                                 QStringLiteral(" %1").arg(i + 1));
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    loaded_ = LoadTitleBlockForm(sheet);
    // Taken before the user can type, so that reject has the original texts to write back.
    textsAtLoad_ = loaded_.texts;
    ShowForm(loaded_);
    TabStrip1->setCurrentIndex(0);
    // setCurrentIndex emits nothing when tab 0 is already current, so the frames are shown and
    // hidden by hand.
    for (size_t i = 0; i < AttrFrame.size(); ++i) AttrFrame[i]->setVisible(i == 0);
    loading_ = false;
    // A copy: LiveEdit changes this one and leaves the drawing's own sheet alone.
    PreviewSheet = sheet;
    previewTitleBlock();
}

// The caller must have loading_ set. setText raises textChanged, and the handlers would otherwise
// read a form that is only half filled.
void frmTitleBlockSettings::ShowForm(const TitleBlockForm& form) {
    const int boxes[6] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 6; ++i)
        ProjectText[static_cast<size_t>(boxes[i])]->setText(
            QString::fromStdString(form.texts[static_cast<size_t>(i)]));
    SelectPicture(PosImage, form.placement);
    SelectPicture(StyleImage, form.style);
    dispFieldSep->setChecked(form.fieldSep != 0);
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box =
            i < 2 ? TBSize[static_cast<size_t>(i)] : Spacing[static_cast<size_t>(i - 2)];
        box->setText(QString::fromStdString(form.lengths[static_cast<size_t>(i)]));
        OneLabel[static_cast<size_t>(i)]->setText(QString::fromStdString(TitleBlockUnitText()));
    }
    for (int g = 0; g < 3; ++g) {
        const TitleBlockFont& font = form.fonts[static_cast<size_t>(g)];
        QLineEdit* box = TextItemFontStyle[static_cast<size_t>(g)];
        // A group without a font name shows Arial; the drawing keeps its own until one is chosen.
        const QString shown = DesignFontFamily(font.Style);
        box->setText(shown);
        // The stored name and colour travel in properties, because the text may be a substitute
        // family. FormOfControls reads the properties, so an empty name comes back empty and not
        // as the family shown.
        box->setProperty("fontName", QString::fromStdString(font.Style));
        box->setProperty("foreColor", QVariant::fromValue(static_cast<qulonglong>(font.ForeColor)));
        box->setFont(DesignFont(shown));
        box->setStyleSheet(QStringLiteral("color: %1;").arg(ColorOfValue(font.ForeColor).name()));
        TextItemFontSize[static_cast<size_t>(g)]->setText(
            QString::fromStdString(form.fontSizes[static_cast<size_t>(g)]));
        TypeBold[static_cast<size_t>(g)]->setChecked(font.Bold != 0);
        TypeItalic[static_cast<size_t>(g)]->setChecked(font.Italic != 0);
        TypeUnderline[static_cast<size_t>(g)]->setChecked(font.Underline != 0);
    }
}

// The reverse of ShowForm, reading the controls and their properties only. font.Size is not filled
// in: the size leaves as text in fontSizes, and ChangeTextFont converts it when it needs a number.
TitleBlockForm frmTitleBlockSettings::FormOfControls() const {
    TitleBlockForm form;
    const int boxes[6] = {0, 1, 2, 3, 4, 6};
    for (int i = 0; i < 6; ++i)
        form.texts[static_cast<size_t>(i)] =
            ProjectText[static_cast<size_t>(boxes[i])]->text().toStdString();
    // -1 means that no picture is marked. A loaded placement of 7, for example, matches none of
    // the five, so SelectPicture clears every mark and -1 is returned here.
    form.placement = form.style = -1;
    for (int i = 0; i < static_cast<int>(PosImage.size()); ++i)
        if (PosImage[static_cast<size_t>(i)]->property("selected").toBool())
            form.placement = static_cast<int16_t>(i);
    for (int i = 0; i < static_cast<int>(StyleImage.size()); ++i)
        if (StyleImage[static_cast<size_t>(i)]->property("selected").toBool())
            form.style = static_cast<int16_t>(i);
    form.fieldSep = dispFieldSep->isChecked() ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        const QLineEdit* box =
            i < 2 ? TBSize[static_cast<size_t>(i)] : Spacing[static_cast<size_t>(i - 2)];
        form.lengths[static_cast<size_t>(i)] = box->text().toStdString();
    }
    for (int g = 0; g < 3; ++g) {
        TitleBlockFont& font = form.fonts[static_cast<size_t>(g)];
        const QLineEdit* box = TextItemFontStyle[static_cast<size_t>(g)];
        font.Style = box->property("fontName").toString().toStdString();
        font.ForeColor = static_cast<uint32_t>(box->property("foreColor").toULongLong());
        font.Bold = TypeBold[static_cast<size_t>(g)]->isChecked() ? 1 : 0;
        font.Italic = TypeItalic[static_cast<size_t>(g)]->isChecked() ? 1 : 0;
        font.Underline = TypeUnderline[static_cast<size_t>(g)]->isChecked() ? 1 : 0;
        form.fontSizes[static_cast<size_t>(g)] =
            TextItemFontSize[static_cast<size_t>(g)]->text().toStdString();
    }
    return form;
}

// The selected property is the record of the choice that FormOfControls reads; the raised frame
// only shows it. An index outside the vector unmarks all pictures.
void frmTitleBlockSettings::SelectPicture(std::vector<QLabel*>& pictures, int index) {
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        QLabel* picture = pictures[static_cast<size_t>(i)];
        picture->setProperty("selected", i == index);
        picture->setFrameStyle(i == index ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
        picture->setLineWidth(i == index ? 3 : 0);
    }
}

// Common end of the size, style, separator and font edits. It applies the whole form and not just
// the changed control, so the handlers need not say what changed.
void frmTitleBlockSettings::LiveEdit() {
    if (loading_) return;
    ApplyFormToSheet(FormOfControls(), PreviewSheet);
    previewTitleBlock();
}

void frmTitleBlockSettings::previewTitleBlock() {
    if (loading_) return;
    QImageSurface& surface = picPreview->surface();
    // The calls below work on a local copy, so PreviewSheet stays as the last edit left it.
    DrawingSheet sheet = PreviewSheet;
    const PreviewWindow window =
        TitleBlockPreviewWindow(sheet, picPreview->width(), picPreview->height());
    surface.SetBackColor(0xFFFFFF);
    // Scale takes two opposite corners, not a size, hence the sums: left 100 with width 50 gives a
    // right edge of 150.
    surface.Scale(window.left, window.top, window.left + window.width, window.top + window.height);
    surface.Cls();
    surface.SetForeColor(0);
    DrawTitleBlock(surface, sheet, 4);
    picPreview->update();
}

// Moves the mark only; the placement is picked up the next time FormOfControls runs, at the latest
// on OK.
void frmTitleBlockSettings::PosImage_Click(int index) {
    SelectPicture(PosImage, index);
}

void frmTitleBlockSettings::StyleImage_Click(int index) {
    SelectPicture(StyleImage, index);
    LiveEdit();
}

// Runs the font dialog for one group and puts the answer into that group's controls. The size box
// holds text, so its value goes through Val before the dialog and through CStr after it. If
// ChooseFont returns false, the controls are left as they were.
void frmTitleBlockSettings::ChangeTextFont(int index) {
    TitleBlockForm form = FormOfControls();
    TitleBlockFont font = form.fonts[static_cast<size_t>(index)];
    font.Size = static_cast<float>(vb::Val(form.fontSizes[static_cast<size_t>(index)].c_str()));
    if (!ChooseFont(font, this)) return;
    form.fonts[static_cast<size_t>(index)] = font;
    form.fontSizes[static_cast<size_t>(index)] = vb::CStr(font.Size);
    // Setting the size box raises textChanged. With loading_ on, LiveEdit is held back until name,
    // size and ticks agree, and then runs once at the end. The former value is restored instead of
    // a plain false, so a load already in progress would stay muted.
    const bool was = loading_;
    loading_ = true;
    QLineEdit* box = TextItemFontStyle[static_cast<size_t>(index)];
    box->setText(QString::fromStdString(font.Style));
    box->setProperty("fontName", QString::fromStdString(font.Style));
    box->setProperty("foreColor", QVariant::fromValue(static_cast<qulonglong>(font.ForeColor)));
    box->setFont(DesignFont(font.Style));
    box->setStyleSheet(QStringLiteral("color: %1;").arg(ColorOfValue(font.ForeColor).name()));
    TextItemFontSize[static_cast<size_t>(index)]->setText(
        QString::fromStdString(form.fontSizes[static_cast<size_t>(index)]));
    TypeBold[static_cast<size_t>(index)]->setChecked(font.Bold != 0);
    TypeItalic[static_cast<size_t>(index)]->setChecked(font.Italic != 0);
    TypeUnderline[static_cast<size_t>(index)]->setChecked(font.Underline != 0);
    loading_ = was;
    LiveEdit();
}

// Handles clicks on the pictures and font boxes, keys in the length boxes, and focus, for widgets
// that had this filter installed in BuildControls. Apart from refused keys, events go on to the
// base class and then to the widget.
bool frmTitleBlockSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < PosImage.size(); ++i)
            if (watched == PosImage[i]) PosImage_Click(static_cast<int>(i));
        for (size_t i = 0; i < StyleImage.size(); ++i)
            if (watched == StyleImage[i]) StyleImage_Click(static_cast<int>(i));
        for (size_t i = 0; i < TextItemFontStyle.size(); ++i)
            if (watched == TextItemFontStyle[i]) ChangeTextFont(static_cast<int>(i));
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows the key before the box sees it. The last argument lets a comma
        // through as well as a point.
        for (QLineEdit* box : TBSize)
            if (watched == box && !AcceptNumberKey(key->text(), key->key(), true)) return true;
        for (QLineEdit* box : Spacing)
            if (watched == box && !AcceptNumberKey(key->text(), key->key(), true)) return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // Queued, because the box still has to handle this focus event and the mouse press that
        // may have caused it, which would drop a selection made now. Picture labels fail the cast
        // and are skipped.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// loaded_ goes along as the state the window opened with, and a true result marks the design as
// modified. accept does not pass through reject, so the typed texts stay. If applying throws,
// accept is not reached: the error is reported and the window stays open.
void frmTitleBlockSettings::OKSystemSettings_Click() {
    try {
        if (ApplyTitleBlockForm(FormOfControls(), loaded_)) DesignModified = -1;
        accept();
        // Runs after accept, so the dialog is already closed when the views redraw. The callback
        // is optional and may be empty.
        if (RedrawViews) RedrawViews();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void frmTitleBlockSettings::CancelSystemSettings_Click() {
    reject();
}

// Also reached from CancelSystemSettings_Click. The texts are written back whether or not they
// were changed.
void frmTitleBlockSettings::reject() {
    // The texts were written as they were typed: Cancel, Esc and the close box put them back.
    WriteTitleBlockTexts(textsAtLoad_);
    QDialog::reject();
}
