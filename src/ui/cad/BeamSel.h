#pragma once
// "Show Beam": switches one instrument's beam on with the field or beam angle of its fixture
// type, a spread within that range and a level, for the unit alone or for every unit on its
// channel. The beam tool opens it for a unit whose beam is off; OK stores the choices and turns
// the beam on, Cancel puts the previewed levels back. What each control does is the form's
// (cad/showbeam.h); the window shows the form's fields.
#include <QDialog>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class ShowBeamForm;

class BeamSel : public QDialog {
    Q_OBJECT
  public:
    explicit BeamSel(QWidget* parent = nullptr);
    ~BeamSel() override;

    // Opens the window modally for `instrument` as the beam tool does: the index in the Tag of
    // Command1(1), BeamOption(beamOption) selected. An index that names no live instrument with a
    // fixture type is refused with a message and nothing opens. True when it opened.
    static bool Open(QWidget* parent, int32_t instrument, int16_t beamOption);

    std::vector<QGroupBox*> Frame1;         // 0 Angle, 1 Focus, 2 Level
    std::vector<QRadioButton*> BeamOption;  // 0 Field, 1 Beam
    QScrollBar* FocusAngle = nullptr;
    std::vector<QLabel*> AngleLabel;  // 0 lower bound, 1 upper bound, 2 value
    QLabel* Level = nullptr;
    QScrollBar* LevelScroll = nullptr;    // 100 at the top, 0 at the bottom
    std::vector<QPushButton*> cmdLevel;   // 0 "@0%", 1 "@50%", 2 "@100%"
    std::vector<QRadioButton*> OnOption;  // 0 the unit only, 1 all on its channel
    std::vector<QPushButton*> Command1;   // 0 Cancel, 1 OK

    // The form behind the window; null until the Tag names an instrument.
    ShowBeamForm* Form() const { return form_.get(); }

    void BeamOption_Click(int index);
    void FocusAngle_Change(int value);
    void LevelScroll_Change(int value);
    void cmdLevel_Click(int index);
    void OnOption_Click(int index);
    void Command1_Click(int index);

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Esc is Cancel

  private:
    void Form_Activate();
    // The form for the instrument in Command1(1)'s Tag, made when first needed.
    ShowBeamForm* TaggedForm();
    void ShowFields();

    std::unique_ptr<ShowBeamForm> form_;
    bool showing_ = false;  // set while the fields are put into the controls
};
