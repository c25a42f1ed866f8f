#pragma once
// Drawing one item on the drawing window's plan picture for the placing, copying, moving and
// rotating tools: the pen colour each kind takes and the renderer of each kind. Nothing is drawn
// while no plan picture is installed; a step the picture refuses is left out.
#include <cstdint>

// The colour of an item drawn by the editing tools: its own colour under VIEWCOLORBY 1, else
// its layer's colour.
uint32_t ItemColour(uint32_t objectColor, int16_t layer);
// The one colour rule of instruments drawn on the plan by the tools: the colour the full redraw
// draws the unit in (InstrumentPlanColour: focus, gel, object or layer colour, white drawn
// black, then the group and pre-hung colours). 0 for an index outside the table.
uint32_t UnitColour(int32_t instrument);
// How many drawing steps of the routines below have failed (and were left out) since the
// render state was reset (RenderState, redrawstate.h); a caller compares the count before and
// after a change it shows.
int32_t PlanDrawFailures();
// True while the drawing window shows its 3D view.
bool ThreeDShown();

// Pen and fill colour of the plan picture, with the copy pen.
void SetPlanPen(uint32_t colour);
// The plan picture's background colour (what erasing draws in); 0 without a picture.
uint32_t PlanBackColour();

void PlanDrawInstrument(int32_t index);
void PlanAimInstrument(int32_t index, float x, float y);
void PlanShowBeam(int32_t index, int16_t mode);
void PlanDrawPipe(int32_t index);
void PlanDrawGrip(int32_t index);
void PlanDrawDistro(int32_t index);
void PlanDrawSymbol(int32_t index);
void PlanDrawRuler(int32_t index);
void PlanDrawCable(int32_t index);
void PlanDrawLine(int32_t index);
void PlanDrawText(int32_t index);

// An instrument drawn as the group tools draw it after a change: plain when it has no focus
// point, its focus point lies on it or its fixture type is a moving one ("MOVING FIXTURE",
// "MOVING"); else turned to face its focus point.
void PlanDrawUnitAimed(int32_t index);
// True when the fixture type of the instrument is a moving one.
bool UnitIsMoving(int32_t index);
