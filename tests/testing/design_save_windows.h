#pragma once
// While it lives, answers the windows a save of the design shows: the save window saves under
// the design's name. Any other window (the symbol builder of the symbol editor's Save, say)
// fails the test and is put away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/storage/frmFileSaveAs.h"

class DesignSaveWindowsAnswered {
  public:
    DesignSaveWindowsAnswered() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* save = qobject_cast<frmFileSaveAs*>(modal)) {
                ++saves;
                save->OKDisplay->click();
            } else {
                ADD_FAILURE() << "the design's save showed " << modal->objectName().toStdString();
                modal->hide();  // ends its loop without its own questions
            }
        });
        timer_.start();
    }
    DesignSaveWindowsAnswered(const DesignSaveWindowsAnswered&) = delete;
    DesignSaveWindowsAnswered& operator=(const DesignSaveWindowsAnswered&) = delete;
    int saves = 0;  // how many times the save window saved

  private:
    QTimer timer_;
};
