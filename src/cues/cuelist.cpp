#include "cues/cuelist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/channellevel.h"
#include "cues/dmxstate.h"
#include "cues/exports/patchrows.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/pantilt.h"

namespace {

bool ReadNumber(const std::string& text, float& value) {
    std::string t = vb::Trim(text);
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty() || !vb::IsNumeric(t)) return false;
    value = vb::CSng(vb::CDbl(t));
    return true;
}

// Every link of a cue that points at a cue that moved (`from` to `to`) moves by `by`; a link to
// `gone` becomes 0. A link to a cue past the end names no cue that moved and stays as it is.
void ShiftLinks(int32_t from, int32_t to, int32_t by, int32_t gone) {
    for (int32_t i = 1; i <= CueList.UBound(); ++i) {
        std::string& link = CueList(i).Link;
        if (!vb::IsNumeric(link)) continue;
        const int32_t target = vb::CLng(vb::CDbl(link));
        if (target == gone)
            link = "0";
        else if (target >= from && target <= to && target > 0)
            link = std::to_string(target + by);
    }
}

// A moving fixture's pan and tilt levels recorded into cue n from its focus point.
void RecordAim(int16_t n, const Instrument& unit, const FixtureType& type) {
    float arm = MeasureSystem == 1 ? type.YLENI : type.YLENM / 25.4f;
    if (arm == 0.0f) arm = 12.0f;
    const float mult = static_cast<float>(UnitsPerFoot);
    float z = mult * unit.Trim;
    if (unit.HolderNumber >= 1 && LightingPositions.InRange(unit.HolderNumber))
        z = mult * LightingPositions(unit.HolderNumber).TrimL - arm;
    const float yoke = MeasureSystem == 1 ? type.LSShiftYI : type.LSShiftYM / 25.4f;
    SetMovingFixtureGeometry(unit.X, unit.Y, z, yoke, unit.Orientation, unit.Pitch, type.PAN,
                             type.TILT);
    float x = unit.FocusX, y = unit.FocusY, pan = 0, tilt = 0;
    FocusToPanTilt(x, y, mult * unit.FocusZ, pan, tilt, 0, 0, 0);
    const double degrees = 180.0 / 3.14159265358979;
    Cue& cue = CueList(n);
    const MoverAddresses a = MoverAddressesOf(unit, type);
    // The level the aim reads back: a range counted in 256 steps, so that the end of the range
    // gives 256, which the output cannot send (it would switch DMX output off): it is held at
    // the last level, 255.
    auto level = [&](float angle, float range) {
        if (range == 0.0f) return int16_t{0};
        const int32_t v = vb::CLng(angle * degrees / range * 256.0);
        return static_cast<int16_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    if (a.hasDimmer && a.intensity >= 1 && a.intensity <= kDmxChannels)
        cue.Levels(a.intensity) = CueList(0).Levels(a.intensity);
    if (a.pan >= 1 && a.pan <= kDmxChannels) cue.Levels(a.pan) = level(pan, type.PAN);
    if (a.tilt >= 1 && a.tilt <= kDmxChannels) cue.Levels(a.tilt) = level(tilt, type.TILT);
}

// What Record says of the automated units it left out of cue n: the units named (the first
// dozen of them) with their universes, and called what they are: moving fixtures (mirrors and
// heads), LED or colour-changing fixtures, or automated fixtures when they are of both kinds.
std::string LeftOutUnitsText(int16_t n, int16_t universe, const std::vector<int32_t>& units) {
    constexpr size_t kNamed = 12;
    const auto moves = [](int32_t i) {
        return Instruments(i).Automated == 1 || Instruments(i).Automated == 2;
    };
    const bool allMove = std::all_of(units.begin(), units.end(), moves);
    const bool noneMoves = std::none_of(units.begin(), units.end(), moves);
    const bool one = units.size() == 1;
    const std::string kind =
        allMove     ? (one ? "moving fixture" : "moving fixtures")
        : noneMoves ? (one ? "LED or colour-changing fixture" : "LED and colour-changing fixtures")
                    : "automated fixtures";
    std::string names;
    for (size_t k = 0; k < units.size() && k < kNamed; ++k) {
        const Instrument& unit = Instruments(units[k]);
        names += (k == 0                  ? ""
                  : k + 1 == units.size() ? " and "
                                          : ", ") +
                 ExportUnitName(unit) + " (universe " +
                 std::to_string(UniverseOfText(unit.DMXUniverse(1))) + ")";
    }
    if (units.size() > kNamed) names += " and " + std::to_string(units.size() - kNamed) + " more";
    return "Cue " + std::to_string(n) + " holds the levels of DMX universe " +
           std::to_string(universe) + ", the universe chosen in the DMX set-up, so " +
           (one ? "this " : "these ") + kind + ", patched to another universe, " +
           (one ? "was" : "were") + " left out of it: " + names + ". Choose " +
           (one ? "its" : "their") + " universe in the DMX set-up to record " +
           (one ? "it." : "them.");
}

}  // namespace

