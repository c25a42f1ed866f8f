// The editing engine's state: an edit session changes it, and a reset of the program leaves it
// equal to a fresh one, every part included.
#include "cad/engine/enginestate.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/engine/designedits.h"
#include "cad/engine/edithistory.h"
#include "cad/engine/gelassign.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/symboleditor.h"
#include "shell/programstate.h"

namespace {

TEST(EditingEngineStateTest, AnEditSessionChangesItAndAResetGivesAFreshOne) {
    cadtest::SetUpPlot();
    const EditingEngineState fresh;
    ASSERT_EQ(EditingEngine(), fresh);

    NoteDesignEdit();
    PushEditStack(0, 0, 1, 7);  // the instrument tool drew unit 7
    EXPECT_EQ(LastDrawnItem(1), 7);
    EXPECT_EQ(EditingEngine().DesignEditCount, 1);
    // What the Edit menu, the data editor and the symbol editor set.
    EditingEngine().AssignGel = "R02";
    EditingEngine().DataEditPickedType = 3;
    SymbolLibraryChanged = -1;
    SymbolEditorChanged = -1;
    EXPECT_EQ(&EditingEngine().SymbolEditorChanged, &SymbolEditorChanged);
    EXPECT_NE(EditingEngine(), fresh);

    ResetProgramState();
    EXPECT_EQ(EditingEngine(), fresh);
    EXPECT_EQ(LastDrawnItem(1), 0);
}

}  // namespace
