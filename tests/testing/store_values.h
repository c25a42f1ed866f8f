#pragma once
// Store files put together value by value in tests: the keys an older
// program wrote, or a damaged file's values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/keyedstore/keyedstore.h"

namespace storetest {

// One value of a prepared store file.
struct StoreValue {
    std::string section;
    std::string key;
    std::variant<std::string, int32_t, float> value;
};
inline StoreValue Txt(std::string section, std::string key, std::string v) {
    return {std::move(section), std::move(key), std::move(v)};
}
inline StoreValue Int(std::string section, std::string key, int32_t v) {
    return {std::move(section), std::move(key), v};
}
inline StoreValue Sng(std::string section, std::string key, float v) {
    return {std::move(section), std::move(key), v};
}

// Writes the given values as a store file (the keys an older program wrote).
// Writes the end record that every save of a whole keyed file writes last,
// and closes the file; CloseDataFile's result.
inline int32_t CloseWithEndRecord() {
    DataFileRecord end;
    end.Section = "EOF";
    end.Key = "Error";
    end.ValueType = kValueText;
    end.Text = "0";
    if (WriteData(end) <= 0) return 0;
    return CloseDataFile();
}

inline void WriteStore(const std::string& path, const std::vector<StoreValue>& values) {
    ASSERT_NE(OpenDataFile(path, 1), 0) << DataFileLastError();
    for (const StoreValue& v : values) {
        DataFileRecord rec;
        rec.Section = v.section;
        rec.Key = v.key;
        if (const auto* t = std::get_if<std::string>(&v.value)) {
            rec.ValueType = kValueText;
            rec.Text = *t;
        } else if (const auto* i = std::get_if<int32_t>(&v.value)) {
            rec.ValueType = kValueInteger;
            rec.IntValue = *i;
        } else {
            rec.ValueType = kValueSingle;
            rec.SingleValue = std::get<float>(v.value);
        }
        ASSERT_GT(WriteData(rec), 0);
    }
    ASSERT_GT(CloseDataFile(), 0) << DataFileLastError();
}

}  // namespace storetest
