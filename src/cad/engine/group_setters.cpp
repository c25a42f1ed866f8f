#include "cad/engine/group_setters.h"

#include <type_traits>

#include "cad/engine/designedits.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "render/redrawhooks.h"

namespace {

// Record i of the table is a member to change: live, on `page`, in the
// group, on a layer of `layers` that is not frozen.
template <class T>
bool IsMember(const T& rec, int32_t group, int16_t page, const VbArray<Layer>& layers) {
    if (rec.Page != page || rec.Flag != 0 || rec.Group != group) return false;
    return layers.InRange(rec.Layer) && layers(rec.Layer).Freeze == 0;
}

// Calls change(record, index) for every member of one table; a member it changed counts as an
// edit of the design.
template <class T, class Change>
void ForMembers(VbArray<T>& table, int32_t group, Change&& change, int16_t page = CurrentDrawing,
                const VbArray<Layer>& layers = Layers) {
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        if (!IsMember(table(i), group, page, layers)) continue;
        const T before = table(i);
        change(table(i), i);
        if (!(table(i) == before)) NoteDesignEdit();
    }
}

// Calls change on the members of all nine tables in the family's order.
template <class Change>
void ForMembersOfAllTables(int32_t group, Change&& change) {
    ForMembers(Rulers, group, change);
    ForMembers(LineItems, group, change);
    ForMembers(LightingPositions, group, change);
    ForMembers(Cables, group, change);
    ForMembers(GripItems, group, change);
    ForMembers(Instruments, group, change);
    ForMembers(Distros, group, change);
    ForMembers(TextItems, group, change);
    ForMembers(SymbolPlacements, group, change);
}

template <class Change>
void ForMemberLines(int32_t group, Change&& change) {
    if (DesignEditRefused()) return;
    ForMembers(LineItems, group, [&](LineItem& line, int32_t) { change(line); });
}

// The text setters' erase, change and redraw of each member.
template <class Change>
void ChangeMemberTexts(int32_t group, Change&& change) {
    if (DesignEditRefused()) return;
    ForMembers(TextItems, group, [&](TextItem& text, int32_t i) {
        Surface* picture = PlanPicture();
        if (picture) {
            picture->SetForeColor(picture->BackColor());
            picture->SetFillColor(picture->BackColor());
        }
        DrawTextItem(i);
        change(text);
        if (picture) {
            const uint32_t colour = Layers(text.Layer).Color;
            picture->SetForeColor(colour);
            picture->SetFillColor(colour);
        }
        DrawTextItem(i);
    });
}

float PerFoot(float value) {
    // Without units per foot there is no trim to store; the value stays as given.
    return UnitsPerFoot != 0 ? value / UnitsPerFoot : value;
}

}  // namespace

void SetGroupLayer(int32_t group, int16_t layer) {
    if (DesignEditRefused()) return;
    ForMembersOfAllTables(group, [&](auto& rec, int32_t i) {
        rec.Layer = layer;
        if constexpr (std::is_same_v<std::decay_t<decltype(rec)>, Cable>) ComputeCableLength(i, -1);
    });
}

void SetGroupColor(int32_t group, uint32_t colour) {
    if (DesignEditRefused()) return;
    ForMembersOfAllTables(group, [&](auto& rec, int32_t) { rec.ObjectColor = colour; });
}

void SetGroupLinePurpose(int32_t group, int16_t purpose) {
    ForMemberLines(group, [&](LineItem& l) { l.Purpose = purpose; });
}

void SetGroupLineLayer(int32_t group, int16_t layer, int16_t page) {
    if (DesignEditRefused()) return;
    ForMembers(
        LineItems, group, [&](LineItem& l, int32_t) { l.Layer = layer; }, page, SymbolLayers);
}

void SetGroupLineSimplified(int32_t group, int16_t flag, int16_t page) {
    if (DesignEditRefused()) return;
    ForMembers(
        LineItems, group, [&](LineItem& l, int32_t) { l.Simplified = flag; }, page, SymbolLayers);
}

void SetGroupLineWidth(int32_t group, int16_t width) {
    ForMemberLines(group, [&](LineItem& l) {
        l.Thickness = width;
        if (width > 0) l.LineStyle = 0;
    });
}

void SetGroupLineHeight(int32_t group, float height) {
    ForMemberLines(group, [&](LineItem& l) {
        l.Height = height;
        l.Height2 = height;
    });
}

void SetGroupLineTrim(int32_t group, float trim) {
    ForMemberLines(group, [&](LineItem& l) { l.TrimHgt = trim; });
}

void SetGroupLineFill(int32_t group, int16_t fillStyle) {
    ForMemberLines(group, [&](LineItem& l) { l.FillStyle = fillStyle; });
}

void SetGroupLineStyle(int32_t group, int16_t style) {
    ForMemberLines(group, [&](LineItem& l) {
        l.LineStyle = style;
        if (style > 0) l.Thickness = 1;
    });
}

void SetGroupSymbolTrim(int32_t group, float trim) {
    if (DesignEditRefused()) return;
    ForMembers(SymbolPlacements, group,
               [&](SymbolPlacement& s, int32_t) { s.Trim = PerFoot(trim); });
}

void SetGroupPipeTrim(int32_t group, float trim) {
    if (DesignEditRefused()) return;
    ForMembers(LightingPositions, group, [&](LightingPosition& p, int32_t) {
        p.TrimL = PerFoot(trim);
        p.TrimR = PerFoot(trim);
    });
}

void SetGroupTextFont(int32_t group, const std::string& fontName) {
    ChangeMemberTexts(group, [&](TextItem& t) { t.FontStyle = fontName; });
}

void SetGroupTextSize(int32_t group, float size) {
    ChangeMemberTexts(group, [&](TextItem& t) { t.FontSize = size; });
}

void SetGroupTextBold(int32_t group, int16_t flag) {
    ChangeMemberTexts(group, [&](TextItem& t) { t.FontBold = flag; });
}

void SetGroupTextItalic(int32_t group, int16_t flag) {
    ChangeMemberTexts(group, [&](TextItem& t) { t.FontItalic = flag; });
}

void SetGroupTextUnderline(int32_t group, int16_t flag) {
    ChangeMemberTexts(group, [&](TextItem& t) { t.FontUnderline = flag; });
}
