#pragma once
// The "Current Project" page of the open design in a window of its own: the page the cloud
// window's tab shows, drawn by Qt's rich text with the style sheet of the program's pages. Its
// two command links start a new design file and open the project properties; no other link is
// followed. The page is built anew each time the window is shown, a command has run or another
// design has come in hand.
#include <QWidget>
#include <functional>

#include "ui/common/designinhand.h"

class QTextBrowser;
class QUrl;

class frmProjectPage : public QWidget, public DesignInHandFollower {
    Q_OBJECT
  public:
    // What the page's two commands do (the drawing window's File > New Project and Project
    // Properties).
    struct Hooks {
        std::function<void()> createProject;
        std::function<void()> projectProperties;
    };
    explicit frmProjectPage(Hooks hooks, QWidget* parent = nullptr);

    // The page of the design as it is now.
    void Refresh();
    void ShowDesignInHand() override { Refresh(); }
    // A click on a link of the page.
    void LinkClicked(const QUrl& url);

    QTextBrowser* webProject = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Hooks hooks_;
};
