#pragma once
// A DXF file read back with dxflib's reader, for the export tests: every record (an entity,
// a table entry, a block start or end) with all of its groups as the reader met them, where it
// stands (section and block), and what dxflib's own parser made of the inserts, attributes,
// layers and blocks.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

struct DxfRecord {
    std::string type;     // "LINE", "INSERT", "LAYER", "BLOCK", ...
    std::string section;  // "HEADER", "TABLES", "BLOCKS", "ENTITIES"
    std::string block;    // the block it belongs to, "" outside blocks
    std::vector<std::pair<int, std::string>> groups;

    bool Has(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return true;
        return false;
    }
    std::string Text(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return g.second;
        return {};
    }
    double Real(int code) const { return std::strtod(Text(code).c_str(), nullptr); }
    float Single(int code) const { return std::strtof(Text(code).c_str(), nullptr); }
    std::string Layer() const { return Text(8); }
};

class DxfReadBack : public DL_CreationAdapter {
  public:
    // Reads the text through a file, as a CAD program would; false when dxflib refuses it.
    bool Read(const std::string& text) {
        std::string path =
            (std::filesystem::temp_directory_path() / "dxf-readback-XXXXXX").string();
        const int fd = ::mkstemp(path.data());
        if (fd < 0) return false;
        ::close(fd);
        {
            std::ofstream out(path, std::ios::binary);
            out << text;
        }
        DL_Dxf dxf;
        const bool read = dxf.in(path, this);
        std::filesystem::remove(path);
        return read;
    }
    // Reads a file.
    bool ReadFile(const std::string& path) {
        DL_Dxf dxf;
        return dxf.in(path, this);
    }

    std::vector<DxfRecord> records;
    std::vector<DL_InsertData> inserts;  // parsed by dxflib, in the ENTITIES section
    std::vector<DL_AttributeData> attributes;
    std::vector<std::string> layers;  // the LAYER table's entries
    std::vector<std::string> blocks;  // block definitions
    std::map<std::string, std::vector<double>> lineTypeDashes;

    void processCodeValuePair(unsigned int code, const std::string& value) override {
        if (code == 0) {
            if (value == "ENDSEC") section_.clear();
            if (value == "ENDBLK") block_.clear();
            records.push_back({value, section_, block_, {}});
            awaitingSection_ = value == "SECTION";
            return;
        }
        if (records.empty()) return;
        DxfRecord& r = records.back();
        r.groups.emplace_back(static_cast<int>(code), value);
        if (awaitingSection_ && code == 2) {
            section_ = value;
            awaitingSection_ = false;
        }
        if (r.type == "BLOCK" && code == 2) {
            block_ = value;
            r.block = value;
        }
    }
    void addInsert(const DL_InsertData& data) override {
        if (block_.empty()) inserts.push_back(data);
    }
    void addAttribute(const DL_AttributeData& data) override { attributes.push_back(data); }
    void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }
    void addBlock(const DL_BlockData& data) override { blocks.push_back(data.name); }
    // dxflib reports an entry's dashes while it reads them, and the entry at its end.
    void addLinetype(const DL_LinetypeData& data) override {
        lineTypeDashes[data.name] = dashes_;
        dashes_.clear();
    }
    void addLinetypeDash(double length) override { dashes_.push_back(length); }

    // The records of a type in a section ("" any).
    std::vector<const DxfRecord*> Find(const std::string& type,
                                       const std::string& section = "ENTITIES") const {
        std::vector<const DxfRecord*> found;
        for (const DxfRecord& r : records)
            if (r.type == type && (section.empty() || r.section == section)) found.push_back(&r);
        return found;
    }
    // The records of the ENTITIES section counted by type and layer ("LINE@SHEET").
    std::map<std::string, int> EntityCounts() const {
        std::map<std::string, int> counts;
        for (const DxfRecord& r : records)
            if (r.section == "ENTITIES" && r.type != "SECTION" && r.type != "ENDSEC")
                ++counts[r.type + "@" + r.Layer()];
        return counts;
    }
    // A header variable's record groups: the groups after "  9 name" up to the next 9.
    std::vector<std::pair<int, std::string>> HeaderVariable(const std::string& name) const {
        std::vector<std::pair<int, std::string>> out;
        for (const DxfRecord& r : records) {
            bool in = false;
            for (const auto& g : r.groups) {
                if (g.first == 9) {
                    in = g.second == name;
                    continue;
                }
                if (in) out.push_back(g);
            }
        }
        return out;
    }

  private:
    std::string section_;
    std::string block_;
    std::vector<double> dashes_;
    bool awaitingSection_ = false;
};
