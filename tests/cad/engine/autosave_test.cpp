/*
 * Checks the backup timer's decision for a given tick count, then the backup write itself. The
 * write lends the design variables backup values while a caller-supplied function runs, then puts
 * them back. A table of writers that succeed, fail and throw shows that the restoring does not
 * depend on the outcome.
 */
#include "cad/engine/autosave.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"

namespace {

TEST(AutoSave, TheEleventhTickWritesUnlessAFileOrTheSymbolEditorIsBusy) {
    for (int16_t ticks = 0; ticks < 10; ++ticks)
        EXPECT_EQ(NextAutoSaveStep(ticks, false, 1), AutoSaveStep::Count) << ticks;
    // The argument counts the ticks already passed, so 0 is the first tick and 10 the eleventh.
    EXPECT_EQ(NextAutoSaveStep(10, false, 1), AutoSaveStep::Write);
    EXPECT_EQ(NextAutoSaveStep(10, true, 1), AutoSaveStep::Postpone);
    EXPECT_EQ(NextAutoSaveStep(10, false, 0), AutoSaveStep::Postpone);
    // Being busy matters only once a write is due: at count 3 the answer is still Count with both
    // obstacles present.
    EXPECT_EQ(NextAutoSaveStep(3, true, 0), AutoSaveStep::Count);
}

TEST(AutoSave, TheBackupLeavesTheDesignsNameChangesAndSymbolChoice) {
    ResetProgramState();
    std::string name = "/designs/show.ovd";
    DesignModified = -1;
    SymbolsSavedToDrawing = 1;
    struct Case {
        const char* what;
        std::function<int16_t(const std::string&)> write;
        int16_t status;
    } cases[] = {
        {"written", [](const std::string&) -> int16_t { return 0; }, 0},
        {"failed", [](const std::string&) -> int16_t { return 1; }, 1},
        {"thrown", [](const std::string&) -> int16_t { throw std::runtime_error("disk"); }, -1},
    };
    for (const Case& c : cases) {
        std::string seenName;
        int16_t seenSymbols = 0;
        const int16_t status =
            WriteDesignBackup(name, "/files/backup.ovd", [&](const std::string& path) {
                // The lambda captures by reference, so these copies hold the values in force
                // during the write; after the call they are back to the old ones.
                seenName = name;
                seenSymbols = SymbolsSavedToDrawing;
                EXPECT_EQ(path, "/files/backup.ovd");
                return c.write(path);
            });
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(seenName, "/files/backup.ovd") << c.what << ": the save writes the backup's name";
        EXPECT_EQ(seenSymbols, 2) << c.what << ": every used symbol embedded";
        EXPECT_EQ(name, "/designs/show.ovd") << c.what;
        EXPECT_EQ(DesignModified, -1) << c.what;
        EXPECT_EQ(SymbolsSavedToDrawing, 1) << c.what;
    }
    ResetProgramState();
}

}  // namespace
