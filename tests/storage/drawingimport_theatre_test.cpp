// The generated touring theatre merged drawing by drawing into a new design, and the same theatre
// written in the old plot format and read back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/attribute_resets.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "plotfile_testing.h"
#include "storage/designcommands.h"
#include "storage/drawingimport.h"
#include "storage/legacyplot.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

constexpr ImportKindChoice kEveryKind = {-1, -1, -1, -1, -1};

template <class T>
int32_t LiveOn(const VbArray<T>& table, int16_t page, const std::set<int16_t>& hidden) {
    int32_t n = 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        n += table(i).Flag == 0 && table(i).Page == page && hidden.count(table(i).Layer) == 0;
    return n;
}

class TheatreImportTest : public DesignFileTest {};

TEST_F(TheatreImportTest, EachDrawingMergesWithNewLineIdsAndWithoutTheSourcesHiddenLayers) {
    largedesign::GenerateLargeDesign();
    // A layer that holds some of drawing 1's lines, not most, is hidden in the source.
    std::map<int16_t, int32_t> linesOnLayer;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Page == 1 && LineItems(i).Flag == 0) ++linesOnLayer[LineItems(i).Layer];
    int16_t hiddenLayer = 0;
    for (const auto& [layer, count] : linesOnLayer)
        if (count > 10 && count < LiveOn(LineItems, 1, {}) / 4) hiddenLayer = layer;
    ASSERT_NE(hiddenLayer, 0);
    Layers(hiddenLayer).Display = 0;
    const std::set<int16_t> hidden = {hiddenLayer};
    const std::set<int16_t> none;
    std::set<std::string> sourceIds;
    std::map<std::string, int32_t> pointsOf;
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        if (PolylinePoints(i).Flag != 0) ++pointsOf[PolylinePoints(i).lineID];
    struct Expected {
        int32_t lines, texts, rulers, positions, symbols, points;
    };
    Expected expected[2];
    for (int drawing = 1; drawing <= 2; ++drawing) {
        Expected& e = expected[drawing - 1];
        const std::set<int16_t>& left = drawing == 1 ? hidden : none;
        e = {LiveOn(LineItems, drawing, left),        LiveOn(TextItems, drawing, left),
             LiveOn(Rulers, drawing, left),           LiveOn(LightingPositions, drawing, left),
             LiveOn(SymbolPlacements, drawing, left), 0};
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            const LineItem& l = LineItems(i);
            if (!l.lineID.empty()) sourceIds.insert(l.lineID);
            if (l.Flag == 0 && l.Page == drawing && left.count(l.Layer) == 0 && !l.lineID.empty())
                if (const auto it = pointsOf.find(l.lineID); it != pointsOf.end())
                    e.points += it->second;
        }
    }
    const std::string theatre = folder_.File("theatre.ovd");
    Save(theatre);
    ASSERT_GT(expected[0].points, 0);
    ASSERT_GT(expected[0].lines, 1000);

    // A new design takes drawing 1 without the hidden layer into its drawing 1, then drawing 2
    // with every layer into its drawing 3.
    ResetDesign();
    {
        ScriptedUi ui;
        ASSERT_EQ(ImportDrawingFile(theatre, kEveryKind, 1, 1, 1), 0) << ui.PromptLog();
        ASSERT_EQ(ImportDrawingFile(theatre, kEveryKind, 2, 3, 0), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const int16_t targets[2] = {1, 3};
    int32_t points = 0;
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(targets[d]);
        const Expected& e = expected[d];
        EXPECT_EQ(LiveOn(LineItems, targets[d], none), e.lines);
        EXPECT_EQ(LiveOn(TextItems, targets[d], none), e.texts);
        EXPECT_EQ(LiveOn(Rulers, targets[d], none), e.rulers);
        EXPECT_EQ(LiveOn(LightingPositions, targets[d], none), e.positions);
        EXPECT_EQ(LiveOn(SymbolPlacements, targets[d], none), e.symbols);
        points += e.points;
    }
    EXPECT_EQ(LiveOn(LineItems, 1, {hiddenLayer}), expected[0].lines) << "no hidden line came";
    // Every line has an id of its own, none of the source's, and every point follows one line.
    std::set<std::string> ids;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        EXPECT_EQ(l.Number, i);
        if (l.lineID.empty()) continue;
        EXPECT_EQ(sourceIds.count(l.lineID), 0u) << i;
        EXPECT_TRUE(ids.insert(l.lineID).second) << i;
    }
    ASSERT_EQ(PolylinePoints.UBound(), points);
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        ASSERT_EQ(ids.count(PolylinePoints(i).lineID), 1u) << "point " << i << " has no line";
}

