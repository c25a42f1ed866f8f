#pragma once
// The move tool's later click: the put-down of the item its first click picked, one step for each
// kind PickedKind names. The click dispatcher runs them through MoveToolPutDown.
#include <cstdint>

// ---- Put-downs of the move tool, by PickedKind
// ---------------------------------------------------- Those with the click's key mask move a
// grouped item by itself when Ctrl alone (2) is held, its whole group otherwise.
void PutDownInstrument(int16_t shift, float x, float y);  // 1 (the unit, or its label)
void PutDownPosition(int16_t shift, float x, float y);    // 2
void PutDownDistro(int16_t shift, float x, float y);      // 3
void PutDownLine(int16_t shift, float& x, float& y);      // 4, 15 (its label), 16
void PutDownText(int16_t shift, float x, float y);        // 5
void PutDownSymbol(int16_t shift, float x, float y);      // 6
void PutDownRuler(int16_t shift, float x, float y);       // 7
void PutDownPositionLabel(float x, float y);              // 8
void PutDownGrip(int16_t shift, float x, float y);        // 9
void PutDownGripLabel(float x, float y);                  // 10
void PutDownDistroLabel(float x, float y);                // 11
void PutDownCableLabel(float x, float y);                 // 12
void PutDownSymbolText(float x, float y);                 // 13
void PutDownCableNode(float x, float y);                  // 14
