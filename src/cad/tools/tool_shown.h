#pragma once
// What the delete, attributes and copy tools of the plot share when they show a change: the
// plan picture's pointer, the item renderers on the plan picture (a failure reaches the caller
// instead of being dropped), the 3D rebuilds named by the fixture and polyline builders, and a
// guard that finishes the display of a change whose drawing failed half way.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/resumenext.h"
#include "cad/tools/toolstate.h"

// The plan picture's pointer shape (2 cross, 11 hourglass); nothing without a picture.
void SetPlanPointer(int16_t shape);
// Erasing pen: copy pen with pen and fill colour the plan picture's background colour.
void SetErasePen();

// One item on the plan picture in its present colours; nothing without a picture. A renderer
// that fails raises its error here.
void ShowInstrument(int32_t index);
void ShowPosition(int32_t index);
void ShowDistro(int32_t index);
void ShowSymbol(int32_t index);
void ShowRuler(int32_t index);
void ShowGrip(int32_t index);
void ShowLine(int32_t index);
void ShowText(int32_t index);
void ShowCable(int32_t index);
// After a unit hung on a lighting position was painted out with the erasing pen, its position
// drawn again in its display colour: the erase took the position's pixels under the unit with
// it. Nothing for a free-standing unit or one whose position is gone or not shown.
void ShowHolderOfErasedUnit(int32_t unit);
// A selection group on the plan: its shown members in MoveColor when highlight is not 0, else in
// their own colours.
void ShowGroup(int32_t group, int16_t highlight);
// Redraws whole the plan, section and front views that are shown (View menu entries 0 to 2).
void RedrawShownViews();

class Surface;

// How far a thing picked at (x, y) may reach from there, in world units: a pipe its length, a
// text its width and height, a line item its farthest point, anything else a few feet (the
// largest symbols and labels). kind is a pick kind (kPicked...), index its record.
float PickReach(Surface& plan, int16_t kind, int32_t index, float x, float y);
// True when the box of half-size reach about (x, y) meets what the plan draws of the sheet
// itself rather than paper: the band around the sheet, the sheet's edge and printable outline
// (with the sheet outline shown), the title block, the ruler origin, or the grid. An item
// taken off there with the background colour would leave a mark in them.
bool MeetsSheetMarkings(const Surface& plan, float x, float y, float reach);
// A place an edit erased or drew a thing at, and the thing's reach.
// (EditPlace, cad/tools/toolstate.h)
// Redraws the plan when any of the places meets the sheet's markings, so that an edit there
// leaves the plan as a fresh redraw shows it; nothing while the plan view is not shown.
void RedrawPlanAtSheetMarkings(std::initializer_list<EditPlace> places);

// The 3D view's rebuilds of one instrument (Refresh3DFixture) and of one polyline
// (Refresh3DPolyItem) are those of the 3D node routines; callers make them only while the 3D
// view is shown.
#include "render/redraw/nodes3dhook.h"

// Runs the steps that show a change already made in the tables (erasing, drawing, 3D rebuilds),
// each by itself. When one of them failed, or a drawing step of the plan routines (placedraw.h)
// failed meanwhile, the shown views are redrawn whole as the guard goes out of scope, so that
// the plot always shows the tables as they are.
class ShownChange {
  public:
    ShownChange();
    ShownChange(const ShownChange&) = delete;
    ShownChange& operator=(const ShownChange&) = delete;
    ~ShownChange();

    template <class F>
    void operator()(F&& step) {
        if (!steps_(std::forward<F>(step))) failed_ = true;
    }
    // A step failed: the change is to be shown by a full redraw.
    void MarkFailed() { failed_ = true; }
    bool Failed() const;

  private:
    ResumeNext steps_;
    bool failed_ = false;
    int32_t drawFailuresBefore_ = 0;  // the plan drawing routines' own failures
};
