/*
 * Edits a design's attribute switches, label colours and layer-colour choice through check boxes
 * and colour swatches. The constructor builds the controls and then fills them through
 * ShowDesignInHand, which can run again later and then overwrites choices not yet stored. The
 * choices reach the design when OKDisplay_Click gathers the controls into an AttributeDisplayForm,
 * applies it and redraws; Cancel just closes the window. Index i means the same switch or colour
 * in the controls, the form and the CheckMenuItem callback.
 */
#include "ui/settings/DisplaySettings.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "platform/ui/userinterface.h"
#include "settings/attributedisplay.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

DisplaySettings::DisplaySettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DisplaySettings"));
    setProperty("tag", 2215);
    setWindowTitle(ResourceText(2215));
    setFixedSize(Twips(0, 0, 5565, 5910).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(ResourceText(2214));
    TabStrip1->setTabData(0, QVariantMap{{QStringLiteral("tag"), 2214}});
    TabStrip1->setGeometry(Twips(120, 120, 4000, 360));
    // The order is fixed by the switch index: caption i labels form.on[i], so reordering the list
    // would put a text beside another switch.
    const int32_t captions[kAttributeSwitches] = {2216, 2217, 2218, 2219, 2220, 2221,
                                                  2222, 2223, 2224, 2225, 2058};
    for (int i = 0; i < kAttributeSwitches; ++i) {
        const std::string name = "InstrumentAttr" + std::to_string(i);
        InstrumentAttr.push_back(
            SettingsCheck(this, name.c_str(), captions[i], 1020, 630 + 420 * i, 2985, 240));
    }
    for (int i = 0; i < kAttributeColors; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("ColorBox%1").arg(i));
        box->setGeometry(Twips(300, 600 + 420 * i, 372, 348));
        box->setProperty("toolTipId", 3175);
        box->setToolTip(ResourceText(3175));
        // A label has no clicked signal, so eventFilter watches for the mouse release.
        box->installEventFilter(this);
        ColorBox.push_back(box);
    }
    // Takes the row after the eleven switches: 630 + 420 * 11 = 5250 twips, one step below the
    // last switch at 4830.
    optColor = SettingsCheck(this, "optColor", 4742, 1020, 630 + 420 * 11, 2985, 240);
    OKDisplay = SettingsButton(this, "OKDisplay", 2211, 4200, 600, 1200, 360);
    OKDisplay->setDefault(true);
    CancelDisplay = SettingsButton(this, "CancelDisplay", 2212, 4200, 1080, 1200, 360);
    Help = SettingsButton(this, "Help", 2213, 4200, 1560, 1200, 360);
    connect(OKDisplay, &QPushButton::clicked, this, [this] { OKDisplay_Click(); });
    connect(CancelDisplay, &QPushButton::clicked, this, [this] { reject(); });
    connect(Help, &QPushButton::clicked, this, [] { ShowHelpTopic(154); });
    Form_Load();
}

void DisplaySettings::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    ShowDesignInHand();
}

void DisplaySettings::ShowDesignInHand() {
    const AttributeDisplayForm form = LoadAttributeDisplayForm();
    for (int i = 0; i < kAttributeSwitches; ++i)
        InstrumentAttr[static_cast<size_t>(i)]->setChecked(form.on[static_cast<size_t>(i)]);
    for (int i = 0; i < kAttributeColors; ++i)
        ShowSwatch(ColorBox[static_cast<size_t>(i)], form.colors[static_cast<size_t>(i)]);
    optColor->setChecked(form.layerColor);
}

void DisplaySettings::ColorBox_Click(int index) {
    uint32_t color = SwatchValue(ColorBox[static_cast<size_t>(index)]);
    if (ChooseColor(color, QStringLiteral("Color Selection"), this))
        ShowSwatch(ColorBox[static_cast<size_t>(index)], color);
}

// An exception from storing or redrawing skips accept(), so the window stays open with the choices
// still in it after the error is reported.
void DisplaySettings::OKDisplay_Click() {
    try {
        AttributeDisplayForm form;
        for (int i = 0; i < kAttributeSwitches; ++i) {
            form.on[static_cast<size_t>(i)] = InstrumentAttr[static_cast<size_t>(i)]->isChecked();
            // The callback is optional, and an empty std::function would throw when called.
            if (CheckMenuItem) CheckMenuItem(i, form.on[static_cast<size_t>(i)]);
        }
        for (int i = 0; i < kAttributeColors; ++i)
            form.colors[static_cast<size_t>(i)] = SwatchValue(ColorBox[static_cast<size_t>(i)]);
        form.layerColor = optColor->isChecked();
        ApplyAttributeDisplayForm(form);
        {
            // BusyPointer lives only for the redraw and is gone before accept() closes the window.
            BusyPointer busy;
            if (RedrawViews) RedrawViews();
        }
        accept();
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

bool DisplaySettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < ColorBox.size(); ++i)
            if (watched == ColorBox[i]) ColorBox_Click(static_cast<int>(i));
    return QDialog::eventFilter(watched, event);
}
