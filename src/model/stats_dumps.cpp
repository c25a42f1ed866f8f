/*
 * Writes the program's tables out as plain text for inspection. A Print function takes a table
 * from record 1 to its upper bound, appends labelled values to a Dump, and passes it to Publish,
 * which replaces InfoText and opens the info window when show is 0. Deleted records are listed
 * with their Flag rather than left out, though unused polyline points and symbol slots are skipped
 * in some dumps. Publishing comes last, so a failure while a dump is being built leaves the
 * earlier InfoText in place.
 */
#include "model/stats_dumps.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_infowindow.h"
#include "platform/ui/userinterface.h"

namespace {

// Numbers in the general number format.
std::string Num(int32_t v) {
    return vb::CStr(v);
}
std::string Num(float v) {
    return vb::CStr(v);
}

// Builds a dump: the header, then entries.
class Dump {
  public:
    explicit Dump(std::string header) : text_(std::move(header)) {}

    // Starts an entry on a new line: NewLineText and `lead` (the index).
    Dump& Entry(const std::string& lead) {
        // The line break goes before the entry, so a dump ends without one unless the entry adds
        // its own. Entries that finish with NewLine() are therefore followed by a blank line
        // before the next entry.
        text_ += NewLineText;
        text_ += lead;
        return *this;
    }
    // A label and its value.
    Dump& Field(const char* label, const std::string& value) {
        // No separator is added: the label brings its own leading spaces and equals sign, as in "
        // Flag=" followed by "-1".
        text_ += label;
        text_ += value;
        return *this;
    }
    // Callers widen small integer fields with int32_t{x}. The braces refuse a narrowing
    // conversion, so a field later changed to a larger type stops the build instead of being cut
    // short silently.
    Dump& Field(const char* label, int32_t value) { return Field(label, Num(value)); }
    Dump& Field(const char* label, float value) { return Field(label, Num(value)); }
    Dump& Text(const std::string& text) {
        text_ += text;
        return *this;
    }
    Dump& NewLine() { return Text(NewLineText); }
    // The reference is valid only as long as the Dump lives; Publish assigns the text to InfoText
    // while its caller still holds the Dump.
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

// Puts the dump into InfoText and shows it when asked, in a window captioned with the name of
// the table, so that two dumps open side by side tell which is which.
void Publish(const Dump& dump, int16_t show, const char* caption) {
    // InfoText is replaced whatever show says, so a caller passing a nonzero value gets the text
    // without a window.
    InfoText = dump.str();
    if (show == 0) ShowInfoWindow(std::string(caption));
}

// One vertex line of a polyline entry.
void PointLine(Dump& dump, const PolylinePoint& p) {
    // The break comes first, so vertex lines hang below the entry already begun, without closing
    // it.
    dump.NewLine()
        .Field("   Polyline Point LineID = ", p.lineID)
        .Field("   idx = ", p.idx)
        .Field("   Flag = ", int32_t{p.Flag})
        .Field("    X = ", p.X)
        .Field("    Y = ", p.Y);
}

}  // namespace

void PrintInstrumentData(int16_t show) {
    // The count in the header is the table's upper bound, so it includes deleted instruments.
    const int32_t n = Instruments.UBound();
    Dump dump("Instrument Array Data - " + Num(n) + " items");
    for (int32_t i = 1; i <= n; ++i) {
        const Instrument& u = Instruments(i);
        // The position name is looked up through HolderNumber. An instrument on no position reads
        // record 0, whose name is empty, and shows "  Pipe=0-". A HolderNumber outside
        // LightingPositions raises a failure that goes to the caller, and no dump is published.
        dump.Entry(Num(i))
            .Field(" Index3D=", u.Index3D)
            .Field(" Num=", u.Number)
            .Field(" Flag=", int32_t{u.Flag})
            .Field(" Type=", u.Type.ToText())
            .Field("  Pipe=", int32_t{u.HolderNumber})
            .Field("-", LightingPositions(u.HolderNumber).Name)
            .Field("  X=", u.X)
            .Field(" Y=", u.Y)
            .Field(" FocX=", u.FocusX)
            .Field(" FocY=", u.FocusY)
            .Field(" Rot=", int32_t{u.Orientation})
            .Field(" Gel1=", u.GelNumber(1))
            .Field(" Gel7=", u.GelNumber(7))
            .Field(" Gel13=", u.GelNumber(13))
            .Field(" Gobo-Gate1=", u.Gobo(1))
            .Field(" Gobo-Gate2=", u.Gobo(2))
            .Field(" Gobo-Rotator1=", u.Gobo(3))
            .Field(" Gobo-Rotator2=", u.Gobo(4));
    }
    Publish(dump, show, "Instrument Array Data");
}

void PrintInstrumentInventoryData(int16_t show) {
    Dump dump("Instrument Inventory Array Data");
    // A table with upper bound 0 skips the loop, and the header alone is published.
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& t = FixtureTypes(i);
        // The value labelled Number is SortIndex, the key of SymbolIndexSort. The record's present
        // place is the number that starts the entry, and the two can differ after another sort.
        dump.Entry(Num(i))
            .Field("  Flag=", int32_t{t.Flag})
            .Field(" Number=", t.SortIndex)
            .Field("  Type=", t.Type)
            .Field("  TypeMod=", t.TypeMod)
            .Field("  Model=", t.Model)
            .Field("  Manuf=", t.Manuf)
            .Field("  Moving Light=", int32_t{t.Moveable});
    }
    Publish(dump, show, "Instrument Inventory Array Data");
}

