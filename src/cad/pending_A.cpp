// TEMPORARY
// Empty stand-ins for the tool steps built beside the click dispatcher, so that it links.
#include "cad/clicktools.h"

// x and y are references and come back unchanged, so the caller goes on with the point exactly as
// it passed it.
void SnapPoint(int16_t, float&, float&) {}
// Gives 0 whatever the arguments are, so a caller that branches on the result takes the same path
// each time.
int16_t HandleRightButton(int16_t, float, float) { return 0; }
// From here down the bodies are empty: a call returns at once and changes no tool state and no
// plot table.
void InstrumentToolClick(int16_t, float, float) {}
void PositionToolFirstClick(int16_t, float, float) {}
void PositionToolLaterClick(int16_t, float, float) {}
void DistroToolClick(int16_t, float, float) {}
void CableToolFirstClick(int16_t, float, float) {}
void CableToolLaterClick(int16_t, float, float) {}
void BeamToolClick(int16_t, float, float) {}
void FocusToolFirstClick(int16_t, float, float) {}
void FocusToolLaterClick(int16_t, float, float) {}
void TextToolClick(int16_t, float, float) {}
void LineShapeFirstClick(int16_t, float, float) {}
void LineShapeLaterClick(int16_t, float, float) {}
void SymbolToolClick(int16_t, float, float) {}
void RulerToolClick(int16_t, float, float) {}
void ImageToolFirstClick(float, float) {}
void ImageToolLaterClick(float, float) {}
void LegendToolLaterClick(float, float) {}
void DeleteToolClick(int16_t, float, float) {}
void AttributesToolClick(int16_t, float, float) {}
void StretchToolFirstClick(int16_t, float, float) {}
void StretchToolLaterClick(int16_t, float, float) {}
// Takes its point by reference, unlike the click routines around it, so a caller must pass float
// variables and not constants.
void CopyToolClick(int16_t, float&, float&) {}
void RotateToolFirstClick(int16_t, float, float) {}
void RotateToolLaterClick(int16_t, float, float) {}
void SelectionWindowClick(int16_t, float, float) {}
void RenumberToolClick(float, float) {}
void AssignGelClick(float, float) {}
void AssignChannelClick(float, float) {}
void AssignDimmerClick(float, float) {}
void AssignCircuitClick(float, float) {}
void AddPositionToGroupClick(float, float) {}
void ExplodeGroupClick(float, float) {}
void AssignGoboClick(float, float) {}
void PutDownInstrument(int16_t, float, float) {}
void PutDownPosition(int16_t, float, float) {}
void PutDownDistro(int16_t, float, float) {}
// The point is a reference here too, while the other put-downs receive copies.
void PutDownLine(int16_t, float&, float&) {}
void PutDownText(int16_t, float, float) {}
void PutDownSymbol(int16_t, float, float) {}
// The overload without a key mask; PutDownRuler with three arguments, declared in move_rulers.h,
// is a separate function.
void PutDownRuler(float, float) {}
void PutDownPositionLabel(float, float) {}
void PutDownGrip(float, float) {}
void PutDownGripLabel(float, float) {}
void PutDownDistroLabel(float, float) {}
void PutDownCableLabel(float, float) {}
void PutDownSymbolText(float, float) {}
void PutDownCableNode(float, float) {}
