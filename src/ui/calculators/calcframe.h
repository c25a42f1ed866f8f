#pragma once
// What the three calculator windows share: their window slot (the place and state kept from one
// run to the next), the shared tool bar they take when active and give back when they close,
// and the menu bar of the photometric and the television and film calculators.
#include <QWidget>

#include "shell/windowcommands.h"

class QMenu;
class QMenuBar;
class QAction;
class QLineEdit;

// Lets through the typed characters of `allowed`; any other character typed (a paste shortcut
// too) is dropped with a beep. Keys that type no character pass on untouched.
void AcceptOnlyCharacters(QLineEdit* box, const QString& allowed);

class CalculatorWindow : public QWidget, public WindowCommandTarget {
  public:
    // `slot` the window's slot; `width`, `height` its working size in pixels, the least size it
    // opens with.
    CalculatorWindow(int slot, int width, int height, QWidget* parent = nullptr);

    void Form_Activate() override;
    // Stores the window's place in its slot and hands the tool bar back to the main window.
    void Form_Unload();

    QMenuBar* MenuBar() const { return menuBar_; }
    QAction* MenuItem(const QString& name) const;

  protected:
    // Builds the shared menus: File (with `printItem` when true), Settings (when `settingsMenu`),
    // View (with Select Model when `modelItem`), Tasks, Window and Help.
    void BuildMenus(bool printItem, bool settingsMenu, bool modelItem);
    // The File > Print and View > Select Model commands of the photometric window.
    virtual void PrintCommand() {}
    virtual void SelectModelCommand() {}
    // File > New: the photometric window asks first.
    virtual bool ConfirmNew() { return true; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* Add(QMenu* menu, const char* name, const QString& text);
    void SystemProperties();

    int slot_;
    int width_, height_;
    bool placed_ = false;
    QMenuBar* menuBar_ = nullptr;
};
