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
// ends fail it too. So does a message that is no sentence for a user (an error
// number, a routine name or a bare error kind, testing/message_rules.h): every
// test that meets a failure through the scripted prompts checks what it shows.
#include <gtest/gtest.h>

#include "platform/ui/scripted_ui.h"
#include "testing/message_rules.h"

class ScriptedUi : public ScriptedUserInterface {
  public:
    ScriptedUi() {
        SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        previous_ = SetUserInterface(this);
    }
    ~ScriptedUi() override {
        SetBusyPointer(false);
        SetUserInterface(previous_);
        for (const auto& prompt : Prompts())
            if (prompt.kind == PromptKind::MessageBox)
                if (const std::string fault = messagerules::MessageFault(prompt.text);
                    !fault.empty())
                    ADD_FAILURE() << "A message the user sees is no sentence, as " << fault << ":\n"
                                  << prompt.text;
        if (PendingAnswers() > 0)
            ADD_FAILURE() << "Scripted answers never asked for:\n" << DescribePendingAnswers();
    }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

  private:
    UserInterface* previous_ = nullptr;
};