TEST_F(TheatreImportTest, TheTheatreWrittenInTheOldFormatReadsBackItemForItem) {
    largedesign::GenerateLargeDesign();
    FileDirectory = folder_.File("");
    const auto units = Instruments;
    const auto positions = LightingPositions;
    const auto texts = TextItems;
    int32_t liveUnits = CountLiveRecords(Instruments);
    int32_t liveLines = CountLiveRecords(LineItems);
    const std::string path = folder_.File("theatre.ovp");
    {
        ScriptedUi ui;
        ASSERT_EQ(WriteLegacyPlotFile(path), 0) << ui.PromptLog();
    }
    ResetDesign();
    FileDirectory = folder_.File("");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    }
    EXPECT_EQ(CountLiveRecords(Instruments), liveUnits);
    EXPECT_EQ(Instruments.UBound(), liveUnits);
    EXPECT_EQ(LineItems.UBound(), liveLines);
    ASSERT_EQ(LightingPositions.UBound(), positions.UBound());
    for (int32_t i = 1; i <= positions.UBound(); ++i) {
        EXPECT_EQ(LightingPositions(i).Name, positions(i).Name) << i;
        EXPECT_FLOAT_EQ(LightingPositions(i).Height, positions(i).Height) << i;
    }
    // The first live units in the order written, field for field where the old format holds it.
    int32_t read = 0;
    for (int32_t i = 1; i <= units.UBound() && read < 50; ++i) {
        if (units(i).Flag != 0) continue;
        const Instrument& before = units(i);
        const Instrument& after = Instruments(++read);
        EXPECT_EQ(after.Number, before.Number) << i;
        EXPECT_FLOAT_EQ(after.X, before.X) << i;
        EXPECT_EQ(after.HolderNumber, before.HolderNumber) << i;
        EXPECT_EQ(after.GelNumber(1), before.GelNumber(1)) << i;
        EXPECT_EQ(after.ChannelNumber(1), before.ChannelNumber(1)) << i;
        EXPECT_EQ(after.CircuitNumber(1), before.CircuitNumber(1)) << i;
        EXPECT_EQ(after.Type.ToText(), before.Type.ToText()) << i;
    }
    EXPECT_EQ(read, 50);
    ASSERT_EQ(TextItems.UBound(), CountLiveRecords(texts));
}

// The number an old 16-bit assignment field carries of a text of the scroller's patch: its
// leading number when the text holds one that fits, else the field's own value.
int16_t ScrollerFieldOf(const std::string& patchText, int16_t own) {
    const double leading = vb::Val(patchText);
    if (vb::Trim(patchText).empty() || !(leading > -32769.0 && leading < 32768.0)) return own;
    return static_cast<int16_t>(leading);
}
std::string ScrollerTextOf(int16_t n) {
    return n == 0 ? std::string() : std::to_string(n);
}

// What an instrument record is once it has been through the old plot format: every field that
// format holds, as the unit had it; the scroller's unit, DMX address and control channel as the
// three old fields carry them (a moving light's address field is its own start address), read
// back into the scroller's patch and the unit number also into its old field; the unit on the
// default instrument layer, with the labels its fixture type's symbol gives; every other field as
// a fresh record has it.
Instrument ThroughTheOldFormat(const Instrument& b, int32_t index) {
    Instrument e;
    e.Index3D = index;
    e.Number = b.Number;
    e.Flag = b.Flag;
    e.Page = b.Page;
    e.Layer = DefaultLayerInst;
    e.Group = b.Group;
    e.Alias = b.Alias;
    e.Production = b.Production;
    e.ByColor = b.ByColor;
    e.BeamOn = b.BeamOn;
    e.BeamAngle = b.BeamAngle;
    e.BeamFocus = b.BeamFocus;
    e.Type = VariantValue(b.Type.ToText());  // the file holds the type as a text
    e.UseGraphic = b.UseGraphic;
    e.ViewXSection = b.ViewXSection;
    e.ViewFront = b.ViewFront;
    e.Purpose(1) = b.Purpose(1);
    e.Note = b.Note;
    e.Lamp = b.Lamp;
    e.IntLumens = b.IntLumens;
    e.Load = b.Load;
    e.X = b.X;
    e.Y = b.Y;
    e.Orientation = b.Orientation;
    e.Pitch = b.Pitch;
    e.Roll = b.Roll;
    e.Trim = b.Trim;
    e.Automated = b.Automated;
    const DmxAccessoryPatch& scroller = b.AccessoryPatches(kScrollerSlot);
    DmxAccessoryPatch& scrollerBack = e.AccessoryPatches(kScrollerSlot);
    e.UnitAssign = ScrollerFieldOf(scroller.Unit, b.UnitAssign);
    scrollerBack.Unit = ScrollerTextOf(e.UnitAssign);
    if (b.Automated != 0)
        e.DMXAssign = b.DMXAssign;
    else
        scrollerBack.DMXAddr = ScrollerTextOf(ScrollerFieldOf(scroller.DMXAddr, b.DMXAssign));
    scrollerBack.StartChan = ScrollerTextOf(ScrollerFieldOf(scroller.StartChan, b.ScrollerChannel));
    e.LegacyColor = b.LegacyColor;
    e.Gobo(1) = b.Gobo(1);
    if (b.Automated != 1 && b.Automated != 2 && !b.Gobo(1).empty()) e.NumGobos = 1;
    e.Accessory = b.Accessory;
    e.HolderNumber = b.HolderNumber;
    e.Position = b.Position;
    e.FocusX = b.FocusX;
    e.FocusY = b.FocusY;
    e.FocusZ = b.FocusZ;
    e.LegacyText = b.LegacyText;
    e.LegacyCircuit = b.LegacyCircuit;
    e.LegacyDimmer = b.LegacyDimmer;
    e.LegacyNumber = b.LegacyNumber;
    for (int k = 1; k <= 6; ++k) {
        e.GelNumber(k) = b.GelNumber(k);
        // A channel is held as a 16-bit number: an empty slot comes back as channel 0.
        e.ChannelNumber(k) = std::to_string(vb::CLng(vb::Val(b.ChannelNumber(k))));
        e.DimmerNumber(k) = b.DimmerNumber(k);
        e.CircuitNumber(k) = b.CircuitNumber(k);
    }
    e.GroupNumber(1) = b.GroupNumber(1);
    const FixtureType& type = FixtureTypes(b.Type.ToLong());
    const SymbolDefinition& symbol =
        SymbolLibrary(b.UseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1);
    for (int k = 1; k <= 10; ++k) {
        e.Labels(k).Flag = symbol.Texts(k).Flag;
        e.Labels(k).X = symbol.Texts(k).X;
        e.Labels(k).Y = symbol.Texts(k).Y;
    }
    return e;
}

