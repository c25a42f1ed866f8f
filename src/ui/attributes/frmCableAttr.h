#pragma once
// The cable window: one cable run's type, drawing, layer, colour, label and stock length, with
// an estimate of the length the run needs.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attributes/cableattr.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

class frmCableAttr : public QDialog {
    Q_OBJECT
  public:
    explicit frmCableAttr(QWidget* parent = nullptr);
    void LoadCable(int32_t cable);

    QTabBar* AttrTab = nullptr;
    QComboBox* GraphicSelect = nullptr;
    QComboBox* GraphicPage = nullptr;
    QComboBox* GraphicLayer = nullptr;
    QPushButton* ColorBox = nullptr;
    QLineEdit* LabelText = nullptr;
    QComboBox* Length = nullptr;
    std::vector<QLabel*> AttrLabel;  // 3 the estimate's caption, 4 the estimate
    QPushButton* OKAttr = nullptr;
    QPushButton* CancelAttr = nullptr;
    QPushButton* EditHelp = nullptr;

    std::function<std::optional<uint32_t>(const std::string& title, uint32_t start)> ChooseColour;

    const CableAttrForm& Form() const { return form_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowLengths();
    void Read();
    CableAttrForm form_;
    bool filling_ = false;
};

void RegisterCableAttrWindow(QWidget* parent);
void UnregisterCableAttrWindow();
