// Saving and loading a large keyed-store file (1,000,000 records in sections
// of 50 keys, texts, integers and singles mixed), next to writing and reading
// the same bytes with plain buffered file streams.
#include "platform/keyedstore/keyedstore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 1'000'000;
constexpr int kKeysPerSection = 50;

struct Record {
    std::string section;
    std::string key;
    int32_t type;
    std::string text;
    int32_t intValue;
    float singleValue;
};

const std::vector<Record>& Records() {
    static const std::vector<Record> records = [] {
        static const char* const kWords[] = {"Front wash",
                                             "Back light",
                                             "Special",
                                             "Gobo",
                                             "Cyc",
                                             "Side light, stage left",
                                             "Pipe end",
                                             "Boom 2",
                                             "Colour scroller",
                                             "Note: check\tfocus"};
        std::vector<Record> r;
        r.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            const int k = i % kKeysPerSection;
            Record rec;
            rec.section = "Instrument" + std::to_string(i / kKeysPerSection);
            rec.key = "Field" + std::to_string(k);
            rec.type = k % 3;
            rec.text = std::string(kWords[i % 10]) + " " + std::to_string(i);
            rec.intValue = static_cast<int32_t>((int64_t{i} * 7919) % 200000) - 100000;
            rec.singleValue = static_cast<float>(i % 1000) * 0.37f - 50.0f;
            r.push_back(std::move(rec));
        }
        return r;
    }();
    return records;
}

std::string BenchPath(const char* name) {
    return "/tmp/darvello_bench_" + std::to_string(::getpid()) + "_" + name;
}

bool SaveAll(const std::string& path) {
    keyedstore::Store s;
    if (!s.OpenWrite(path)) return false;
    for (const Record& r : Records()) {
        switch (r.type) {
            case kValueText:
                s.PutText(r.section, r.key, r.text);
                break;
            case kValueInteger:
                s.PutInt(r.section, r.key, r.intValue);
                break;
            default:
                s.PutSingle(r.section, r.key, r.singleValue);
                break;
        }
    }
    return s.Close();
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_StoreSave(benchmark::State& state) {
    const std::string path = BenchPath("save.dks");
    Records();
    for (auto _ : state) {
        if (!SaveAll(path)) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["MB"] = static_cast<double>(FileBytes(path).size()) / 1e6;
    std::remove(path.c_str());
}

void BM_StoreLoad(benchmark::State& state) {
    const std::string path = BenchPath("load.dks");
    if (!SaveAll(path)) state.SkipWithError("save failed");
    const std::vector<Record>& records = Records();
    DataFileRecord rec;
    for (auto _ : state) {
        keyedstore::Store s;
        if (!s.OpenRead(path)) state.SkipWithError("open failed");
        int64_t found = 0;
        for (const Record& r : records) {
            rec.ValueType = r.type;
            rec.Section = r.section;
            rec.Key = r.key;
            found += s.Get(rec);
        }
        if (found != kRecords) state.SkipWithError("records missing");
        benchmark::DoNotOptimize(rec);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// The same bytes with std::ofstream / std::ifstream, whole buffer at once
// (no flush to disk).
void BM_PlainWrite(benchmark::State& state) {
    const std::string src = BenchPath("src.dks");
    SaveAll(src);
    const std::string bytes = FileBytes(src);
    std::remove(src.c_str());
    const std::string path = BenchPath("plain.dks");
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// As above with fwrite, flushed to disk as the store's save is.
void BM_PlainWriteSynced(benchmark::State& state) {
    const std::string src = BenchPath("srcsync.dks");
    SaveAll(src);
    const std::string bytes = FileBytes(src);
    std::remove(src.c_str());
    const std::string path = BenchPath("plainsync.dks");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
            std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0)
            state.SkipWithError("write failed");
        if (f) std::fclose(f);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

void BM_PlainRead(benchmark::State& state) {
    const std::string path = BenchPath("plainread.dks");
    SaveAll(path);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        std::string bytes(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!in) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// The same bytes line by line, the usual way a text file is handled with
// streams.
void BM_PlainWriteLines(benchmark::State& state) {
    const std::string src = BenchPath("srclines.dks");
    SaveAll(src);
    std::vector<std::string> lines;
    {
        std::ifstream in(src, std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    std::remove(src.c_str());
    const std::string path = BenchPath("plainlines.dks");
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        out.close();
        if (!out) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

void BM_PlainReadLines(benchmark::State& state) {
    const std::string path = BenchPath("plainreadlines.dks");
    SaveAll(path);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        size_t total = 0;
        for (std::string line; std::getline(in, line);) total += line.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
