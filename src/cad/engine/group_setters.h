#pragma once
// Giving one property to every member of a selection group, as the
// attribute panel does when it shows a group.
//
// A member is a live record (Flag 0) of the current drawing that carries the
// group number and whose present layer is not frozen; a record whose layer
// lies outside the layer table is left alone. The tables are visited in the
// order rulers, lines, lighting positions, cables, grip items, instruments,
// distros, text items, placed symbols, each from record 1. Circuits are never
// changed. In viewer mode nothing is changed. Only the text setters draw.
#include <cstdint>
#include <string>

// Layer of every member, whatever the new layer's frozen state; a cable's
// stock length is chosen again afterwards (ComputeCableLength mode -1).
void SetGroupLayer(int32_t group, int16_t layer);
// ObjectColor of every member.
void SetGroupColor(int32_t group, uint32_t colour);

// Line items only.
void SetGroupLinePurpose(int32_t group, int16_t purpose);
// Symbol-editor lines: the given page instead of the current drawing, the
// frozen flag read from the symbol's component layers.
void SetGroupLineLayer(int32_t group, int16_t layer, int16_t page);
void SetGroupLineSimplified(int32_t group, int16_t flag, int16_t page);
// Thickness; a width above 0 also makes the line solid (LineStyle 0).
void SetGroupLineWidth(int32_t group, int16_t width);
// Height and Height2 both.
void SetGroupLineHeight(int32_t group, float height);
void SetGroupLineTrim(int32_t group, float trim);
void SetGroupLineFill(int32_t group, int16_t fillStyle);
// LineStyle; a style above 0 also sets Thickness to 1.
void SetGroupLineStyle(int32_t group, int16_t style);

// Trims in plot units, stored in feet (divided by UnitsPerFoot): a placed
// symbol's Trim, a lighting position's TrimL and TrimR.
void SetGroupSymbolTrim(int32_t group, float trim);
void SetGroupPipeTrim(int32_t group, float trim);

// Text items: each member is erased on the plan picture (drawn in its back
// colour), changed, and drawn again in its layer's colour.
void SetGroupTextFont(int32_t group, const std::string& fontName);
void SetGroupTextSize(int32_t group, float size);
void SetGroupTextBold(int32_t group, int16_t flag);
void SetGroupTextItalic(int32_t group, int16_t flag);
void SetGroupTextUnderline(int32_t group, int16_t flag);