void PrintGelInventoryData(int16_t show) {
    Dump dump("Gel Inventory Array Data");
    for (int32_t i = 1; i <= Gels.UBound(); ++i) {
        const GelColor& g = Gels(i);
        dump.Entry(Num(i))
            .Field("  Flag=", int32_t{g.Flag})
            .Field(" Manufacturer=", g.Manuf)
            .Field("  Number=", int32_t{g.ColorNumber})
            .Field("  Name=", g.ColorName)
            .Field("  Category=", g.Category);
    }
    Publish(dump, show, "Gel Inventory Array Data");
}

void PrintGoboInventoryData(int16_t show) {
    Dump dump("Gobo Inventory Array Data");
    for (int32_t i = 1; i <= Gobos.UBound(); ++i) {
        const GoboPattern& g = Gobos(i);
        dump.Entry(Num(i))
            .Field("  Flag=", int32_t{g.Flag})
            .Field(" Manufacturer=", g.Manuf)
            .Field("  Number=", g.Number)
            .Field("  Name=", g.Name)
            .Field("  Category=", g.Category)
            .NewLine();
    }
    Publish(dump, show, "Gobo Inventory Array Data");
}

void PrintLampInventoryData(int16_t show) {
    Dump dump("Lamp Inventory Array Data");
    for (int32_t i = 1; i <= Lamps.UBound(); ++i) {
        const LampType& l = Lamps(i);
        // The labels follow the gobo dump, but the values are the lamp's own: Number shows the
        // Code, Name the Wattage and Category the Base.
        dump.Entry(Num(i))
            .Field("  Flag=", int32_t{l.Flag})
            .Field(" Manufacturer=", l.Manuf)
            .Field("  Number=", l.Code)
            .Field("  Name=", int32_t{l.Wattage})
            .Field("  Category=", l.Base)
            .NewLine();
    }
    Publish(dump, show, "Lamp Inventory Array Data");
}

void PrintTextData(int16_t show) {
    Dump dump("Text Array Data");
    for (int32_t i = 1; i <= TextItems.UBound(); ++i) {
        const TextItem& t = TextItems(i);
        dump.Entry(Num(i))
            .Field("  Num=", t.Number)
            .Field("  Flag=", int32_t{t.Flag})
            .Field("  Page=", int32_t{t.Page})
            .Field("  Layer=", int32_t{t.Layer})
            .Field("  Text=", t.TextString)
            .Field("  Group=", t.Group)
            .Field("  SX=", t.X)
            .Field("  SY=", t.Y)
            .Field("  FontSize=", t.FontSize)
            .NewLine();
    }
    Publish(dump, show, "Text Array Data");
}

