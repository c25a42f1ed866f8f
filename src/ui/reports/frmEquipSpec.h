#pragma once
// The specification sheet options window: the sheet's title, logo, margin, border, notes, fonts
// and colours, kept as defaults in the sheet settings file; Print asks for the printer and prints
// the sheet of the photometric calculator's fixture.
#include <QDialog>
#include <array>
#include <optional>

#include "reports/specsheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmEquipSpec : public QDialog {
  public:
    // `inputs` what the calculator shows now, `fixture` its fixture record.
    frmEquipSpec(const FixtureType& fixture, const SpecSheetInputs& inputs,
                 QWidget* parent = nullptr);
    ~frmEquipSpec() override;

    QTabWidget* tbsOptions = nullptr;
    QLineEdit* TitleText = nullptr;
    QLineEdit* LogoName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLabel* LogoPicture = nullptr;
    QLineEdit* Margin = nullptr;
    QLabel* MarginUnit = nullptr;
    QCheckBox* HideBorder = nullptr;
    std::array<QLineEdit*, 2> Notes{};
    std::array<QLineEdit*, 5> FontStyle{};  // 1 to 4: title, header, heading, body
    std::array<QComboBox*, 5> SizeFont{};
    QLabel* TextSample = nullptr;
    std::array<QPushButton*, 6> ColorBox{};
    QPushButton* cmdSaveDefault = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;
    QPushButton* cmdClose = nullptr;

    // The controls as options; none (after saying which box is wrong) when a box holds no number.
    std::optional<SheetOptions> CollectSheetOptions();
    void SaveDefault();
    void PrintSheet();
    void DrawSampleText();
    // A click on a style box: the font dialog for that row (1 to 4), primed with the row's face
    // and size; OK puts the chosen face and size in the row.
    void FontStyle_Click(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowOptions(const SheetOptions& options);
    void LoadLogoPreview();

    FixtureType fixture_;
    SpecSheetInputs inputs_;
};
