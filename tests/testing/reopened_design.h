#pragma once
// Saves the design in memory to a file of its own and opens that file again, as a user's next
// open does: what the open said, and the design it left.
#include <gtest/gtest.h>

#include <string>

#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/plot_testing.h"
#include "model/programvalues.h"
#include "platform/ui/scripted_ui.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

class ReopenedDesign {
  public:
    // Saves the design (no prompt expected), resets the program and opens the file again; the
    // log of the open's prompts, which must be none.
    std::string SaveAndReopen() {
        {
            ScriptedUi ui;
            EXPECT_EQ(OpenPlotFile(file_.path(), 1, 2), 0) << ui.PromptLog();
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        }
        const std::string drawings = DrawingCount;
        ResetProgramState();
        DrawingCount = drawings;
        SymbolLibraryLoaded = -1;
        LoadSystemFontList();
        ScriptedUi ui;
        EXPECT_EQ(OpenPlotFile(file_.path(), 0, 0), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        return ui.PromptLog();
    }

  private:
    plottest::StoreFile file_;
};