void PrintLightingPositionData(int16_t show) {
    Dump dump("Lighting Position Array Data");
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
        const LightingPosition& p = LightingPositions(i);
        // The leading index is what an instrument's HolderNumber refers to; Num is the position's
        // own Number. Compare the index, not Num, with the Pipe value of the instrument dump.
        dump.Entry(Num(i))
            .Field("  Num=", p.Number)
            .Field("  Name=", p.Name)
            .Field("  Flag=", int32_t{p.Flag})
            .Field("  Type=", int32_t{p.Type})
            .Field("  Page=", int32_t{p.Page})
            .Field("  Weight=", p.Weight)
            .Field("  Length=", p.Length)
            .Field("  Group=", p.Group)
            .Field("  X=", p.X)
            .Field("  Y=", p.Y)
            .Field("  Rotation=", int32_t{p.Orientation})
            .NewLine();
    }
    Publish(dump, show, "Lighting Position Array Data");
}

void PrintLineData(int16_t show) {
    // The points in use of every polyline, gathered in one pass in table order.
    std::unordered_map<std::string, std::vector<int32_t>> pointsOf;
    // Grouping first lets each polyline find its points by one look-up instead of a scan of the
    // whole point table. If points 1 and 3 belong to line A and point 2 to line B, A gets {1, 3}
    // and B gets {2}. The order is that of the table, not of idx.
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        if (PlotPolyPointInUse(PolylinePoints(i))) pointsOf[PolylinePoints(i).lineID].push_back(i);

    Dump dump("Graphic Line Array Data");
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        const bool polyline = l.Type == kShapePolyline;
        if (polyline)
            dump.Entry("PolyLine " + Num(i) + " : " + l.lineID);
        else
            dump.Entry(Num(i));
        // Closed is printed for polylines alone; the fields around it are common to all shapes.
        dump.Field("  Num=", l.Number).Field("  Flag=", int32_t{l.Flag});
        if (polyline) dump.Field("  Closed=", int32_t{l.Closed});
        dump.Field("  Page=", int32_t{l.Page})
            .Field("  Layer=", int32_t{l.Layer})
            .Field("  Purpose=", int32_t{l.Purpose});
        // An arc is described by its centre and angles, so its entry ends here and the end points,
        // aspect and vertex lines below are passed over.
        if (l.Type == kShapeArc) {
            dump.Text("  Type=ARC")
                .Field("  Center X=", l.CenterX)
                .Field("  Center Y=", l.CenterY)
                .Field("  Start Angle=", l.AngleStart)
                .Field("  End Angle=", l.AngleEnd);
            continue;
        }
        dump.Field("  Type=", int32_t{l.Type})
            .Field("  SX=", l.X1)
            .Field("  SY=", l.Y1)
            .Field("  EX=", l.X2)
            .Field("  EY=", l.Y2);
        // This is a range test on the shape constants, so it depends on their numeric order: a new
        // shape numbered between the two would print its Aspect as well.
        if (l.Type >= kShapeLine && l.Type <= kShapeEllipse) dump.Field("  Aspect=", l.Aspect);
        if (polyline) {
            // find is used because operator[] would insert an empty list for a polyline without
            // points. Such a polyline simply gets no vertex lines.
            const auto found = pointsOf.find(l.lineID);
            if (found != pointsOf.end())
                for (int32_t p : found->second) PointLine(dump, PolylinePoints(p));
        }
    }
    Publish(dump, show, "Graphic Line Array Data");
}