TEST_F(TheatreImportTest, TheTheatreSavedAsTheOldFormatKeepsEveryFieldItHoldsUnitForUnit) {
    largedesign::GenerateLargeDesign();
    FileDirectory = folder_.File("");
    // Three units whose labels the designer moved off their type's places.
    std::vector<int32_t> moved;
    for (int32_t i = 1; i <= Instruments.UBound() && moved.size() < 3; ++i)
        if (Instruments(i).Flag == 0 &&
            (Instruments(i).Labels(1).X != 0 || Instruments(i).Labels(1).Y != 0)) {
            Instruments(i).Labels(1).X += 30.0f;
            Instruments(i).Labels(3).Y -= 12.5f;
            moved.push_back(i);
        }
    ASSERT_EQ(moved.size(), 3u) << "the theatre's units carry labels at their type's places";
    const auto units = Instruments;
    const auto symbols = SymbolLibrary;
    int32_t withUniverse = 0, live = 0, offDefaultLayer = 0, universesAbove1 = 0;
    for (int32_t i = 1; i <= units.UBound(); ++i) {
        if (units(i).Flag != 0) continue;
        ++live;
        withUniverse += !units(i).DMXUniverse(1).empty();
        universesAbove1 += units(i).DMXUniverse(1) != "" && units(i).DMXUniverse(1) != "1";
        offDefaultLayer += units(i).Layer != DefaultLayerInst;
    }
    ASSERT_GT(universesAbove1, 0) << "the theatre's patch spans several universes";
    const std::string path = folder_.File("theatre.ovp");
    std::string shown;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_TRUE(SaveDesignAs(path, false)) << ui.PromptLog();
        shown = ui.Prompts().at(0).text;
    }
    // The list before the save names the losses with their counts.
    for (const std::string& loss :
         {std::to_string(moved.size()) + " instruments lose their label places",
          std::to_string(withUniverse) + " instruments lose their DMX universes",
          std::to_string(offDefaultLayer) + " instruments leave their layers"})
        EXPECT_NE(shown.find(loss), std::string::npos) << loss << "\n" << shown;
    // and every other field of the theatre's units that the format does not hold.
    for (const char* loss : {"instruments lose their focus notes, focus states or hung marks",
                             "instruments lose their scroller's unit, DMX address or control",
                             "colour and circuit counts"})
        EXPECT_NE(shown.find(loss), std::string::npos) << loss << "\n" << shown;

    // Start-up has loaded the graphic symbols before the design opens.
    ResetDesign();
    SymbolLibrary = symbols;
    FileDirectory = folder_.File("");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    }
    ASSERT_EQ(Instruments.UBound(), live);
    int32_t read = 0, labelled = 0;
    for (int32_t i = 1; i <= units.UBound(); ++i) {
        if (units(i).Flag != 0) continue;
        ++read;
        SCOPED_TRACE("unit " + units(i).Number + " (record " + std::to_string(i) + ")");
        const Instrument& after = Instruments(read);
        EXPECT_RECORD_EQ(after, ThroughTheOldFormat(units(i), read), kInstrumentKeys);
        EXPECT_TRUE(after.Labels == TypeLabelPlaces(after));
        labelled += after.Labels(1).X != 0 || after.Labels(1).Y != 0;
        EXPECT_TRUE(after.DMXUniverse(1).empty());
    }
    EXPECT_GT(labelled, live / 2) << "labels off the symbols, not piled on them";
}

}  // namespace
}  // namespace plotfile_test
