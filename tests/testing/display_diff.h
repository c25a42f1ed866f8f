/*
 * The record's own == decides whether a test passes, and the list of fields here explains a
 * failure. The macro at the end makes the comparison and, when it fails, appends the text that
 * DisplayDifferences builds. A field that is not in the list still fails the test through ==, but
 * is reported by the closing fallback sentence instead of by name.
 */
#pragma once
// Prints the fields of two display-preference records that differ, for the
// tests that compare whole records.
#include <gtest/gtest.h>

#include <string>

#include "model/preferences_display.h"

inline std::string DisplayDifferences(const DisplayPreferencesRecord& actual,
                                      const DisplayPreferencesRecord& expected) {
    using D = DisplayPreferencesRecord;
    std::string out;
    // Taking a pointer to member lets one body read the same field from both records, whatever its
    // type, as long as == and std::to_string accept it. A field holding 1 where 0 is expected adds
    // a line such as "ViewGrid: 1 != 0 (expected)"; equal fields add nothing.
    auto field = [&]<class T>(const char* name, T D::*member) {
        if (actual.*member == expected.*member) return;
        out += std::string("\n  ") + name + ": " + std::to_string(actual.*member) +
               " != " + std::to_string(expected.*member) + " (expected)";
    };
    field("ViewGrid", &D::ViewGrid);
    field("ShowToolbar", &D::ShowToolbar);
    field("ToolBarCaptions", &D::ToolBarCaptions);
    field("ViewOrigin", &D::ViewOrigin);
    field("ShowInstruments", &D::ShowInstruments);
    field("ShowSimplifiedSymbols", &D::ShowSimplifiedSymbols);
    field("ShowInstNums", &D::ShowInstNums);
    field("InstNumColor", &D::InstNumColor);
    field("ShowColorNum", &D::ShowColorNum);
    field("InstColorNumColor", &D::InstColorNumColor);
    field("ShowChannelNums", &D::ShowChannelNums);
    field("InstChannelNumColor", &D::InstChannelNumColor);
    field("ShowDimmerNums", &D::ShowDimmerNums);
    field("InstDimmerNumColor", &D::InstDimmerNumColor);
    field("ShowCircuitNums", &D::ShowCircuitNums);
    field("InstCircuitNumColor", &D::InstCircuitNumColor);
    field("ShowInstPurpose", &D::ShowInstPurpose);
    field("InstPurposeColor", &D::InstPurposeColor);
    field("ShowWattage", &D::ShowWattage);
    field("InstWattageColor", &D::InstWattageColor);
    field("ShowLamping", &D::ShowLamping);
    field("InstLampingColor", &D::InstLampingColor);
    field("ShowFieldAngle", &D::ShowFieldAngle);
    field("InstAngleColor", &D::InstAngleColor);
    field("ShowUserLabel", &D::ShowUserLabel);
    field("InstUserLabelColor", &D::InstUserLabelColor);
    field("ShowScrollerCh", &D::ShowScrollerCh);
    field("ShowPipes", &D::ShowPipes);
    field("ShowCircuits", &D::ShowCircuits);
    field("ShowTitleBlock", &D::ShowTitleBlock);
    field("ShowSheetOutline", &D::ShowSheetOutline);
    field("ShowUSITT", &D::ShowUSITT);
    field("ShowDMXEndAddr", &D::ShowDMXEndAddr);
    field("ShowDMXEndAddrRpt", &D::ShowDMXEndAddrRpt);
    field("HidePipeTrimRpt", &D::HidePipeTrimRpt);
    field("HidePipeWeightRpt", &D::HidePipeWeightRpt);
    field("ReportPageBreakOnNewPosition", &D::ReportPageBreakOnNewPosition);
    field("Show3DFloor", &D::Show3DFloor);
    field("Render3D", &D::Render3D);
    field("NOTONPIPE", &D::NOTONPIPE);
    // An empty text means that no listed field differs. Two equal records would get this sentence
    // too, so call the function after == has failed, as the macro does.
    return out.empty() ? std::string("\n  (the listed fields agree; another field differs)") : out;
}

// Being a macro, it reports the file and line of the test that uses it. The streamed text is built
// on failure alone, and the arguments are then evaluated a second time, so pass expressions
// without side effects.
#define EXPECT_DISPLAY_EQ(actual, expected) \
    EXPECT_TRUE((actual) == (expected))     \
        << "display preferences differ:" << DisplayDifferences((actual), (expected))
