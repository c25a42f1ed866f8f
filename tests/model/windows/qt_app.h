#pragma once
// One QApplication for the whole window test program, made before the first
// test and deleted after the last.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/common/application.h"

class ModelWindowsQtApp : public testing::Environment {
  public:
    void SetUp() override {
        if (!QCoreApplication::instance())
            app_ = std::make_unique<DarvelloApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[15] = "test_model_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<DarvelloApplication> app_;
};