std::string CueTimeText(float seconds) {
    return vb::CStr(seconds);
}

bool ReadCueTime(const std::string& text, float& seconds) {
    return ReadNumber(text, seconds);
}

void SavePreset(int16_t n, const std::string& link, const CueFieldTexts& fields) {
    if (n < 1 || !CueList.InRange(n) || !CueList.InRange(0)) return;
    Cue& cue = CueList(n);
    cue = CueList(0);
    cue.Link = link;
    ReadNumber(fields.FadeIn, cue.FadeIn);
    ReadNumber(fields.FadeOut, cue.FadeOut);
    ReadNumber(fields.Delay, cue.Delay);
    ReadNumber(fields.Wait, cue.Wait);
    cue.Follow = vb::UCase(vb::Trim(fields.Follow)) == "YES" ? int16_t{-1} : int16_t{0};
    cue.Note = fields.Note;
    if (!Instruments.IsCreated()) return;
    // The cue's levels are those of one universe: a unit patched to another one writes nothing.
    const int16_t universe = PatchUniverse();
    std::vector<int32_t> leftOut;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = UnitFixtureType(unit);
        if (!type) continue;
        if (unit.Automated != 0) {
            if (UniverseOfText(unit.DMXUniverse(1)) != universe)
                leftOut.push_back(i);
            else
                ResumeNextStep([&] { RecordAim(n, unit, *type); });
            continue;
        }
        // A conventional unit's dimmers keep the live level (a moving fixture recorded earlier
        // may have written its pan or tilt there).
        for (int16_t k = 1; k <= std::min<int16_t>(type->NumCircuits, kInstrumentCircuits); ++k) {
            const int32_t d = unit.DimmerNumber(k);
            if (UniverseOfText(unit.DMXUniverse(k)) != universe) continue;
            if (d >= 1 && d <= kDmxChannels) cue.Levels(d) = CueList(0).Levels(d);
        }
    }
    if (!leftOut.empty())
        MsgBox(LeftOutUnitsText(n, universe, leftOut), vbOKOnly | vbInformation, "Record Cue");
}

void InsertPreset(int16_t n) {
    if (!CueList.IsCreated()) CueList.ReDim(0, 0);
    const int32_t last = CueList.UBound() + 1;
    if (n < 1) n = 1;
    if (n > last) n = static_cast<int16_t>(last);
    ShiftLinks(n, last - 1, 1, -1);  // the cues n to the former last move one down
    CueList.ReDimPreserve(last);
    CueList(last) = Cue{};
    if (last < 2) return;
    for (int32_t i = last; i >= n; --i) {
        CueList(i) = CueList(i - 1);
        CueList(i).Name = std::to_string(i);
    }
}

void DeletePreset(int16_t n) {
    if (!CueList.IsCreated() || CueList.UBound() < 2) return;
    const int32_t last = CueList.UBound();
    if (n < 1 || n > last) return;
    for (int32_t i = n; i < last; ++i) {
        CueList(i) = CueList(i + 1);
        CueList(i).Name = std::to_string(i);
    }
    CueList.ReDimPreserve(last - 1);
    ShiftLinks(n + 1, last, -1, n);  // the cues after n moved one up
}
