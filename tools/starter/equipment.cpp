// The equipment library the program ships: generic fixture types with their
// lamps and symbols, the lamps by their common codes, generic gobos and the
// stock of distribution, cable, grip, stands, mounts and dollies. Angles
// are typical values of the generic instrument, in degrees; weights in
// pounds (kilograms are worked out).
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/fixtureclassifier.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "starter.h"

namespace starter {
namespace {

struct TypeRow {
    const char* alias;
    // What tells the type from its neighbours comes first (beam angle, size, wattage, cells):
    // the schedules' Type column shows the beginning of the maker, the modifier and the model.
    const char* model;
    // The modifier: "ZOOM" marks a zoom, whose field angle label reads ZOOM where a fixed
    // unit's reads its angle; the others have none, so that their model follows the maker.
    const char* typeMod;
    const char* type;  // one of the program's fixture type names
    const char* symbol;
    const char* lamp;
    int16_t watts;
    int16_t lamps;
    int16_t circuits;
    float spacing;                               // inches between lamps of a multi-cell unit
    int16_t moveable;                            // 0 conventional, 1 mirror, 2 head, 3 LED colour
    int16_t dmx;                                 // DMX channels
    float beamMin, beamMax, fieldMin, fieldMax;  // a zoom's range: fieldMin to fieldMax
    float pounds;
    float gelInches;  // square colour frame, 0 when not given
    const char* accessories;
    // Centre candela at the narrow and at the wide end of the beam-angle
    // range (the same figure twice for a fixed-angle unit; a multi-cell unit
    // gives that of one cell), with the lamp named above.
    int32_t candelaNarrow, candelaWide;
};

// The candela figures are typical values for a generic unit of each class
// with the lamp it names, of the order the makers of such units publish
// (an ellipsoidal of 26 degrees with a 575 W lamp gives about 75000 cd, a
// PAR 64 lamp from about 400000 cd for a very narrow spot to about 40000 cd
// for a wide flood): no figure is one maker's measured value. The beam's
// illuminance label reads them, so a new design shows foot-candles of the
// right order; a designer who needs a maker's exact photometry enters it in
// the fixture type.
// clang-format off
const TypeRow kTypes[] = {
    {"Ellipsoidal 5deg", "5deg Ellipsoidal", "",  "ELLIPSOIDAL", "Ellipsoidal 5deg",  "HPL 750/115", 750, 1, 1, 0, 0, 0,  4,  4,  5,  5, 22, 6.25f, "A", 800000, 800000},
    {"Ellipsoidal 10deg", "10deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 10deg", "HPL 575/115", 575, 1, 1, 0, 0, 0,  7,  7, 10, 10, 19, 6.25f, "A", 330000, 330000},
    {"Ellipsoidal 14deg", "14deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 14deg", "HPL 575/115", 575, 1, 1, 0, 0, 0, 10, 10, 14, 14, 18, 6.25f, "A", 190000, 190000},
    {"Ellipsoidal 19deg", "19deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 19deg", "HPL 575/115", 575, 1, 1, 0, 0, 0, 13, 13, 19, 19, 17, 6.25f, "A", 120000, 120000},
    {"Ellipsoidal 26deg", "26deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 26deg", "HPL 575/115", 575, 1, 1, 0, 0, 0, 18, 18, 26, 26, 17, 6.25f, "A", 75000, 75000},
    {"Ellipsoidal 36deg", "36deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 36deg", "HPL 575/115", 575, 1, 1, 0, 0, 0, 26, 26, 36, 36, 16, 6.25f, "A", 45000, 45000},
    {"Ellipsoidal 50deg", "50deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 50deg", "HPL 575/115", 575, 1, 1, 0, 0, 0, 34, 34, 50, 50, 16, 6.25f, "A", 25000, 25000},
    {"Ellipsoidal 750W 26deg", "750W 26deg Ellipsoidal", "", "ELLIPSOIDAL", "Ellipsoidal 26deg", "HPL 750/115", 750, 1, 1, 0, 0, 0, 18, 18, 26, 26, 17, 6.25f, "A", 99000, 99000},
    {"Zoom Ellipsoidal 15-30", "15-30 Zoom Ellipsoidal", "ZOOM", "ELLIPSOIDAL", "Ellipsoidal Zoom 15-30", "HPL 575/115", 575, 1, 1, 0, 0, 0, 10, 20, 15, 30, 22, 7.5f, "A", 140000, 50000},
    {"Zoom Ellipsoidal 25-50", "25-50 Zoom Ellipsoidal", "ZOOM", "ELLIPSOIDAL", "Ellipsoidal Zoom 25-50", "HPL 575/115", 575, 1, 1, 0, 0, 0, 17, 34, 25, 50, 21, 7.5f, "A", 65000, 20000},
    {"LED Ellipsoidal 26deg", "LED 26deg Ellipsoidal", "", "ELLIPSOIDAL LED", "LED Ellipsoidal 26deg", "LED", 200, 1, 1, 0, 3, 5, 18, 18, 26, 26, 20, 6.25f, "A", 60000, 60000},
    {"LED Ellipsoidal 36deg", "LED 36deg Ellipsoidal", "", "ELLIPSOIDAL LED", "LED Ellipsoidal 36deg", "LED", 200, 1, 1, 0, 3, 5, 26, 26, 36, 36, 19, 6.25f, "A", 35000, 35000},
    {"Fresnel 6in 500W", "6in 500W Fresnel", "",  "FRESNEL", "Fresnel 6in",  "BTL", 500,  1, 1, 0, 0, 0,  8, 50, 16, 64, 12, 7.5f, "AF", 20000, 2000},
    {"Fresnel 6in 750W", "6in 750W Fresnel", "",  "FRESNEL", "Fresnel 6in",  "BTN", 750,  1, 1, 0, 0, 0,  8, 50, 16, 64, 12, 7.5f, "AF", 30000, 3000},
    {"Fresnel 8in 1kW", "8in 1kW Fresnel", "",   "FRESNEL", "Fresnel 8in",  "BTR", 1000, 1, 1, 0, 0, 0,  8, 45, 15, 62, 22, 10.0f, "AF", 60000, 5000},
    {"Fresnel 10in 2kW", "10in 2kW Fresnel", "",  "FRESNEL", "Fresnel 10in", "CYX", 2000, 1, 1, 0, 0, 0,  8, 45, 14, 58, 32, 12.5f, "AF", 120000, 10000},
    {"LED Fresnel", "LED Fresnel", "",       "FRESNEL LED", "LED Fresnel", "LED", 250, 1, 1, 0, 3, 6, 10, 50, 15, 65, 22, 7.5f, "AF", 35000, 3500},
    {"PC 6in 750W", "PC 6in 750W", "",       "PLANO/CONVEX", "PC 6in", "BTN", 750,  1, 1, 0, 0, 0,  6, 45, 10, 60, 12, 7.5f, "A", 40000, 3000},
    {"PC 8in 1kW", "PC 8in 1kW", "",        "PLANO/CONVEX", "PC 8in", "BTR", 1000, 1, 1, 0, 0, 0,  6, 40, 10, 56, 22, 10.0f, "A", 70000, 5000},
    {"PAR 64 VNSP", "VNSP PAR 64", "",       "PAR", "PAR 64", "PAR64 VNSP", 1000, 1, 1, 0, 0, 0, 12, 12, 24, 24, 10, 10.0f, "A", 400000, 400000},
    {"PAR 64 NSP", "NSP PAR 64", "",        "PAR", "PAR 64", "PAR64 NSP",  1000, 1, 1, 0, 0, 0, 14, 14, 26, 26, 10, 10.0f, "A", 330000, 330000},
    {"PAR 64 MFL", "MFL PAR 64", "",        "PAR", "PAR 64", "PAR64 MFL",  1000, 1, 1, 0, 0, 0, 28, 28, 44, 44, 10, 10.0f, "A", 125000, 125000},
    {"PAR 64 WFL", "WFL PAR 64", "",        "PAR", "PAR 64", "PAR64 WFL",  1000, 1, 1, 0, 0, 0, 48, 48, 71, 71, 10, 10.0f, "A", 40000, 40000},
    {"PAR 56 NSP", "Narrow Spot PAR 56", "",        "PAR", "PAR 56", "PAR56 NSP",  500,  1, 1, 0, 0, 0, 15, 15, 30, 30, 7,  0, "A", 70000, 70000},
    {"PAR 56 MFL", "Medium Flood PAR 56", "",        "PAR", "PAR 56", "PAR56 MFL",  500,  1, 1, 0, 0, 0, 25, 25, 45, 45, 7,  0, "A", 25000, 25000},
    {"PAR 38 Flood", "PAR 38 Flood", "",      "PAR", "PAR 38", "PAR38 150W FL", 150, 1, 1, 0, 0, 0, 30, 30, 60, 60, 4, 0, "A", 4000, 4000},
    {"LED PAR RGBW", "RGBW LED PAR", "",      "PAR LED", "LED PAR", "LED", 150, 1, 1, 0, 3, 8, 25, 25, 40, 40, 8, 0, "", 8000, 8000},
    {"LED PAR RGBAW-UV Large", "RGBAW-UV LED PAR Large", "", "PAR LED", "LED PAR Large", "LED", 300, 1, 1, 0, 3, 10, 20, 20, 35, 35, 14, 0, "", 15000, 15000},
    {"Flood 1kW", "Flood 1kW", "",         "OPEN FACE", "Flood", "FCM", 1000, 1, 1, 0, 0, 0, 80, 80, 110, 110, 12, 0, "A", 8000, 8000},
    {"Cyc Light 1 Cell", "1 Cell Cyc Light", "",  "CYC", "Cyc Light 1 Cell", "FCM", 1000, 1, 1, 14, 0, 0, 60, 60, 100, 100, 14, 0, "A", 8000, 8000},
    {"Cyc Light 3 Cell", "3 Cell Cyc Light", "",  "CYC", "Cyc Light 3 Cell", "FCM", 1000, 3, 3, 14, 0, 0, 60, 60, 100, 100, 40, 0, "A", 8000, 8000},
    {"Cyc Light 4 Cell", "4 Cell Cyc Light", "",  "CYC", "Cyc Light 4 Cell", "FCM", 1000, 4, 4, 14, 0, 0, 60, 60, 100, 100, 52, 0, "A", 8000, 8000},
    {"LED Cyc Light", "LED Cyc Light", "",     "CYC LED", "LED Cyc Light", "LED", 300, 1, 1, 0, 3, 8, 60, 60, 100, 100, 25, 0, "", 6000, 6000},
    {"Scoop 14in", "14in Scoop", "",        "SCOOP", "Scoop 14in", "EHD", 500,  1, 1, 0, 0, 0, 60, 60, 90, 90, 10, 0, "A", 3000, 3000},
    {"Scoop 18in", "18in Scoop", "",        "SCOOP", "Scoop 18in", "FEL", 1000, 1, 1, 0, 0, 0, 50, 50, 80, 80, 15, 0, "A", 7000, 7000},
    {"Strip Light 6ft", "6ft Strip Light", "",   "STRIP", "Strip Light 6ft", "R40 150W FL", 150, 12, 4, 6, 0, 0, 40, 40, 80, 80, 30, 0, "A", 2500, 2500},
    {"Strip Light 8ft", "8ft Strip Light", "",   "STRIP", "Strip Light 8ft", "R40 150W FL", 150, 12, 4, 8, 0, 0, 40, 40, 80, 80, 40, 0, "A", 2500, 2500},
    {"Ground Row 4 Cell", "Ground Row 4 Cell", "", "STRIP", "Ground Row 4 Cell", "FCM", 1000, 4, 4, 12, 0, 0, 60, 60, 100, 100, 36, 0, "A", 8000, 8000},
    {"MR16 Strip 4ft", "MR16 Strip 4ft", "",    "STRIP", "LED Strip 4ft", "EXT", 50, 16, 4, 3, 0, 0, 12, 12, 24, 24, 14, 0, "", 10000, 10000},
    {"LED Strip 4ft", "4ft LED Strip", "",     "STRIP LED", "LED Strip 4ft", "LED", 100, 1, 1, 3, 3, 12, 20, 20, 40, 40, 12, 0, "", 3000, 3000},
    {"LED Strip 1m", "1m LED Strip", "",      "STRIP LED", "LED Strip 1m", "LED", 80, 1, 1, 3, 3, 12, 20, 20, 40, 40, 10, 0, "", 2500, 2500},
    {"Follow Spot 1200W", "HMI 1200W Follow Spot", "ZOOM", "FOLLOW", "Follow Spot", "HMI 1200W", 1200, 1, 1, 0, 0, 0, 2, 10, 3, 14, 95, 0, "W", 2000000, 200000},
    {"Follow Spot 2kW Xenon", "Xenon 2kW Follow Spot", "ZOOM", "FOLLOW", "Follow Spot Long Throw", "XENON 2000W", 2000, 1, 1, 0, 0, 0, 1, 6, 2, 9, 150, 0, "W", 6000000, 600000},
    {"Moving Head Spot", "575W Spot Moving Head", "ZOOM",  "MOVING HEAD", "Moving Head Spot", "MSR 575", 575, 1, 1, 0, 2, 16, 12, 30, 14, 35, 55, 0, "3", 250000, 50000},
    {"Moving Head Spot 1200", "1200W Spot Moving Head", "ZOOM", "MOVING HEAD", "Moving Head Spot", "MSR 1200", 1200, 1, 1, 0, 2, 24, 12, 30, 15, 36, 80, 0, "3", 500000, 100000},
    {"Moving Head Profile", "Profile Moving Head", "ZOOM", "MOVING HEAD", "Moving Head Profile", "LED", 600, 1, 1, 0, 2, 38, 7, 45, 8, 50, 75, 0, "3", 400000, 20000},
    {"Moving Head Beam", "Beam Moving Head", "",  "MOVING HEAD", "Moving Head Beam", "Platinum 7R", 230, 1, 1, 0, 2, 16, 3, 3, 4, 4, 40, 0, "3", 1000000, 1000000},
    {"Moving Head Wash", "Wash Moving Head", "ZOOM",  "MOVING HEAD", "Moving Head Wash", "MSR 1200", 1200, 1, 1, 0, 2, 16, 10, 50, 14, 60, 60, 0, "3", 150000, 15000},
    {"Moving Head LED Wash", "LED Wash Moving Head", "ZOOM", "MOVING HEAD", "Moving Head LED Wash", "LED", 400, 1, 1, 0, 2, 14, 6, 45, 8, 55, 40, 0, "3", 120000, 8000},
    {"Moving Mirror", "Moving Mirror", "",     "MOVING MIRROR", "Moving Mirror", "MSR 575", 575, 1, 1, 0, 1, 11, 14, 14, 18, 18, 40, 0, "4", 150000, 150000},
    {"LED Wash Panel", "Panel LED Wash", "",    "LED", "LED Wash Panel", "LED", 200, 1, 1, 0, 3, 8, 25, 25, 45, 45, 18, 0, "", 10000, 10000},
    {"LED Wash Large", "Large LED Wash", "",    "LED", "LED Wash Large", "LED", 400, 1, 1, 0, 3, 10, 20, 20, 40, 40, 30, 0, "", 25000, 25000},
};

// The channel layout of each moving fixture: that of the real fixture of its kind named
// beside it, in the mode whose channel count the type gives: its full pan and tilt in degrees
// and the offsets of its intensity and of its coarse and fine pan and tilt channels from its
// start address (the fixture's channel n is offset n - 1). Record writes the aim into the pan
// and tilt channels and the live level into the intensity channel, so a moving fixture without
// its layout would be recorded with its aim over its start address.
struct MoverLayout {
    const char* alias;
    float pan, tilt;
    int16_t intensity, pan0, pan1, tilt0, tilt1;
};

const MoverLayout kMoverLayouts[] = {
    {"Moving Head Spot",      440, 306, 1, 10, 11, 12, 13},  // Martin MAC 500, mode 4 (16 channels)
    {"Moving Head Spot 1200", 540, 267, 1, 18, 19, 20, 21},  // Martin MAC 2000 Profile II, 16-bit (24)
    {"Moving Head Profile",   540, 268, 1, 28, 29, 30, 31},  // Martin MAC Encore Performance (38)
    {"Moving Head Beam",      540, 250, 2,  9, 10, 11, 12},  // Clay Paky Sharpy, standard (16)
    {"Moving Head Wash",      540, 246, 1, 10, 11, 12, 13},  // Martin MAC 700 Wash, 16-bit basic (16)
    {"Moving Head LED Wash",  540, 232, 1,  3,  4,  5,  6},  // Martin MAC Aura, standard (14)
    {"Moving Mirror",         176,  85, 1,  5,  6,  7,  8},  // Martin Roboscan 518, mode 3 (11)
};

// Gives a moving fixture type its layout; a moving type the table misses stops the build of
// the library, which would otherwise ship it without one.
void SetMoverLayout(FixtureType& f) {
    for (const MoverLayout& m : kMoverLayouts) {
        if (f.Alias != m.alias) continue;
        f.PAN = m.pan;
        f.TILT = m.tilt;
        f.ChDimmer = m.intensity;
        f.ChPan(0) = m.pan0;
        f.ChPan(1) = m.pan1;
        f.ChTilt(0) = m.tilt0;
        f.ChTilt(1) = m.tilt1;
        return;
    }
    throw std::runtime_error("The moving fixture type \"" + f.Alias +
                             "\" has no channel layout in the equipment library's table.");
}

struct LampRow {
    const char* code;
    const char* base;
    int16_t volts;
    int16_t watts;
    int16_t kelvin;  // 0 when not given
    int16_t hours;   // rated life, 0 when not given
    int32_t lumens;  // 0 when not given
};

const LampRow kLamps[] = {
    {"HPL 375/115", "G9.5", 115, 375, 3250, 300, 10540},
    {"HPL 575/115", "G9.5", 115, 575, 3250, 300, 16520},
    {"HPL 750/115", "G9.5", 115, 750, 3250, 300, 21900},
    {"HPL 575/230", "G9.5", 230, 575, 3200, 300, 0},
    {"GLC",  "G9.5", 115, 575, 0, 0, 0},
    {"GLA",  "G9.5", 115, 575, 0, 0, 0},
    {"FEL",  "G9.5", 120, 1000, 3200, 300, 27500},
    {"EHG",  "G9.5", 120, 750, 0, 0, 0},
    {"EHD",  "G9.5", 120, 500, 0, 0, 0},
    {"BTL",  "P28s", 120, 500, 0, 0, 0},
    {"BTN",  "P28s", 120, 750, 0, 0, 0},
    {"BTR",  "P28s", 120, 1000, 0, 0, 0},
    {"CYX",  "G22",  120, 2000, 0, 0, 0},
    {"FCM",  "R7s",  120, 1000, 0, 0, 0},
    {"PAR64 VNSP", "Mogul end prong", 120, 1000, 3200, 0, 0},
    {"PAR64 NSP",  "Mogul end prong", 120, 1000, 3200, 0, 0},
    {"PAR64 MFL",  "Mogul end prong", 120, 1000, 3200, 0, 0},
    {"PAR64 WFL",  "Mogul end prong", 120, 1000, 3200, 0, 0},
    {"PAR56 NSP",  "Mogul end prong", 120, 500, 0, 0, 0},
    {"PAR56 MFL",  "Mogul end prong", 120, 500, 0, 0, 0},
    {"PAR56 WFL",  "Mogul end prong", 120, 500, 0, 0, 0},
    {"PAR38 150W FL", "E26", 120, 150, 0, 0, 0},
    {"R40 150W FL", "E26", 120, 150, 0, 0, 0},
    {"EXT",  "GU5.3", 12, 50, 0, 0, 0},
    {"EXN",  "GU5.3", 12, 50, 0, 0, 0},
    {"MSR 575", "", 95, 575, 0, 0, 0},
    {"MSR 1200", "", 100, 1200, 0, 0, 0},
    {"Platinum 7R", "", 0, 230, 0, 0, 0},
    {"HMI 1200W", "", 0, 1200, 5600, 0, 0},
    {"XENON 2000W", "", 0, 2000, 6000, 0, 0},
    {"LED", "", 0, 0, 0, 0, 0},
};

struct GoboRow {
    const char* name;
    const char* category;
};
const GoboRow kGobos[] = {
    {"Breakup Leaves", "Breakup"},   {"Breakup Branches", "Breakup"}, {"Breakup Dense", "Breakup"},
    {"Breakup Open", "Breakup"},     {"Window Four Pane", "Window"},  {"Window Arched", "Window"},
    {"Window Gothic", "Window"},     {"Venetian Blinds", "Window"},   {"Clouds", "Sky"},
    {"Stars", "Sky"},                {"Moon", "Sky"},                 {"Lightning", "Sky"},
    {"Water Ripple", "Nature"},      {"Fire", "Nature"},              {"Jungle Foliage", "Nature"},
    {"Brick Wall", "Architecture"},  {"Prison Bars", "Architecture"}, {"Dots", "Graphic"},
    {"Concentric Rings", "Graphic"}, {"Radial Lines", "Graphic"},     {"Lattice", "Graphic"},
};

struct StockRow {
    const char* category;
    const char* name;
    const char* symbol;
};
const StockRow kDistros[] = {
    {"Circuits", "Circuit", "Circuit"},
    {"Dimmers", "Dimmer Rack 96 x 2.4kW", "Dimmer Rack"},
    {"Dimmers", "Dimmer Rack 48 x 2.4kW", "Dimmer Rack"},
    {"Dimmers", "Dimmer Pack 6 x 2.4kW", "Dimmer Pack"},
    {"Dimmers", "Dimmer Pack 12 x 2.4kW", "Dimmer Pack"},
    {"Power", "Power Distro 400A", "Power Distro"},
    {"Power", "Power Distro 200A", "Power Distro"},
    {"Power", "Power Distro 63A 3-Phase", "Power Distro"},
    {"Circuits", "Drop Box 4 Circuit", "Drop Box"},
    {"Circuits", "Floor Pocket 3 Circuit", "Floor Pocket"},
    {"Circuits", "Wall Box 4 Circuit", "Wall Box"},
    {"Circuits", "Multicable Breakout 6 Circuit", "Multicable Breakout"},
    {"Data", "DMX Splitter 1 In 4 Out", "DMX Splitter"},
    {"Data", "Network Node 2 Universe", "Network Node"},
};
const StockRow kGrips[] = {
    {"Grip", "Sandbag 25lb", "Sandbag"},     {"Grip", "Sandbag 35lb", "Sandbag"},
    {"Grip", "Flag 18x24", "Flag"},          {"Grip", "Flag 24x36", "Flag"},
    {"Grip", "Butterfly Frame 6x6", "Butterfly Frame"},
    {"Grip", "Butterfly Frame 12x12", "Butterfly Frame"},
};
const StockRow kStands[] = {
    {"Stands", "C-Stand 40in", "C-Stand"},       {"Stands", "Light Stand", "Light Stand"},
    {"Stands", "Wind-up Stand", "Wind-up Stand"}, {"Stands", "Boom Base 50lb", "Boom Base"},
    {"Stands", "Truss Base Plate", "Truss Base Plate"},
};
const StockRow kMounts[] = {
    {"Mounting", "Pipe Clamp", "Pipe Clamp"},
    {"Mounting", "Sidearm 18in", "Sidearm"},
    {"Mounting", "Tee Bar 4 Unit", "Tee Bar"},
    {"Mounting", "Half Coupler", "Pipe Clamp"},
};
const StockRow kDollies[] = {
    {"Dollies", "Equipment Dolly", "Dolly"},
    {"Lifts", "Personnel Lift 30ft", "Personnel Lift"},
    {"Cranes", "Jib Crane", "Jib Crane"},
};

struct CableRow {
    const char* name;
    int16_t length;  // feet
    float amps;
    float volts;
};
const CableRow kCables[] = {
    {"Stage Pin 20A", 5, 20, 120},   {"Stage Pin 20A", 10, 20, 120}, {"Stage Pin 20A", 25, 20, 120},
    {"Stage Pin 20A", 50, 20, 120},  {"Edison 15A", 10, 15, 120},    {"Edison 15A", 25, 15, 120},
    {"Twofer Stage Pin", 3, 20, 120}, {"Multicable 6 Circuit", 50, 20, 120},
    {"Multicable 6 Circuit", 100, 20, 120}, {"Feeder 4/0 Set", 50, 400, 208},
    {"DMX 5-pin", 10, 0, 0},         {"DMX 5-pin", 25, 0, 0},        {"DMX 5-pin", 50, 0, 0},
    {"Ethernet Cat6", 100, 0, 0},
};

struct MiscRow {
    const char* category;
    const char* name;
    const char* unit;
};
const MiscRow kMisc[] = {
    {"Expendables", "Gaffer Tape 2in Black", "roll"}, {"Expendables", "Spike Tape", "roll"},
    {"Expendables", "Tie Line", "roll"},               {"Expendables", "Blackwrap", "roll"},
    {"Expendables", "Safety Cable", "each"},           {"Expendables", "Colour Frame 6.25in", "each"},
    {"Expendables", "Colour Frame 7.5in", "each"},     {"Expendables", "Gobo Holder B Size", "each"},
};
// clang-format on

// The rated lumens of the lamp of that code in kLamps, 0 when not given.
int32_t LampLumens(const char* code) {
    for (const LampRow& l : kLamps)
        if (std::string(l.code) == code) return l.lumens;
    return 0;
}

float Kilograms(float pounds) {
    return std::round(pounds * 0.45359237f * 10.0f) / 10.0f;
}

template <class R, size_t N>
void FillGrip(VbArray<GripEquipmentType>& table, const R (&rows)[N]) {
    table.ReDim(0, static_cast<int32_t>(N));
    for (size_t i = 0; i < N; ++i) {
        GripEquipmentType& g = table(static_cast<int32_t>(i + 1));
        g.Category = rows[i].category;
        g.Name = rows[i].name;
        g.Graphic = rows[i].symbol;
    }
}

}  // namespace

void BuildEquipmentLibrary() {
    const int32_t types = static_cast<int32_t>(std::size(kTypes));
    FixtureTypes.ReDim(0, types);
    for (int32_t i = 1; i <= types; ++i) {
        const TypeRow& r = kTypes[i - 1];
        FixtureType& f = FixtureTypes(i);
        f.Alias = r.alias;
        f.Manuf = "Generic";
        f.Model = r.model;
        f.Type = r.type;
        f.TypeMod = r.typeMod;
        f.Graphic = r.symbol;
        f.Lamp = r.lamp;
        f.FxWattage = r.watts;
        f.FxVoltage = 120;
        f.NumLamps = r.lamps;
        f.NumCircuits = r.circuits;
        f.LampSpacing = r.spacing;
        f.Moveable = r.moveable;
        f.IsLED = std::string(r.lamp) == "LED" ? -1 : 0;
        f.LightSource = f.IsLED != 0 ? "LED" : r.lamp;
        f.NumDMXCh = r.dmx;
        f.AngleBMin = r.beamMin;
        f.AngleBMax = r.beamMax;
        f.AngleBMid = (r.beamMin + r.beamMax) / 2.0f;
        f.AngleFMin = r.fieldMin;
        f.AngleFMax = r.fieldMax;
        f.AngleFMid = (r.fieldMin + r.fieldMax) / 2.0f;
        f.PCMin = r.candelaNarrow;
        f.PCMax = r.candelaWide;
        // The candela were taken with the lamp the type names: its lumens make the lamp
        // scaling of the illuminance neutral until the designer fits another lamp.
        f.Lumens = LampLumens(r.lamp);
        f.WtI = r.pounds;
        f.WtM = Kilograms(r.pounds);
        f.GelWidI = f.GelHgtI = r.gelInches;
        f.GelWidM = f.GelHgtM = std::round(r.gelInches * 25.4f);
        if (f.Type == "ELLIPSOIDAL" || f.Type == "ELLIPSOIDAL LED") f.GoboSize = "B";
        f.Accessories = r.accessories;
        f.Description = std::string("Generic ") + r.alias;
        // The picture of its kind in the library's picture folder, named as the classifier
        // names the kind (pictures.cpp draws one for each).
        std::string category, kind;
        NormalizeFixtureType(f.Type, category, kind);
        f.PicFile = kind + ".bmp";
        if (IsMovingFixture(f)) SetMoverLayout(f);
    }

    const int32_t lamps = static_cast<int32_t>(std::size(kLamps));
    Lamps.ReDim(0, lamps);
    for (int32_t i = 1; i <= lamps; ++i) {
        const LampRow& r = kLamps[i - 1];
        LampType& l = Lamps(i);
        l.Manuf = "Generic";
        l.Code = r.code;
        l.Base = r.base;
        l.Voltage = r.volts;
        l.Wattage = r.watts;
        l.ColorTemperature = r.kelvin;
        l.Hours = r.hours;
        l.Lumens = r.lumens;
    }

    const int32_t gobos = static_cast<int32_t>(std::size(kGobos));
    Gobos.ReDim(0, gobos);
    for (int32_t i = 1; i <= gobos; ++i) {
        GoboPattern& g = Gobos(i);
        g.Number = std::to_string(i);
        g.Name = kGobos[i - 1].name;
        g.Alias = "G" + std::to_string(i);
        g.Manuf = "Generic";
        g.Category = kGobos[i - 1].category;
        g.Style = "Steel";
        g.Material = "Steel";
        g.Size = "B";
        g.PicFile = GoboPictureName(i);
    }

    BuildGelCatalogue();

    const int32_t distros = static_cast<int32_t>(std::size(kDistros));
    DistroTypes.ReDim(0, distros);
    for (int32_t i = 1; i <= distros; ++i) {
        DistroType& d = DistroTypes(i);
        d.Number = std::to_string(i);
        d.Category = kDistros[i - 1].category;
        d.Type = kDistros[i - 1].name;
        d.Graphic = kDistros[i - 1].symbol;
    }
    FillGrip(GripTypes, kGrips);
    FillGrip(StandTypes, kStands);
    FillGrip(MountTypes, kMounts);
    FillGrip(DollyTypes, kDollies);

    const int32_t cables = static_cast<int32_t>(std::size(kCables));
    CableLibTypes.ReDim(0, cables);
    for (int32_t i = 1; i <= cables; ++i) {
        CableType& c = CableLibTypes(i);
        c.Name = kCables[i - 1].name;
        c.Length = kCables[i - 1].length;
        c.Load = kCables[i - 1].amps;
        c.Volts = kCables[i - 1].volts;
    }
    const int32_t misc = static_cast<int32_t>(std::size(kMisc));
    MiscLibTypes.ReDim(0, misc);
    for (int32_t i = 1; i <= misc; ++i) {
        MiscLibItem& m = MiscLibTypes(i);
        m.Category = kMisc[i - 1].category;
        m.Name = kMisc[i - 1].name;
        m.Unit = kMisc[i - 1].unit;
    }
}

}  // namespace starter
