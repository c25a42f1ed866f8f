#pragma once
// Files of the binary formats of older versions, written field by field by the tests themselves
// as those versions laid them out, so that the readers meet files they did not write.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace legacytest {

struct OldBytes {
    std::string b;
    OldBytes& I16(int v) {
        const auto n = static_cast<int16_t>(v);
        b.append(reinterpret_cast<const char*>(&n), 2);
        return *this;
    }
    OldBytes& I32(int64_t v) {
        const auto n = static_cast<int32_t>(v);
        b.append(reinterpret_cast<const char*>(&n), 4);
        return *this;
    }
    OldBytes& Sng(float v) {
        b.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    // A counted text; the characters are taken as they stand (Windows-1252 bytes).
    OldBytes& Txt(std::string_view t) {
        I16(static_cast<int>(t.size()));
        b += t;
        return *this;
    }
    OldBytes& Fixed(std::string_view t, size_t n) {
        std::string s(t.substr(0, n));
        s.resize(n, ' ');
        b += s;
        return *this;
    }
    OldBytes& VarText(std::string_view t) { return I16(8).Txt(t); }
    OldBytes& VarInt(int v) { return I16(2).I16(v); }
    OldBytes& Repeat16(int count, int v) {
        for (int i = 0; i < count; ++i) I16(v);
        return *this;
    }
};

// What the old header of a test file holds.
struct OldHeader {
    float grid = 24.0f;
    int pageSize = 2;
    float findWidth = 0.4f;
    int circuitMax = 0;
    std::vector<std::string> drawingNames;  // as many pairs as the version has
    std::string drawingCount = "3";
    std::string layer1 = "Walls";
};

// The first block, fields 1 to 139, as a file of version v lays it out.
inline void WriteOldHeader(OldBytes& f, std::string_view version, double v, const OldHeader& h) {
    f.I16(0).Txt(version).Sng(h.grid);
    if (v > 1) f.I32(7).I16(8);
    if (v > 4) f.I32(9).I16(10);
    if (v > 1) f.Txt("C:\\OLD\\SYMBOLS.SYM");
    f.I16(960).I16(1).I16(12).I16(1);
    for (int c = 0; c < 9; ++c) f.I32(0x010101 * (c + 1));
    if (v > 1) f.I32(0x123456);
    if (v > 2) f.I32(0x00FF00);
    for (const char* t : {"Old Hall", "Old Show", "Designer", "Director", "Draftsman"}) f.Txt(t);
    if (v > 1) {
        for (size_t d = 0; d < h.drawingNames.size(); ++d)
            f.Txt(h.drawingNames[d]).Txt(std::to_string(d + 1));
        f.Txt(h.drawingCount).Txt("kept");
    }
    if (v > 1.9) f.I16(-1);
    if (v > 1) f.I16(0).I16(-1).I16(0);
    f.I16(4).Txt("Stage Pin").I16(static_cast<int16_t>(h.circuitMax)).I16(2400).I16(2400);
    for (const char* font : {"Arial", "Arial", "Arial", "Arial"}) f.Txt(font).Sng(10.0f);
    f.Txt("Arial");
    f.I16(3).Sng(1.0f).Sng(100.0f).Sng(200.0f).Sng(0.5f).I16(h.pageSize).Sng(10.0f).Sng(20.0f);
    f.Sng(30.0f).Sng(40.0f).I16(0).Sng(h.findWidth).Sng(11.0f).Sng(8.5f).I16(0).I16(-1);
    if (v > 4.8) f.I16(0).I16(0);
    if (v > 4) f.I16(0);
    f.I16(0).Txt("1/2\" = 1'-0\"").Txt("0.3").Txt("Arial").I32(0).I32(0);
    if (v > 3) f.I32(0).I32(0).I32(0).Repeat16(5, 0);
    f.Repeat16(21, -1);
    for (int layer = 1; layer <= 10; ++layer)
        f.I16(-1).Txt(layer == 1 ? h.layer1 : "Layer " + std::to_string(layer)).I32(layer);
    if (v > 1) f.I16(2).Sng(24.0f).I16(3).Sng(36.0f).I16(0).I16(0);
}

// One instrument record of version v: unit 5 at (10, 20), channel 7, dimmer 8, circuit "C9",
// colour "R02" (or the six colours 1..6 of files from 4.9 on).
inline void WriteOldInstrument(OldBytes& f, double v, const std::string& colour = "R02") {
    f.I16(5).I16(0);
    if (v > 1.9) f.I16(2);
    if (v > 1) f.I16(3).Txt("alias");
    if (v > 1.9) f.Txt("prod").I16(0);
    f.I16(0).I16(0).I16(0);
    if (v > 3)
        f.Txt("2");
    else
        f.I16(0).VarText("2");
    if (v > 2) f.I16(0).I16(0).I16(0);
    if (v > 1.9)
        f.Txt("Front wash");
    else
        f.I16(0).VarText("Front wash");
    if (v > 1.9) f.Txt("a note");
    if (v > 1.9)
        f.Txt("HPL575");
    else
        f.I16(0).VarInt(575);
    f.I16(0).I16(575).Sng(10.0f).Sng(20.0f).I16(90);
    if (v > 4) f.Sng(0).Sng(0);
    f.Sng(18.0f).I16(0);
    if (v > 1) f.I16(4);
    if (v > 1.9) f.I16(101);
    if (v > 4.8) f.I16(12);
    if (v > 1) f.I16(1).I16(70);
    f.I16(1).Txt(colour);
    if (v >= 4.9)
        for (int k = 1; k <= 6; ++k) f.Txt(k == 1 ? colour : std::to_string(k));
    if (v > 1.9) f.Txt("G1");
    f.Txt("").I16(0);
    if (v > 1) f.Txt("1st Electric");
    f.Sng(1).Sng(2).Sng(3);
    if (v > 1.9) f.Txt("kept");
    f.I16(1);
    if (v > 1.9)
        f.Txt("C9");
    else
        f.I16(0).VarText("C9");
    if (v > 1) f.I16(8).I16(7);
    if (v > 1 && v >= 4.9)
        for (int k = 1; k <= 6; ++k)
            f.I16(k == 1 ? 7 : 0).I16(k == 1 ? 8 : 0).Txt(k == 1 ? "C9" : "");
    if (v > 1.9) f.I16(4);
}

// Everything after the instruments, empty but for what the version must carry: no placed
// symbols, positions or kinds, `circuitMax` circuit rows, no dimmers or channels, lines, texts,
// rulers or cues, and an empty fixture library.
inline void WriteOldEmptyRest(OldBytes& f, double v, int circuitMax = 0) {
    f.I16(0);         // placed symbols
    f.I16(0).I16(0);  // positions, kinds
    f.I16(0).I16(circuitMax);
    for (int c = 1; c <= circuitMax; ++c) {
        if (v > 1.9)
            f.Txt(std::to_string(c));
        else
            f.I16(c);
        f.I16(0);
        if (v > 1.9) f.I16(1);
        if (v > 1) f.I16(0);
        f.Txt("").I16(1200).Sng(0).Sng(0).Sng(0).Sng(0).I16(0).Txt("").I16(0);
    }
    f.I16(0).I16(0);  // dimmers, channels
    f.I16(0).I16(0);  // lines, texts
    if (v > 1.9) f.I16(0);
    f.I16(0).I16(0);         // cues
    f.I16(0).I16(0).I16(0);  // fixture types, lamps, gels
    if (v > 1.9) f.I16(0);   // gobos
}

// A lighting position of version v: kind, pipes, spacing, height, thickness and label place.
struct OldPosition {
    int type = 1;
    int pipes = 1;
    float spacing = 0, height = 0;
    int thickness = 2;
    float x = 250, labelX = 0;
    std::string name = "Pipe";
};
inline void WriteOldPosition(OldBytes& f, double v, const OldPosition& p) {
    f.I16(1).I16(0);
    if (v > 1.9) f.I16(1);
    f.Txt(p.name).I16(p.type);
    if (v > 1) f.I16(2);
    if (v > 2) f.I16(0);
    f.Sng(1).Sng(2).Sng(3).Sng(4).I16(0).Sng(30).I16(2).Sng(50).I16(p.pipes).Sng(p.height);
    f.Sng(p.spacing).I16(p.thickness).I16(0);
    for (float value :
         {p.x, 100.0f, 500.0f, 100.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, p.labelX, 0.0f})
        f.Sng(value);
    f.Sng(0).Sng(0).I16(0).Sng(18).Sng(20).I16(0);
}
// A rigging kind of version v: number of pipes, height, length, spacing.
inline void WriteOldKind(OldBytes& f, double v, int pipes, float height, float length,
                         float spacing, std::string_view name = "Kind") {
    f.Txt(name).I16(pipes).Sng(height).Sng(length).Sng(spacing).Sng(40);
    if (v > 1) f.I16(0).Sng(21).Sng(22).I16(0);
}
// A line item of version v on stored layer 2, with a label and font name.
inline void WriteOldLine(OldBytes& f, double v, std::string_view label, std::string_view font,
                         float fontSize) {
    f.I16(1).I16(0);
    if (v > 1.9) f.I16(1);
    if (v > 1) f.I16(0).I16(2);
    f.I16(7).I16(0);
    if (v > 1.9)
        f.Fixed(label, 20);
    else
        f.Txt(label);
    f.Sng(0).Sng(0).Sng(100).Sng(0);
    if (v > 1) f.Sng(1).Sng(2);
    for (int k = 0; k < 6; ++k) f.Sng(0);
    if (v > 1) f.I16(0).I16(0);
    f.Sng(0).Sng(0);
    if (v > 1.9)
        f.Fixed(font, 20);
    else
        f.Txt(font);
    f.Sng(fontSize).Sng(0).Sng(0).I16(1).I16(0).I16(1);
}

// A placed symbol of version v at (5, 6), stored layer 5, type 2 ("Chair" from 3.1 on); its
// purpose as the version holds it: a text from 3.1, else an int16 and a variant (a text or,
// when purposeNumber is not negative, that number).
inline void WriteOldPlacement(OldBytes& f, double v, std::string_view purpose, int purposeNumber) {
    f.I16(3).I16(0);
    if (v > 1.9) f.I16(2);
    f.I16(2);
    if (v > 3) f.Txt("Chair");
    if (v > 1) f.I16(0).I16(5).Sng(1.5f);
    if (v > 3)
        f.Txt(purpose);
    else if (purposeNumber >= 0)
        f.I16(1).VarInt(purposeNumber);
    else
        f.I16(static_cast<int>(purpose.size())).VarText(purpose);
    f.Sng(5).Sng(6).I16(45).Txt("");
    for (int k = 1; k <= 10; ++k)
        f.I16(0)
            .Sng(0)
            .Sng(0)
            .Txt(k == 1 ? "SEAT" : "")
            .I16(0)
            .Txt("Arial")
            .Sng(8)
            .I16(0)
            .I16(0)
            .I16(0);
}

// A placed symbol of version v whose every text is empty (its purpose an empty variant before
// 3.1), numbered `number`.
inline void WriteOldBarePlacement(OldBytes& f, double v, int number) {
    f.I16(number).I16(0);
    if (v > 1.9) f.I16(1);
    f.I16(1);
    if (v > 3) f.Txt("");
    if (v > 1) f.I16(0).I16(5).Sng(1.0f);
    if (v > 3)
        f.Txt("");
    else
        f.I16(0).I16(0);  // an ignored length, then an empty variant
    f.Sng(5.0f * number).Sng(6).I16(0).Txt("");
    for (int k = 1; k <= 10; ++k)
        f.I16(0).Sng(0).Sng(0).Txt("").I16(0).Txt("").Sng(0).Repeat16(3, 0);
}

// A text item of version v whose text and font name are empty.
inline void WriteOldBareText(OldBytes& f, double v, int number) {
    f.I16(number).I16(0);
    if (v > 1.9) f.I16(1);
    if (v > 1) f.I16(0).I16(2);
    f.Txt("").Sng(10.0f * number).Sng(20).I16(0).Txt("").Sng(0).Repeat16(3, 0);
}

}  // namespace legacytest
