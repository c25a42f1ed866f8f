#pragma once
// A small design made by hand for the reports and the report export: two DMX buses with dimmer 15
// on both, channels 5, 5A, 10, 100, 2000 and 10000 (channel 5 shared by two units, and a channel
// of one blank), circuits 9, 10, 94, 94A, 95 and A1, groups named "0", "2", "10" and "Front", a
// three-cell cyc light, three moving fixtures on two buses, DMX scrollers, two dimmer racks of
// which the project counts one, two components and a deleted unit. Every number that a report
// sorts is chosen so that text order and number order differ.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "model/components_inventory.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_patch.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"

namespace handmade {

struct UnitLine {
    const char* number;
    int type;
    int16_t holder;
    const char* channel;
    int16_t dimmer;
    const char* bus;
    const char* circuit;
    int16_t group;  // index into GroupNames
};

inline void BuildDesign() {
    NumDMXBus = 2;
    MAXPACKS = 1;
    CIRCUITMAXLOAD = 2400;
    Lamps.ReDim(2);
    Lamps(1).Code = "HPL 750";
    Lamps(1).Wattage = 750;
    Lamps(2).Code = "FCM";
    Lamps(2).Wattage = 1000;

    FixtureTypes.ReDim(3);
    FixtureType& ellipsoidal = FixtureTypes(1);
    ellipsoidal.Manuf = "ETC";
    ellipsoidal.Model = "Source Four 26";
    ellipsoidal.NumCircuits = 1;
    ellipsoidal.Lamp = "HPL 750";
    ellipsoidal.NumLamps = 1;
    ellipsoidal.WtI = 17;
    ellipsoidal.WtM = 8;
    ellipsoidal.GelWidI = 6.25f;
    ellipsoidal.GelHgtI = 6.25f;
    ellipsoidal.Qty = 4;
    FixtureType& cyc = FixtureTypes(2);
    cyc.Manuf = "Altman";
    cyc.Model = "Sky Cyc 3 Cell";
    cyc.NumCircuits = 3;
    cyc.Lamp = "FCM";
    cyc.NumLamps = 3;
    cyc.WtI = 40;
    cyc.WtM = 18;
    cyc.GelWidI = 10;
    cyc.GelHgtI = 10;
    cyc.GelWidM = 250;
    cyc.GelHgtM = 250;
    FixtureType& spot = FixtureTypes(3);
    spot.Manuf = "Robe";
    spot.Model = "Spot 700";
    spot.NumCircuits = 1;
    spot.NumDMXCh = 16;
    spot.Moveable = 2;

    Gels.ReDim(1);
    Gels(1).Alias = "R02";
    Gels(1).Manuf = "Rosco";
    Gels(1).ColorNumber = 2;
    Gels(1).ColorName = "Bastard Amber";

    GroupNames.ReDim(4);
    GroupNames(1) = "Front";
    GroupNames(2) = "10";
    GroupNames(3) = "2";
    GroupNames(4) = "0";

    LightingPositions.ReDim(2);
    const char* positions[] = {"1st Electric", "Box Boom L"};
    for (int p = 1; p <= 2; ++p) {
        LightingPosition& pos = LightingPositions(p);
        pos.Number = p;
        pos.Name = positions[p - 1];
        pos.Type = 1;
        pos.Weight = 40;
        pos.Sections = 1;
        pos.TrimL = pos.TrimR = 20;
    }

    // Bus 1 uses dimmers 3 to 15, bus 2 dimmers 15, 16 and 22, so that dimmer 15 of bus 1 is
    // followed by dimmer 15 of bus 2 in dimmer order.
    // Dimmers 1 to 24 in rack 1 of 2400 W, 25 to 40 in rack 2 of 1200 W; the project counts
    // one rack.
    Dimmers.ReDim(40);
    for (int d = 1; d <= 40; ++d) {
        Dimmers(d).Number = static_cast<int16_t>(d);
        Dimmers(d).Rack = d <= 24 ? "1" : "2";
        Dimmers(d).Load = d <= 24 ? 2400 : 1200;
    }
    Channels.ReDim(120);
    Circuits.ReDim(12);

    static const UnitLine units[] = {
        {"1", 1, 1, "5", 15, "1", "94", 1},    {"2", 1, 1, "5", 15, "2", "94A", 1},
        {"3", 1, 1, "5A", 3, "1", "95", 3},    {"10", 1, 2, "10", 10, "", "9", 2},
        {"11", 1, 2, "100", 16, "2", "10", 4}, {"12", 1, 2, "2000", 15, "1", "A1", 3},
        {"40", 1, 1, " ", 14, "1", "99", 0},   {"41", 1, 1, "6", 11, "1", "100", 0},
        {"13", 1, 2, "7", 27, "1", "101", 1},  // deleted below
    };
    Instruments.ReDim(static_cast<int32_t>(std::size(units)) + 4);
    int32_t i = 0;
    for (const UnitLine& line : units) {
        Instrument& u = Instruments(++i);
        u.Number = line.number;
        u.Type = line.type;
        u.HolderNumber = line.holder;
        u.Position = LightingPositions(line.holder).Name;
        u.NumCircuits = 1;
        u.ChannelNumber(1) = line.channel;
        u.DimmerNumber(1) = line.dimmer;
        u.DMXUniverse(1) = line.bus;
        u.CircuitNumber(1) = line.circuit;
        u.GroupNumber(1) = line.group;
        u.Purpose(1) = "Area " + std::string(line.number);
        u.GelNumber(1) = "R02";
    }
    Instruments(i).Flag = -1;

    // The cyc: three cells on channels 10000, 10 and 100, the last cell on bus 2.
    Instrument& cell = Instruments(++i);
    cell.Number = "20";
    cell.Type = 2;
    cell.HolderNumber = 1;
    cell.Position = "1st Electric";
    cell.NumCircuits = 3;
    const char* cellChannels[] = {"10000", "10", "100"};
    const char* cellCircuits[] = {"96", "97", "98"};
    for (int k = 1; k <= 3; ++k) {
        cell.ChannelNumber(k) = cellChannels[k - 1];
        cell.DimmerNumber(k) = static_cast<int16_t>(k == 3 ? 22 : 11 + k);
        cell.DMXUniverse(k) = k == 3 ? "2" : "1";
        cell.CircuitNumber(k) = cellCircuits[k - 1];
        cell.GroupNumber(k) = 1;
        cell.Purpose(k) = "Cyc";
    }

    // Movers on the boom: bus 2 at address 1, bus 1 at 201, bus 1 at 17.
    const struct {
        const char* number;
        const char* bus;
        int16_t address;
        const char* channel;
    } movers[] = {{"30", "2", 1, "301"}, {"31", "1", 201, "302"}, {"9", "1", 17, "303"}};
    for (const auto& mover : movers) {
        Instrument& u = Instruments(++i);
        u.Number = mover.number;
        u.Type = 3;
        u.Automated = 2;
        u.HolderNumber = 2;
        u.Position = "Box Boom L";
        u.NumCircuits = 1;
        u.DMXAssign = mover.address;
        u.DMXUniverse(1) = mover.bus;
        u.ChannelNumber(1) = mover.channel;
        u.GroupNumber(1) = 2;
        u.Purpose(1) = "Specials";
    }

    // Scrollers on units 10 and 12 and on mover 9, all on the boom.
    for (int32_t n = 1; n <= i; ++n) {
        Instrument& u = Instruments(n);
        if (u.Number != "10" && u.Number != "12" && u.Number != "9") continue;
        u.Accessory = "N";
        DmxAccessoryPatch& patch = u.AccessoryPatches(1);
        patch.Unit = "S" + u.Number;
        patch.Name = "Color Scroller";
        patch.StartChan = "5" + u.Number;
        patch.DMXAddr = "4" + u.Number;
        patch.Bus = u.Number == "12" ? "2" : "1";
        patch.Circuit = "C" + u.Number;
    }

    // Two components: the lens tube has ID 2 and stands first, the iris ID 1 and second. The
    // fixture library links the ellipsoidal to the component of ID 1.
    Components.ReDim(2);
    Components(1).ID = 2;
    Components(1).Manuf = "ETC";
    Components(1).Name = "Lens Tube";
    Components(1).Qty = 2;
    Components(2).ID = 1;
    Components(2).Manuf = "ETC";
    Components(2).Name = "Iris";
    ComponentReferences.ReDim(1);
    ComponentReferences(1).ItemID = 1;
    ComponentReferences(1).ComponentID = 1;
}

// The export's Channel -> Dimmer records of the design, written out by hand: channels by number
// (5, 5A, 6 and 2000 before 10000), the channel of one blank first, dimmer 15 of both buses.
inline std::vector<std::vector<std::string>> ChannelDimmerRecords() {
    return {{"", "1.14"},        {"5", "1.15,2.15"},   {"5A", "1.3"},    {"6", "1.11"},
            {"10", "1.10,1.13"}, {"100", "2.16,2.22"}, {"2000", "1.15"}, {"10000", "1.12"}};
}

// The export's Moving Fixture Schedule records: by position, then bus, then address.
inline std::vector<std::vector<std::string>> MovingFixtureRecords() {
    return {{"Box Boom L", "9", "Spot 700", "303", "17", "32", "", "Specials", ""},
            {"Box Boom L", "31", "Spot 700", "302", "201", "216", "", "Specials", ""},
            {"Box Boom L", "30", "Spot 700", "301", "2.1", "16", "", "Specials", ""}};
}

}  // namespace handmade
