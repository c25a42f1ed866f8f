#pragma once
// What the placing, copying, moving and rotating tools share: the points of the running tool,
// the defaults of pre-rigged positions and grip items, the items picked last, the selection
// group, and the drawing window's services these tools call (status bar, inventory tree,
// attribute panel and windows, the lighting position under a point). The drawing window
// registers the services when it loads; without them the calls do nothing (no window is shown),
// and no lighting position is found under a point.
#include <cstdint>
#include <functional>
#include <string>

// ---- Points of the running tool (world units; angles in radians) -------------
extern float AnchorX, AnchorY;        // first click; the point a preview last drew at
extern float LastPointX, LastPointY;  // second click (an ellipse's aspect in LastPointY)
extern float ToolZ1, ToolZ2;          // heights of the two points
extern float ShapeRadius;             // radius of the circle, ellipse or arc being drawn
extern float ShapeCenterX, ShapeCenterY;
extern float ShapeStartAngle, ShapeEndAngle;

// ---- Defaults of pre-rigged positions, grip items and the focus tool ---------
extern std::string MultiCableName;  // "A" at start
extern int16_t DimmerRackNumber;    // 0 to 512, 0 none
extern int32_t CurrentGripType;     // rows of GripTypes, MountTypes, StandTypes, DollyTypes
extern int32_t CurrentMountType;
extern int32_t CurrentStandType;
extern int32_t CurrentDollyType;
extern std::string FocusPurpose;  // purpose typed at the focus tool's prompt

// ---- Items picked last (0 none; a line item is signed by the end it was picked at) ----
extern int32_t CurrentLineItem;
extern int32_t CurrentTextItem;
extern int32_t CurrentRuler;
extern int32_t CurrentGripItem;

// ---- The selection group --------------------------------------------------------
extern int32_t SelectedGroup;    // group of the current selection, 0 none
extern int32_t LastGroupNumber;  // last group number handed out (not saved)

// The drawing window's services.
struct PlacementWindowHooks {
    // Text of the status bar's "Wattage" panel.
    std::function<void(const std::string& text)> ShowWattage;
    // True while the side panel with the inventory tree is shown (View > Default Attributes).
    std::function<bool()> PropertiesBarShown;
    // Recounts the inventory tree node of the fixture type with this model.
    std::function<void(const std::string& model)> UpdateFixtureTypeNode;
    // Refills the attribute panel.
    std::function<void()> FillPropertyGrid;
    // Open the attribute window of one item, modally.
    std::function<void(int32_t position)> LoadPipeAttributeForm;
    std::function<void(int32_t grip)> LoadGripAttributeForm;
    std::function<void(int32_t distro)> LoadDistroAttributeForm;
    // The lighting position under a point of the current drawing (0 none; a boom found by its
    // symbol point negated), pulling the point onto a straight position's centre line.
    std::function<int32_t(float& x, float& y)> HitTestPipe;
};

const PlacementWindowHooks& RegisteredPlacementWindowHooks();
// Registers the services and returns those registered before.
PlacementWindowHooks SetPlacementWindowHooks(PlacementWindowHooks hooks);

// The services by name.
void UpdateFixtureTypeNode(const std::string& model);
void FillPropertyGrid();
void LoadPipeAttributeForm(int32_t position);
void LoadGripAttributeForm(int32_t grip);
void LoadDistroAttributeForm(int32_t distro);
int32_t HitTestPipe(float& x, float& y);
bool PropertiesBarShown();
void ShowWattageText(const std::string& text);

// The edit stack: an item placed or copied is reported here (action 1 an instrument, 2 a
// lighting position, 16 a cable started). Nothing is recorded: there is no undo of placing.
void PushEditStack(int16_t editTool, int16_t drawTool, int16_t action, int32_t item);

// Start-up values of everything above (the registered services stay).
void ResetPlacementState();