void PrintPolyPointData(int16_t show, const VbArray<PolylinePoint>& points) {
    Dump dump("PolyLine Point Array Data");
    // Every point of the given array is listed, in use or not, whereas PrintLineData drops those
    // that PlotPolyPointInUse rejects. A point seen here but missing there is one not in use.
    for (int32_t i = 1; i <= points.UBound(); ++i) {
        const PolylinePoint& p = points(i);
        dump.Entry("PolyPoint: " + Num(i))
            .Field("   Polyline Point LineID = ", p.lineID)
            .Field("   idx = ", p.idx)
            .Field("   Flag = ", int32_t{p.Flag})
            .Field("    X = ", p.X)
            .Field("    Y = ", p.Y);
    }
    Publish(dump, show, "PolyLine Point Array Data");
}

void PrintLineSymbolData(int16_t show, const SymbolDefinition& symbol) {
    try {
        Dump dump("Symbol Line Array Data");
        for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
            const SymbolPrimitive& slot = symbol.Lines(k);
            // A free slot is skipped and the scan goes on, so used slots behind a gap are still
            // listed.
            if (slot.Flag == 0) continue;
            dump.NewLine();
            const bool polyline = slot.Type == kSymbolPolyline;
            // The line break has already been added at this point, so a slot of any other type
            // leaves an empty line in the dump and no text.
            if (slot.Type != kSymbolLine && slot.Type != kSymbolRectangle && !polyline) continue;
            // A polyline gets a second break and so stands below a blank line: slot 1 as a line
            // gives a break and "Line     1", slot 2 as a polyline gives two breaks and "PolyLine
            // 2".
            if (polyline)
                dump.NewLine().Text("PolyLine " + Num(k));
            else
                dump.Text("Line     " + Num(k));
            dump.Field("  Flag=", int32_t{slot.Flag})
                .Field("  Type=", int32_t{slot.Type})
                .Field("  SX=", slot.StartX)
                .Field("  SY=", slot.StartY)
                .Field("  EX=", slot.EndX)
                .Field("  EY=", slot.EndY);
            if (!polyline) continue;
            const VbArray<PolylinePoint> points = GetSymbolPolyPointsAsIs(slot.lineID);
            // The lineID is checked again for each point, so points of other lines in the returned
            // array are not printed under this slot.
            for (int32_t p = 1; p <= points.UBound(); ++p)
                if (points(p).lineID == slot.lineID) PointLine(dump, points(p));
        }
        Publish(dump, show, "Graphic Symbol Array Data");
    } catch (const std::exception&) {
        MsgBox("an error was encountered in module:  DBFUNC.PrintLineSymbolData", vbOKOnly);
        // The fallback opens its window even if the caller asked for none, and it describes the
        // library's current symbol, which need not be the one passed in. It runs outside the try
        // block, so a failure in it reaches the caller.
        PrintCurrentSymbolData(0);
    }
}

void PrintCurrentSymbolData(int16_t show) {
    const SymbolDefinition& symbol = SymbolLibrary(CurrentLibrarySymbol);
    Dump dump("Current Graphic # " + Num(CurrentLibrarySymbol) + "  Graphic Name: " + symbol.Name);
    dump.NewLine();
    // The listing ends at the first slot whose Flag is 0: with slots 1, 2 and 4 used, 1 and 2
    // appear and 4 does not. The slot count is tested first, so Lines is not read past its last
    // slot when all are used.
    for (int k = 1; k <= kSymbolPrimitiveSlots && symbol.Lines(k).Flag != 0; ++k) {
        const SymbolPrimitive& slot = symbol.Lines(k);
        dump.Text(Num(k))
            .Field("  Flag=", int32_t{slot.Flag})
            .Field("  Type=", int32_t{slot.Type})
            .Field("  Closed=", int32_t{slot.Closed})
            .Field("  Layer=", int32_t{slot.Layer})
            .Field("  Simplified=", int32_t{slot.Simplified})
            .NewLine();
    }
    Publish(dump, show, "Graphic Symbol Array Data");
}
