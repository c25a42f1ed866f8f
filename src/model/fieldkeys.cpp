#include "model/fieldkeys.h"

#include <cmath>
#include <limits>

namespace {

void Address(std::string_view section, std::string_view key, int32_t type) {
    DataRecord.Section.assign(section);
    DataRecord.Key.assign(key);
    DataRecord.ValueType = type;
}

}  // namespace

bool TransferText(const KeyPass& pass, std::string_view section, std::string_view key,
                  std::string& value) {
    Address(section, key, kValueText);
    if (pass.Writing()) {
        DataRecord.Text = value;
        return WriteData(DataRecord) > 0;
    }
    if (GetDataRecord() <= 0) return false;
    value = DataRecord.Text;
    return true;
}

bool TransferInt(const KeyPass& pass, std::string_view section, std::string_view key,
                 int32_t& value) {
    Address(section, key, kValueInteger);
    if (pass.Writing()) {
        DataRecord.IntValue = value;
        return WriteData(DataRecord) > 0;
    }
    if (GetDataRecord() <= 0) return false;
    value = DataRecord.IntValue;
    return true;
}

bool TransferSingle(const KeyPass& pass, std::string_view section, std::string_view key,
                    float& value) {
    Address(section, key, kValueSingle);
    if (pass.Writing()) {
        DataRecord.SingleValue = value;
        return WriteData(DataRecord) > 0;
    }
    if (GetDataRecord() <= 0) return false;
    value = DataRecord.SingleValue;
    return true;
}

int16_t ToInt16Checked(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw VbError::Overflow();
    return static_cast<int16_t>(v);
}

std::string SlotKeyName(std::string_view stem, int slot, std::string_view suffix) {
    std::string k;
    k.reserve(stem.size() + 4 + suffix.size());
    k.append(stem);
    k.append(std::to_string(slot));
    k.append(suffix);
    return k;
}

bool IsBlankText(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::string TrimSpaces(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

int32_t RoundSingleToInt32(float v) {
    const double r = std::nearbyint(static_cast<double>(v));  // round half to even
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw VbError::Overflow();
    return static_cast<int32_t>(r);
}

std::string KeyPass::KeyName(std::string_view pattern, double numberedFrom) const {
    std::string k(prefix);
    k.reserve(prefix.size() + pattern.size() + 6);
    const bool bare = Reading() && version < numberedFrom;
    for (char c : pattern) {
        if (c != '#')
            k.push_back(c);
        else if (!bare)
            k.append(std::to_string(number));
    }
    return k;
}
