#pragma once
// The title block settings window: the production texts the block prints,
// its placement, style, separators, size, row heights and fonts, with a live
// preview of the block. OK lays out the block of every drawing alike.
#include <QDialog>
#include <functional>
#include <vector>

#include "settings/titleblocksettings.h"

class PictureBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmTitleBlockSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmTitleBlockSettings(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QFrame*> AttrFrame;         // 0 to 4, one per tab
    std::vector<QLineEdit*> ProjectText;    // 0 to 6, no element 5
    std::vector<QLabel*> ProjectTextLabel;  // labels of the boxes
    std::vector<QLabel*> PosImage;          // 0 to 4
    std::vector<QLabel*> StyleImage;        // 0 and 1
    QCheckBox* dispFieldSep = nullptr;
    std::vector<QLineEdit*> TBSize;   // 0 width, 1 height
    std::vector<QLineEdit*> Spacing;  // 0 production, 1 venue, 2 drawing name, 3 user fields
    std::vector<QLabel*> OneLabel;    // unit labels 0 to 5
    std::vector<QLineEdit*> TextItemFontStyle;  // font groups 0 venue, 1 production, 2 user label
    std::vector<QLineEdit*> TextItemFontSize;
    std::vector<QCheckBox*> TypeBold;
    std::vector<QCheckBox*> TypeItalic;
    std::vector<QCheckBox*> TypeUnderline;
    PictureBox* picPreview = nullptr;
    QPushButton* OKSystemSettings = nullptr;
    QPushButton* CancelSystemSettings = nullptr;
    QPushButton* SystemSettingsHelp = nullptr;

    // The copy of the current drawing the preview draws.
    DrawingSheet PreviewSheet;

    void previewTitleBlock();
    void ChangeTextFont(int index);
    void PosImage_Click(int index);
    void StyleImage_Click(int index);
    void OKSystemSettings_Click();
    void CancelSystemSettings_Click();

    // Redraws the plan, section and front views that are on, after OK.
    std::function<void()> RedrawViews;

  public Q_SLOTS:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void BuildControls();
    void ShowForm(const TitleBlockForm& form);
    TitleBlockForm FormOfControls() const;
    void LiveEdit();
    void SelectPicture(std::vector<QLabel*>& pictures, int index);

    bool loading_ = true;
    TitleBlockForm loaded_;
    ProductionTexts textsAtLoad_;
};
