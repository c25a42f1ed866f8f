// The colour filter catalogue: the widely used Roscolux and Lee ranges by
// number and name, each with a display colour (an approximation of the
// filter's colour on screen, red, green, blue) and its colour family.
//
// Transmission (the per cent of the light a filter passes, which the beam's
// illuminance label takes off) is a typical value for a filter of that shade,
// not the maker's measured figure: the relative luminance of the display
// colour (sRGB weights on linear light), rounded to a whole per cent and at
// least 1; the diffusions, which spread the light rather than colour it, take
// the typical centre-beam value of their strength (full 40, half 60, quarter
// 75). Replace a value with the maker's swatch-book figure where one is
// wanted.
#include <string>

#include "model/library_expendables.h"
#include "starter.h"

namespace starter {
namespace {

// Holds the colour filters as a fixed table and loads them into the global Gels array.
// BuildGelCatalogue walks the table once from the top, turns a GelRow into the GelColor record of
// the matching slot, splits the packed colour into its three channels and derives the alias last,
// from the record it has just filled. The order of the rows becomes the order of the slots. No
// value is checked on the way, so a wrong number, family or percentage in a row goes straight into
// the catalogue.
struct GelRow {
    // Part of the filter's identity, because the two ranges reuse numbers: 2 is Bastard Amber in
    // one and Rose Pink in the other. Keep the spelling the same throughout a range, since a
    // variant would stand in the catalogue as another maker.
    const char* maker;
    // The highest number in the table is 3409, well inside the 16-bit limit of 32767; a constant
    // above that limit would not compile, because a braced row refuses a narrowing conversion. The
    // numbers have gaps (5 is followed by 8), and 0 is a real filter, Clear, so zero does not mean
    // "no filter" here.
    int16_t number;
    // Not unique across the table: Light Amber is number 16 with colour 0xFFC87A in one range and
    // number 102 with 0xFFD070 in the other.
    const char* name;
    // Red sits in the high byte, so 0xFFE6CC unpacks to 255, 230, 204. Except for the diffusions,
    // the percentage in the same row was worked out from this value beforehand, so a changed
    // colour needs a new percentage as well.
    uint32_t rgb;  // 0xRRGGBB
    // Becomes the record's Category as it stands, with no list to check it against: a misspelt
    // family would turn into a category of its own. Warm and Amber are separate families.
    const char* family;
    // Worked for 0xFF8000: full red gives 0.2126, green 128 is about 0.216 on the linear scale and
    // times 0.7152 gives 0.154, blue adds nothing; the sum 0.367 is stored as 37. The diffusions
    // break this rule on purpose: 0xF4F4F4 would come to 90 by the same sum, but its rows hold 40.
    int16_t transmission;  // per cent, typical for the shade (see above)
};

// clang-format off
const GelRow kGels[] = {
    {"ROSCO", 0, "Clear", 0xFFFFFF, "Clear", 100},
    {"ROSCO", 1, "Light Bastard Amber", 0xFFE6CC, "Warm", 82},
    {"ROSCO", 2, "Bastard Amber", 0xFFD9B3, "Warm", 74},
    {"ROSCO", 3, "Dark Bastard Amber", 0xFFC89A, "Warm", 65},
    {"ROSCO", 4, "Medium Bastard Amber", 0xFFCFA8, "Warm", 69},
    {"ROSCO", 5, "Rose Tint", 0xFFE0E6, "Pink", 80},
    {"ROSCO", 8, "Pale Gold", 0xFFE9B8, "Warm", 83},
    {"ROSCO", 9, "Pale Amber Gold", 0xFFDCA0, "Warm", 75},
    {"ROSCO", 10, "Medium Yellow", 0xFFF040, "Yellow", 84},
    {"ROSCO", 12, "Straw", 0xFFF0A0, "Yellow", 86},
    {"ROSCO", 13, "Straw Tint", 0xFFF2C8, "Yellow", 89},
    {"ROSCO", 14, "Medium Straw", 0xFFDC70, "Yellow", 74},
    {"ROSCO", 15, "Deep Straw", 0xFFC840, "Amber", 63},
    {"ROSCO", 16, "Light Amber", 0xFFC87A, "Amber", 64},
    {"ROSCO", 17, "Light Flame", 0xFFAA80, "Amber", 52},
    {"ROSCO", 18, "Flame", 0xFF9060, "Amber", 42},
    {"ROSCO", 19, "Fire", 0xFF5020, "Red", 27},
    {"ROSCO", 20, "Medium Amber", 0xFFB050, "Amber", 53},
    {"ROSCO", 21, "Golden Amber", 0xFF9A30, "Amber", 45},
    {"ROSCO", 22, "Deep Amber", 0xFF7A20, "Amber", 35},
    {"ROSCO", 23, "Orange", 0xFF8000, "Amber", 37},
    {"ROSCO", 24, "Scarlet", 0xFF2020, "Red", 22},
    {"ROSCO", 25, "Orange Red", 0xFF4010, "Red", 25},
    {"ROSCO", 26, "Light Red", 0xE00020, "Red", 16},
    {"ROSCO", 27, "Medium Red", 0xC00010, "Red", 11},
    {"ROSCO", 30, "Light Salmon Pink", 0xFFB0A0, "Pink", 55},
    {"ROSCO", 31, "Salmon Pink", 0xFF9A90, "Pink", 46},
    {"ROSCO", 32, "Medium Salmon Pink", 0xFF8070, "Pink", 38},
    {"ROSCO", 33, "No Color Pink", 0xFFD0D8, "Pink", 71},
    {"ROSCO", 34, "Flesh Pink", 0xFFA0B0, "Pink", 50},
    {"ROSCO", 35, "Light Pink", 0xFFC0D0, "Pink", 64},
    {"ROSCO", 36, "Medium Pink", 0xFF98B8, "Pink", 47},
    {"ROSCO", 37, "Pale Rose Pink", 0xF8C0E0, "Pink", 63},
    {"ROSCO", 38, "Light Rose", 0xF8A8C8, "Pink", 52},
    {"ROSCO", 39, "Skelton Exotic Sangria", 0xC00080, "Magenta", 13},
    {"ROSCO", 40, "Light Salmon", 0xFF9080, "Pink", 43},
    {"ROSCO", 42, "Deep Salmon", 0xFF6050, "Red", 30},
    {"ROSCO", 43, "Deep Pink", 0xFF4090, "Pink", 27},
    {"ROSCO", 44, "Middle Rose", 0xFF70B0, "Pink", 36},
    {"ROSCO", 46, "Magenta", 0xD00070, "Magenta", 15},
    {"ROSCO", 47, "Light Rose Purple", 0xC070C0, "Lavender", 27},
    {"ROSCO", 48, "Rose Purple", 0xC050C0, "Lavender", 21},
    {"ROSCO", 49, "Medium Purple", 0x9020A0, "Lavender", 10},
    {"ROSCO", 50, "Mauve", 0xD07090, "Lavender", 27},
    {"ROSCO", 51, "Surprise Pink", 0xE0C0F0, "Lavender", 60},
    {"ROSCO", 52, "Light Lavender", 0xD8B0F0, "Lavender", 52},
    {"ROSCO", 53, "Pale Lavender", 0xE8D8F8, "Lavender", 73},
    {"ROSCO", 54, "Special Lavender", 0xE0C8F0, "Lavender", 63},
    {"ROSCO", 55, "Lilac", 0xC8A0E8, "Lavender", 43},
    {"ROSCO", 56, "Gypsy Lavender", 0x8040A0, "Lavender", 11},
    {"ROSCO", 57, "Lavender", 0xB890E0, "Lavender", 36},
    {"ROSCO", 58, "Deep Lavender", 0x9060D0, "Lavender", 19},
    {"ROSCO", 59, "Indigo", 0x3010A0, "Blue", 4},
    {"ROSCO", 60, "No Color Blue", 0xD8E8FF, "Blue", 80},
    {"ROSCO", 61, "Mist Blue", 0xE0F0FF, "Blue", 85},
    {"ROSCO", 62, "Booster Blue", 0xC8DCFF, "Blue", 71},
    {"ROSCO", 63, "Pale Blue", 0xB8D8FF, "Blue", 67},
    {"ROSCO", 64, "Light Steel Blue", 0xA0C8F0, "Blue", 55},
    {"ROSCO", 65, "Daylight Blue", 0x90C0FF, "Blue", 51},
    {"ROSCO", 66, "Cool Blue", 0xC0E8F0, "Blue", 75},
    {"ROSCO", 67, "Light Sky Blue", 0x60B0FF, "Blue", 41},
    {"ROSCO", 68, "Sky Blue", 0x4090F0, "Blue", 27},
    {"ROSCO", 69, "Brilliant Blue", 0x3080E0, "Blue", 21},
    {"ROSCO", 70, "Nile Blue", 0x90E0F0, "Blue", 66},
    {"ROSCO", 71, "Sea Blue", 0x40A0E0, "Blue", 32},
    {"ROSCO", 72, "Azure Blue", 0x60B8F0, "Blue", 43},
    {"ROSCO", 73, "Peacock Blue", 0x00A0C0, "Blue", 29},
    {"ROSCO", 74, "Night Blue", 0x2040C0, "Blue", 8},
    {"ROSCO", 76, "Light Green Blue", 0x2080B0, "Blue", 19},
    {"ROSCO", 77, "Green Blue", 0x1070C0, "Blue", 16},
    {"ROSCO", 78, "Trudy Blue", 0x5050C0, "Blue", 11},
    {"ROSCO", 79, "Bright Blue", 0x1050E0, "Blue", 11},
    {"ROSCO", 80, "Primary Blue", 0x0030D0, "Blue", 7},
    {"ROSCO", 81, "Urban Blue", 0x5080D0, "Blue", 22},
    {"ROSCO", 82, "Surprise Blue", 0x3030C0, "Blue", 7},
    {"ROSCO", 83, "Medium Blue", 0x1020B0, "Blue", 4},
    {"ROSCO", 84, "Zephyr Blue", 0x5060C0, "Blue", 14},
    {"ROSCO", 85, "Deep Blue", 0x0020A0, "Blue", 4},
    {"ROSCO", 86, "Pea Green", 0xA0E040, "Green", 61},
    {"ROSCO", 87, "Pale Yellow Green", 0xE0F8B0, "Green", 86},
    {"ROSCO", 88, "Light Green", 0xC0F090, "Green", 76},
    {"ROSCO", 89, "Moss Green", 0x40C060, "Green", 40},
    {"ROSCO", 90, "Dark Yellow Green", 0x30A030, "Green", 26},
    {"ROSCO", 91, "Primary Green", 0x008020, "Green", 16},
    {"ROSCO", 92, "Turquoise", 0x00C0B0, "Green", 41},
    {"ROSCO", 93, "Blue Green", 0x00B0A0, "Green", 34},
    {"ROSCO", 94, "Kelly Green", 0x00A040, "Green", 26},
    {"ROSCO", 95, "Medium Blue Green", 0x009090, "Green", 22},
    {"ROSCO", 97, "Light Grey", 0xC8C8C8, "Neutral", 58},
    {"ROSCO", 98, "Medium Grey", 0x909090, "Neutral", 28},
    {"ROSCO", 99, "Chocolate", 0xC89870, "Neutral", 36},
    {"ROSCO", 114, "Hamburg Frost", 0xF4F4F4, "Diffusion", 40},
    {"ROSCO", 119, "Light Hamburg Frost", 0xF8F8F8, "Diffusion", 60},
    {"ROSCO", 132, "Quarter Hamburg Frost", 0xFCFCFC, "Diffusion", 75},
    {"ROSCO", 3202, "Full Blue (CTB)", 0x80B0FF, "Correction", 43},
    {"ROSCO", 3204, "Half Blue (1/2 CTB)", 0xB0D0FF, "Correction", 62},
    {"ROSCO", 3208, "Quarter Blue (1/4 CTB)", 0xD0E4FF, "Correction", 76},
    {"ROSCO", 3407, "Roscosun CTO", 0xFFB070, "Correction", 53},
    {"ROSCO", 3408, "Roscosun 1/2 CTO", 0xFFCC98, "Correction", 67},
    {"ROSCO", 3409, "Roscosun 1/4 CTO", 0xFFE0C0, "Correction", 78},
    {"LEE", 2, "Rose Pink", 0xFF60C0, "Pink", 33},
    {"LEE", 3, "Lavender Tint", 0xF0E8FF, "Lavender", 83},
    {"LEE", 7, "Pale Yellow", 0xFFF8C0, "Yellow", 92},
    {"LEE", 8, "Dark Salmon", 0xFF8060, "Pink", 38},
    {"LEE", 9, "Pale Amber Gold", 0xFFD8A0, "Warm", 73},
    {"LEE", 10, "Medium Yellow", 0xFFF040, "Yellow", 84},
    {"LEE", 13, "Straw Tint", 0xFFE8B8, "Yellow", 82},
    {"LEE", 15, "Deep Straw", 0xFFC830, "Amber", 63},
    {"LEE", 17, "Surprise Peach", 0xE0A090, "Warm", 43},
    {"LEE", 19, "Fire", 0xFF4010, "Red", 25},
    {"LEE", 20, "Medium Amber", 0xFFB040, "Amber", 53},
    {"LEE", 21, "Gold Amber", 0xFF9020, "Amber", 41},
    {"LEE", 22, "Dark Amber", 0xFF7010, "Amber", 33},
    {"LEE", 24, "Scarlet", 0xFF2030, "Red", 23},
    {"LEE", 26, "Bright Red", 0xE00010, "Red", 16},
    {"LEE", 27, "Medium Red", 0xC00010, "Red", 11},
    {"LEE", 35, "Light Pink", 0xFFC0D0, "Pink", 64},
    {"LEE", 36, "Medium Pink", 0xFF98B8, "Pink", 47},
    {"LEE", 46, "Dark Magenta", 0xC00060, "Magenta", 12},
    {"LEE", 48, "Rose Purple", 0xC050C0, "Lavender", 21},
    {"LEE", 52, "Light Lavender", 0xD0B0F0, "Lavender", 51},
    {"LEE", 53, "Paler Lavender", 0xE8E0F8, "Lavender", 77},
    {"LEE", 58, "Lavender", 0x9870D8, "Lavender", 23},
    {"LEE", 61, "Mist Blue", 0xE0F0FF, "Blue", 85},
    {"LEE", 63, "Pale Blue", 0xC0DCFF, "Blue", 70},
    {"LEE", 68, "Sky Blue", 0x4090F0, "Blue", 27},
    {"LEE", 79, "Just Blue", 0x1040E0, "Blue", 9},
    {"LEE", 88, "Lime Green", 0xC0F060, "Green", 74},
    {"LEE", 89, "Moss Green", 0x40C060, "Green", 40},
    {"LEE", 90, "Dark Yellow Green", 0x309030, "Green", 21},
    {"LEE", 101, "Yellow", 0xFFF020, "Yellow", 84},
    {"LEE", 102, "Light Amber", 0xFFD070, "Amber", 68},
    {"LEE", 103, "Straw", 0xFFEFC0, "Yellow", 87},
    {"LEE", 104, "Deep Amber", 0xFFB020, "Amber", 52},
    {"LEE", 105, "Orange", 0xFF8000, "Amber", 37},
    {"LEE", 106, "Primary Red", 0xD00000, "Red", 13},
    {"LEE", 110, "Middle Rose", 0xFF80B8, "Pink", 40},
    {"LEE", 111, "Dark Pink", 0xFF5090, "Pink", 29},
    {"LEE", 115, "Peacock Blue", 0x00A8B8, "Blue", 31},
    {"LEE", 116, "Medium Blue-Green", 0x009080, "Green", 22},
    {"LEE", 117, "Steel Blue", 0xB0E0F0, "Blue", 69},
    {"LEE", 118, "Light Blue", 0x40B0F0, "Blue", 38},
    {"LEE", 119, "Dark Blue", 0x1030C0, "Blue", 6},
    {"LEE", 120, "Deep Blue", 0x0020B0, "Blue", 4},
    {"LEE", 121, "Lee Green", 0xA0F040, "Green", 70},
    {"LEE", 124, "Dark Green", 0x009040, "Green", 20},
    {"LEE", 126, "Mauve", 0xB00080, "Magenta", 11},
    {"LEE", 128, "Bright Pink", 0xFF2090, "Pink", 24},
    {"LEE", 132, "Medium Blue", 0x1060D0, "Blue", 13},
    {"LEE", 134, "Golden Amber", 0xFFA070, "Amber", 48},
    {"LEE", 136, "Pale Lavender", 0xE8C8F0, "Lavender", 65},
    {"LEE", 137, "Special Lavender", 0xD0B8F0, "Lavender", 54},
    {"LEE", 138, "Pale Green", 0xE0F8B0, "Green", 86},
    {"LEE", 139, "Primary Green", 0x108020, "Green", 16},
    {"LEE", 141, "Bright Blue", 0x1890E0, "Blue", 26},
    {"LEE", 147, "Apricot", 0xFFA060, "Amber", 47},
    {"LEE", 151, "Gold Tint", 0xFFD8D0, "Warm", 75},
    {"LEE", 152, "Pale Gold", 0xFFE0C0, "Warm", 78},
    {"LEE", 153, "Pale Salmon", 0xFFC8C8, "Pink", 67},
    {"LEE", 154, "Pale Rose", 0xFFE0D8, "Pink", 80},
    {"LEE", 158, "Deep Orange", 0xFF7000, "Amber", 33},
    {"LEE", 161, "Slate Blue", 0x70B0F0, "Blue", 41},
    {"LEE", 162, "Bastard Amber", 0xFFE0C8, "Warm", 79},
    {"LEE", 164, "Flame Red", 0xF02010, "Red", 20},
    {"LEE", 165, "Daylight Blue", 0x60A8F0, "Blue", 37},
    {"LEE", 170, "Deep Lavender", 0xD8A8F0, "Lavender", 49},
    {"LEE", 174, "Dark Steel Blue", 0x90C8FF, "Blue", 54},
    {"LEE", 176, "Loving Amber", 0xFFB8A8, "Warm", 58},
    {"LEE", 179, "Chrome Orange", 0xFFB040, "Amber", 53},
    {"LEE", 180, "Dark Lavender", 0x9050E0, "Lavender", 17},
    {"LEE", 181, "Congo Blue", 0x2000A0, "Blue", 3},
    {"LEE", 182, "Light Red", 0xE00000, "Red", 16},
    {"LEE", 183, "Moonlight Blue", 0x00A0F0, "Blue", 31},
    {"LEE", 195, "Zenith Blue", 0x2050D0, "Blue", 11},
    {"LEE", 197, "Alice Blue", 0x5080E0, "Blue", 23},
    {"LEE", 201, "Full C.T. Blue", 0x80B0FF, "Correction", 43},
    {"LEE", 202, "Half C.T. Blue", 0xB0D0FF, "Correction", 62},
    {"LEE", 203, "Quarter C.T. Blue", 0xD0E4FF, "Correction", 76},
    {"LEE", 204, "Full C.T. Orange", 0xFFB070, "Correction", 53},
    {"LEE", 205, "Half C.T. Orange", 0xFFCC98, "Correction", 67},
    {"LEE", 206, "Quarter C.T. Orange", 0xFFE0C0, "Correction", 78},
    {"LEE", 216, "White Diffusion", 0xF4F4F4, "Diffusion", 40},
    {"LEE", 250, "Half White Diffusion", 0xF8F8F8, "Diffusion", 60},
    {"LEE", 251, "Quarter White Diffusion", 0xFCFCFC, "Diffusion", 75},
};
// clang-format on

}  // namespace

// Rewrites slots 1 to n of Gels and reports nothing, as it has no failure result. A second call
// writes the same rows again, so it can be repeated after the program state is reset. Filters from
// another source have to be added after this call, because records already in those slots are
// overwritten.
void BuildGelCatalogue() {
    // The count comes from the array itself, so adding or removing a row needs no other edit. The
    // cast keeps the count signed, like the loop counter it is compared with.
    const int32_t n = static_cast<int32_t>(std::size(kGels));
    // Both bounds are inclusive, so the upper bound n makes room for Gels(n), the last slot the
    // loop writes. Slot 0 exists as well but gets no filter here. The resize has to come before
    // the loop, which only indexes.
    Gels.ReDim(0, n);
    // The counter is a slot and not a filter number: slot 1 holds number 0, and slot 7 holds
    // number 8 because the range skips 6 and 7. To find a filter, search by maker and number
    // instead of indexing by number.
    for (int32_t i = 1; i <= n; ++i) {
        // The table counts from 0 and the catalogue from 1. With i = 1 this reads the first row
        // and with i = n the last; without the minus one, Clear would be skipped and the final
        // pass would read beyond the table.
        const GelRow& r = kGels[i - 1];
        // Has to be a reference, so that the assignments below land in the catalogue. A plain
        // GelColor would be a local copy, and the slot would stay unfilled.
        GelColor& g = Gels(i);
        g.Manuf = r.maker;
        g.ColorNumber = r.number;
        g.ColorName = r.name;
        g.Category = r.family;
        // The shift brings red down to the lowest byte. The mask keeps the result within 0 to 255
        // even if a row had bits set in the unused top byte.
        g.Red = static_cast<int16_t>((r.rgb >> 16) & 0xFF);
        // Here the mask is essential: 0xFFE6CC shifted by 8 is 0xFFE6, or 65510, which still
        // carries red and does not fit 16 signed bits. Masking leaves 0xE6, the green value 230.
        g.Green = static_cast<int16_t>((r.rgb >> 8) & 0xFF);
        // Blue is already the lowest byte, so masking is enough: 0xFFE6CC gives 0xCC, or 204.
        g.Blue = static_cast<int16_t>(r.rgb & 0xFF);
        // A whole per cent and not a fraction: 82 means that 0.82 of the light passes. The table's
        // values run from 3 to 100.
        g.Transmission = r.transmission;
        // Stays last because the function is handed the record itself: by now the maker, number,
        // name and colour are in place. Called earlier, it would be given a record with fields not
        // yet set for this row.
        g.Alias = GelAliasFromMaker(g);
    }
}

}  // namespace starter
