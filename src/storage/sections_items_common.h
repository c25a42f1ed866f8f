#pragma once
// Helpers shared by the design-file sections of placed items: the drawings
// in use, table counts, item section names and the renumbered table loop.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "base/vbarray.h"
#include "model/fieldkeys.h"
#include "model/keyreadplan.h"
#include "storage/filepass.h"
#include "storage/itemgeometry.h"

namespace items_io {

// Number of drawings in use: DrawingCount as a whole number, at least 1.
int32_t DrawingsInUse();

inline bool OnDrawingInUse(int16_t page, int32_t drawings) {
    return page >= 1 && page <= drawings;
}

// The name of item section n: "LINE" + 12 is "LINE12".
std::string ItemSection(std::string_view stem, int32_t n);

// The same name made in place, for the readers of many items: no text is made for it.
class ItemSectionName {
  public:
    ItemSectionName(std::string_view stem, int32_t n) {
        if (stem.size() > kStemRoom) {
            long_ = ItemSection(stem, n);
            name_ = long_;
            return;
        }
        std::memcpy(text_, stem.data(), stem.size());
        char* end = std::to_chars(text_ + stem.size(), text_ + sizeof text_, n).ptr;
        name_ = std::string_view(text_, static_cast<size_t>(end - text_));
    }
    ItemSectionName(const ItemSectionName&) = delete;
    ItemSectionName& operator=(const ItemSectionName&) = delete;

    operator std::string_view() const { return name_; }  // NOLINT: used as the name

  private:
    static constexpr size_t kStemRoom = 40;
    char text_[kStemRoom + 12];  // the stem and up to 11 characters of the number
    std::string long_;           // a longer stem's name
    std::string_view name_;
};

// The pass for table row `item` written or read as section number `number`.
inline KeyPass ItemPass(const KeyPass& pass, int32_t item, int32_t number) {
    KeyPass p = pass;
    p.item = item;
    p.number = number;
    return p;
}

void WriteCount(const KeyPass& pass, std::string_view section, std::string_view key, int32_t count);

enum class CountRead : uint8_t { Found, Missing, Damaged };
// Reads the count of a table section. A count below 0, above the most
// records a table holds, or (when `eachItemHasAKey`) above the records the
// file holds is noted as damage of the file (`items` names what it counts,
// "instruments"): the section is then read as if the count were missing.
CountRead ReadCount(const KeyPass& pass, std::string_view section, std::string_view key,
                    std::string_view items, bool eachItemHasAKey, int32_t& count);

// Lets the user interface run once every few items of a long table.
void YieldEvery(int32_t examined);

// A table section whose live items are written under section numbers 1 to
// n in table order (deleted items and, where `written` says so, items off the
// drawings in use are left out of the file; the table itself is not touched),
// and whose reading creates the table anew from the count.
template <class R>
struct RenumberedSection {
    VbArray<R>& table;
    std::string_view countSection;
    std::string_view countKey;
    std::string_view itemStem;
    std::string_view items;  // what the count counts, for the damaged-count message
    std::span<const FieldKey<R>> keys;
    // Writing: whether a live item goes into the file.
    bool (*written)(const R& rec, int32_t drawings);
    // Reading without a usable count: empty the table (else it is kept).
    bool emptyWithoutCount = false;
    // Let the user interface run between items.
    bool yields = false;
    // The progress shows the table index of the item in hand (else its
    // section number).
    bool showsIndex = false;
    // Reading: the kind of item ("text") whose geometric numbers are held to the drawing; an
    // item with one outside it is left out and named (LeaveOutItemOutsideTheDrawing). None:
    // no number is checked.
    const char* outsideKind = nullptr;

    void Run(const KeyPass& pass) const {
        if (pass.Writing())
            Write(pass);
        else
            Read(pass);
    }

    void Write(const KeyPass& pass) const {
        const int32_t drawings = DrawingsInUse();
        const int32_t last = table.IsCreated() ? table.UBound() : 0;
        int32_t count = 0;
        for (int32_t i = 1; i <= last; ++i)
            if (Writes(table(i), drawings)) ++count;
        WriteCount(pass, countSection, countKey, count);
        int32_t n = 0;
        for (int32_t i = 1; i <= last && n < count; ++i) {
            if (yields) YieldEvery(i);
            R& rec = table(i);
            if (!Writes(rec, drawings)) continue;
            ++n;
            StatusItem = showsIndex ? i : n;
            pass.failedSteps +=
                TransferRecord(rec, ItemSection(itemStem, n), keys, ItemPass(pass, i, n));
        }
    }

    void Read(const KeyPass& pass) const {
        int32_t count = 0;
        if (ReadCount(pass, countSection, countKey, items, true, count) != CountRead::Found) {
            if (emptyWithoutCount) table.ReDim(0, 0);
            return;
        }
        table.ReDim(0, count);
        const KeyReadPlan<R> plan(keys, pass);
        for (int32_t i = 1; i <= count; ++i) {
            if (yields) YieldEvery(i);
            StatusItem = i;
            pass.failedSteps +=
                plan.Read(table(i), ItemSectionName(itemStem, i), ItemPass(pass, i, i));
            if constexpr (HasGeometricNumbers<R>)
                if (outsideKind) LeaveOutItemOutsideTheDrawing(table(i), outsideKind, i);
        }
    }

    bool Writes(const R& rec, int32_t drawings) const {
        return rec.Flag == 0 && (!written || written(rec, drawings));
    }
};

}  // namespace items_io
