#pragma once
// A scripted user interface installed for the life of a test scope:
//
//     ScriptedUi ui;
//     ui.AnswerMessageBox(vbYes);
//     RoutineThatAsks();
//     EXPECT_EQ(ui.Prompts().at(0).text, "Delete the layer?");
//
// A prompt without a fitting answer fails the test (and is answered as
// dismissed so the routine can go on); answers left unused when the scope
// ends fail it too.
#include <gtest/gtest.h>

#include "platform/ui/scripted_ui.h"

class ScriptedUi : public ScriptedUserInterface {
  public:
    ScriptedUi() {
        SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        previous_ = SetUserInterface(this);
    }
    ~ScriptedUi() override {
        SetBusyPointer(false);
        SetUserInterface(previous_);
        if (PendingAnswers() > 0)
            ADD_FAILURE() << "Scripted answers never asked for:\n" << DescribePendingAnswers();
    }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

  private:
    UserInterface* previous_ = nullptr;
};
