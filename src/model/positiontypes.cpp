/*
 * Builds the table of default rigging rows and puts part of it back on request. The rows come from
 * three places: a loop with a switch for the plain kinds, FillPreRigged for the two pre-rigged
 * ones, and a second loop for grip to dolly. Start-up stores the whole result in PlotTables(),
 * while the later reset runs only FillPreRigged on the stored table, so both paths share one set
 * of pre-rigged values.
 */
#include "model/positiontypes.h"

#include "base/texthelpers.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"

namespace {

// Resource text `id` of the current language, without its first "&" when
// asked; empty when the table lacks it (the step is skipped).
std::string KindName(int32_t id, bool stripAmpersand) {
    std::string name;
    try {
        name = GetResourceText(id);
    } catch (const VbError&) {
        return {};
    }
    if (stripAmpersand) StripAmpersand(name);
    return name;
}

// Rows 5 and 6 of the table: the pre-rigged pipe and truss.
void FillPreRigged(VbArray<PositionType>& types);

}  // namespace

VbArray<PositionType> BuiltInPositionTypes() {
    VbArray<PositionType> types(0, 10);
    for (int16_t kind = kRigNone; kind <= kRigBoom; ++kind) {
        PositionType& row = types(kind);
        // The text ids run parallel to the kinds, so the order of the kinds must match that of the
        // texts: ladder, kind 3, takes text 2593.
        row.Name = KindName(2590 + kind, true);
        // Kind 0 fails this test and keeps an empty NextName; a kind whose text is missing gets
        // just " 1".
        if (kind >= kRigPipe) row.NextName = row.Name + " 1";
        row.TrimL = 12.0f;
        row.TrimR = 12.0f;
        row.Thickness = 1;
        switch (kind) {
            case kRigPipe:
                row.Length = 20.0f;
                row.Spaceing = 2.0f;
                row.Weight = 0.0f;
                row.Thickness = 2;
                break;
            case kRigTruss:
                row.Number = 4;
                row.Height = 6.0f;
                row.Length = 6.0f;
                row.Spaceing = 6.0f;
                row.Weight = 30.0f;
                break;
            case kRigLadder:
                row.Number = 3;
                row.Length = 3.0f;
                row.Spaceing = 24.0f;
                row.Weight = 15.0f;
                break;
            case kRigBoom:
                row.Number = 2;
                row.Height = 6.0f;
                row.Length = 3.0f;
                row.Spaceing = 24.0f;
                row.Weight = 30.0f;
                break;
            default:
                break;
        }
    }
    FillPreRigged(types);
    for (int16_t kind = kRigGrip; kind <= kRigDolly; ++kind) {
        PositionType& row = types(kind);
        // The offset restarts at grip, so dolly, kind 10, takes 2977 + 3 = 2980. An ampersand
        // stays in these names.
        row.Name = KindName(2977 + (kind - kRigGrip), false);
        row.NextName = row.Name + " 1";
        row.Thickness = 1;
    }
    return types;
}

void InitLightingPositionTypes() {
    PlotTables().PositionTypes = BuiltInPositionTypes();
}

void ResetPreRiggedPositionTypes() {
    FillPreRigged(PlotTables().PositionTypes);
}

namespace {

// Assigns field by field instead of building fresh rows, because a reset must keep the rest: the
// pipe's Number and Height, for instance, are not touched here.
void FillPreRigged(VbArray<PositionType>& types) {
    PositionType& pipe = types(kRigPipePreRigged);
    pipe.Name = KindName(2595, true);
    pipe.NextName = pipe.Name + " 1";
    pipe.Length = 7.5f;
    pipe.Spaceing = 2.0f;
    pipe.Weight = 10.0f;
    pipe.TrimL = 12.0f;
    pipe.TrimR = 12.0f;
    pipe.NumberOfFixtures = 6;
    pipe.HideName = -1;
    pipe.Connector = 0;
    pipe.Thickness = 2;
    pipe.Orientation = 0;

    PositionType& truss = types(kRigTrussPreRigged);
    truss.Name = KindName(2596, true);
    truss.NextName = truss.Name + " 1";
    truss.Number = 4;
    truss.Height = 30.0f;
    truss.Length = 8.0f;
    truss.Spaceing = 30.0f;
    truss.Weight = 76.0f;
    truss.TrimL = 12.0f;
    truss.TrimR = 12.0f;
    truss.NumberOfFixtures = 6;
    truss.NumberOfRows = 2;
    truss.HideName = -1;
    truss.Thickness = 1;
    truss.Orientation = 0;
}

}  // namespace
