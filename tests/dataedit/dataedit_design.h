#pragma once
// A small design for the data editor's tests: three lighting positions, a one-circuit and a
// three-circuit conventional type, a 16-channel moving head and an automated four-cell strip;
// units on them with gels, gobos, groups, patch and a DMX accessory, and the gel and gobo
// inventories they name.
#include <string>

#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"

namespace dataedittest {

inline constexpr int32_t kSpot = 1;   // one circuit
inline constexpr int32_t kCyc = 2;    // three circuits
inline constexpr int32_t kMover = 3;  // moving head, 16 DMX channels
inline constexpr int32_t kStrip = 4;  // automated, STRIP, four circuits
inline constexpr int32_t kGone = 5;   // a deleted type

// Instruments of the design, by index.
inline constexpr int32_t kUnit7 = 1;    // spot on Electric 1, unit 7
inline constexpr int32_t kUnit12 = 2;   // cyc on Electric 1, unit 12 (12-A, 12-B, 12-C)
inline constexpr int32_t kUnit101 = 3;  // mover on Truss, DMX 101 on universe 2
inline constexpr int32_t kUnit5 = 4;    // spot on Boom, a scroller at 20 x 3
inline constexpr int32_t kDeleted = 5;  // deleted
inline constexpr int32_t kUnitS = 6;    // strip on Truss

inline void Type(int32_t t, const std::string& kind, const std::string& model, int16_t moveable,
                 int16_t circuits, int16_t channels) {
    FixtureType& f = FixtureTypes(t);
    f.Type = kind;
    f.Model = model;
    f.Moveable = moveable;
    f.NumCircuits = circuits;
    f.NumDMXCh = channels;
}

// Fills the tables with the design, leaving the rest of the program state as it is.
inline void FillSmallDesign() {
    InitAccessoryTable();
    NumDMXBus = 2;
    LightingPositions.ReDim(0, 3);
    const char* names[] = {"Electric 1", "Truss", "Boom SL"};
    for (int32_t p = 1; p <= 3; ++p) {
        LightingPositions(p).Name = names[p - 1];
        LightingPositions(p).Number = p;
        LightingPositions(p).Type = static_cast<int16_t>(p == 3 ? 4 : p);
    }
    FixtureTypes.ReDim(0, 5);
    Type(kSpot, "ELLIPSOIDAL", "Source Four 26", 0, 1, 1);
    Type(kCyc, "CYC LIGHT", "Cyc 3-cell", 0, 3, 3);
    Type(kMover, "MOVING FIXTURE", "Mover Spot", 2, 1, 16);
    Type(kStrip, "LED STRIP", "Strip 4", 3, 4, 4);
    Type(kGone, "PAR", "Old Par", 0, 1, 1);
    FixtureTypes(kGone).Flag = -1;
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250;
    Gels(1).Green = 200;
    Gels(1).Blue = 150;
    Gels(2).Alias = "L201";
    Gels(2).Red = 120;
    Gels(2).Green = 160;
    Gels(2).Blue = 255;
    Gobos.ReDim(0, 3);
    Gobos(1).Alias = "Leaves";
    Gobos(1).Number = "G1234";
    Gobos(1).PicFile = "leaves";
    Gobos(2).Alias = "Bars/Wide";  // a name that holds "/"
    Gobos(3).Alias = "Dots";
    GroupNames.ReDim(0, 2);
    GroupNames(1) = "Front";
    GroupNames(2) = "Back";

    Instruments.ReDim(0, 6);
    for (int32_t i = 1; i <= 6; ++i) Instruments(i).Index3D = i;
    Instrument& u7 = Instruments(kUnit7);
    u7.Number = "7";
    u7.Type = kSpot;
    u7.HolderNumber = 1;
    u7.GelNumber(1) = "R02";
    u7.GelNumber(13) = "R999";  // not in the inventory
    u7.Gobo(1) = "Leaves";
    u7.Gobo(2) = "Bars/Wide";
    u7.Gobo(3) = "Dots";
    u7.GroupNumber(1) = 1;
    u7.ChannelNumber(1) = "1";
    u7.DimmerNumber(1) = 10;
    u7.CircuitNumber(1) = "A1";
    u7.DMXUniverse(1) = "1";
    u7.Purpose(1) = "DS wash";
    u7.Note = "check lamp";
    Instrument& u12 = Instruments(kUnit12);
    u12.Number = "12";
    u12.Type = kCyc;
    u12.HolderNumber = 1;
    for (int16_t k = 1; k <= 3; ++k) {
        u12.ChannelNumber(k) = std::to_string(20 + k);
        u12.DimmerNumber(k) = static_cast<int16_t>(30 + k);
        u12.GroupNumber(k) = k == 1 ? int16_t{2} : int16_t{9};  // 9: beyond the names
        u12.DMXUniverse(k) = "1";
    }
    Instrument& mover = Instruments(kUnit101);
    mover.Number = "101";
    mover.Type = kMover;
    mover.Automated = 2;
    mover.HolderNumber = 2;
    mover.DMXAssign = 101;
    mover.ChannelNumber(1) = "101";
    mover.DMXUniverse(1) = "2";
    Instrument& u5 = Instruments(kUnit5);
    u5.Number = "5";
    u5.Type = kSpot;
    u5.HolderNumber = 3;
    u5.Accessory = "N";  // a colour scroller
    u5.AccessoryPatches(1).DMXAddr = "20";
    u5.AccessoryPatches(1).NumChan = 3;
    u5.AccessoryPatches(1).Bus = "1";
    u5.AccessoryPatches(1).StartChan = "205";
    u5.AccessoryPatches(1).Unit = "5s";
    u5.DimmerNumber(1) = 0;
    Instrument& gone = Instruments(kDeleted);
    gone.Number = "99";
    gone.Type = kSpot;
    gone.Flag = -1;
    Instrument& strip = Instruments(kUnitS);
    strip.Number = "S1";
    strip.Type = kStrip;
    strip.Automated = 3;
    strip.HolderNumber = 2;
    strip.DMXAssign = 300;
    for (Instrument& u : Instruments) {
        u.Page = 1;
        u.Layer = 1;
    }
    for (int32_t p = 1; p <= 3; ++p) {
        LightingPositions(p).Page = 1;
        LightingPositions(p).Layer = 1;
    }
}

inline void SmallDesign() {
    ResetProgramState();
    FillSmallDesign();
}

}  // namespace dataedittest
