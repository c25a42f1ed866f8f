#pragma once
// The decisions of the drawing window's Edit menu: the numbering and pick
// tools it starts (which tool, which prompt), the questions of its
// whole-design actions and the automatic renumbering. The window shows the
// prompts in its status bar and redraws.
#include <cstdint>
#include <string>

#include "cad/tools/toolstate.h"
#include "model/currentstate.h"

// What the menu's tools keep and this menu sets or resets: the number the next instrument clicked
// with a numbering tool receives (NextAssignNumber) and the gobo of the assignment tool
// (AssignGobo) with the tools (cad/tools/unit_tools.h), the gel (AssignGel) with the gel
// assignment (cad/engine/gelassign.h), the prompt a temporary tool saved (PromptText) with the
// view tools (cad/tools/viewtools.h).
#include "cad/engine/gelassign.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"

// The numbering tools are kToolRenumber, kToolAssignChannel, kToolAssignDimmer and
// kToolAssignCircuit (model/currentstate.h).

// The start number an answer to a numbering question gives: "" (also
// Cancel) 1; else its leading number (0 when it has none) to the nearest
// whole number, a half to the even neighbour, held to -32768..32767.
int16_t StartNumberFromAnswer(const std::string& answer);

// True when an answer gives a start number: blank, or a leading number
// within -32768..32767 ("abc" and "99999" do not).
bool StartNumberReadable(const std::string& answer);

// Asks for the tool's start number (default "1"), sets NextAssignNumber and
// EditTool, and returns the prompt: the tool's text followed by the number.
// Cancel, an answer without a number (after a message saying so) and a code
// that is not a numbering tool change nothing and return "".
std::string StartNumberingTool(int16_t tool);

// The pick tools that need no input: EditTool set, the prompt returned.
// Add Position to Group (16), Delete Position from Group (17), Explode
// Selected Group (17, saving the current tool first).
std::string StartAddPositionToGroup();
std::string StartDeletePositionFromGroup();
std::string StartExplodeSelectedGroup();

// Assign GEL Color (12) and Assign Gobo (19): while AssignGel (AssignGobo)
// reads as a number above -1, the tool is set and its prompt returned; else
// nothing changes and "" is returned.
std::string StartAssignGel();
std::string StartAssignGobo();

// The origin picks, temporary tools that the click puts back. shownPrompt is
// the prompt on show. Each returns the prompt to show, or "" when the tool is
// already running (nothing changes then).
// Origin: saves EditTool and the prompt, EditTool -4.
std::string StartOriginPick(const std::string& shownPrompt);
// Sheet Origin: saves them only while EditTool is 0 to 9, EditTool -3,
// ToolStep 3 (the next click ends it).
std::string StartSheetOriginPick(const std::string& shownPrompt);

// The questions of the whole-design actions; true on the affirmative answer.
// "Are you sure you want to Delete all drawing items from the <drawing> drawing?"
bool ConfirmDeleteDrawingItems();
// "... from the <layer> layer?"
bool ConfirmDeleteLayerItems();
// ConfirmExplodeAllGroups is asked with the command itself (cad/tools/tool_finish.h).
bool ConfirmResetAttributeLocations();
bool ConfirmResetFocusPoints();

// Renumbers the instruments of every live pipe, truss and pre-rigged
// position of the current drawing; ladders and booms keep their numbers.
void AutoRenumberInstruments();
