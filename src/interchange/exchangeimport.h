#pragma once
// Taking what an equipment exchange file brought into the design: its
// fixture types appended to the inventory, their symbols into the graphic
// symbol library (replacing the symbol of the same name), and the reverse, the
// Save Inventory choice of what to write.
#include <cstdint>
#include <string>

struct FixtureImportCounts;  // interchange/fixtureimport.h

// Adds FixtureDatabase 1..n to FixtureTypes (types the design holds already
// asked about once: replaced or skipped, never added twice), each read symbol
// into the symbol library (an entry of the same name replaced with its
// polyline vertices, else appended), and relinks the fixture types to their
// symbols. Symbols that would pass what a symbol library may hold are refused
// with the types, before anything is asked (AddExchangeFixtureTypes). The
// number of fixture types added or replaced; what was taken and refused is
// added into counts when given.
int32_t AddExchangeFixturesToInventory(FixtureImportCounts* counts = nullptr);

// The drawing window's Import Equipment File: reads the fixture types of the
// exchange file (or, for an ".xml" name, of the online shop's item record)
// and, when it holds any, asks "Do you want to add all Lighting
// Instruments in the selected file to the current Instrument Inventory?"; Yes
// adds them and ends with one message (FixtureImportSummary) saying how many
// were added and how many records were refused, and why. The number added or
// replaced.
int32_t ImportEquipmentFile(const std::string& path);

// The five choices of the Save Inventory File window, kind 0 to 4.
inline constexpr const char* kSaveInventoryChoices[] = {
    "Save All Inventories", "Save Fixture Inventory", "Save Bulb Inventory", "Save Gel Inventory",
    "Save Gobo Inventory"};
