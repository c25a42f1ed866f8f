// Saving and loading a large keyed-store file (1,000,000 records in sections
// of 50 keys, texts, integers and singles mixed), next to writing and reading
// the same bytes with plain buffered file streams.
#include "platform/keyedstore/keyedstore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds one fixed set of records in memory, then times storing and finding them through the keyed
// store beside plain file I/O on the bytes the store wrote. Records are numbered from 0, and the
// number alone decides a record's section, key, type and value, so saving and loading work them
// out separately and still agree. SaveAll produces the file for the store's benchmarks and for the
// plain ones. The store is driven through one shared record, KeyedStoreValues().DataRecord, which
// is filled in before each WriteData or GetDataRecord call.
constexpr int kRecords = 1'000'000;
constexpr int kKeysPerSection = 50;

// The records of a large design: section and key names come from tables, as
// the program's own key tables give them; texts are held by the records.
struct Design {
    // Indexed by i / kKeysPerSection, which makes 20,000 sections; record 123 is in section 2
    // under key 23.
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    std::vector<std::string> texts;  // one per text record, in order
};

// Counts from the start of the section, so a key has the same type in every section: record 49 is
// type 1, and record 50 starts again at 0. A look-up has to ask for the type the record was saved
// with, so both sides call this.
int32_t TypeOf(int i) {
    return (i % kKeysPerSection) % 3;
}
// Spreads the values over -100000 to 99999; record 1 gives -92081. The product is taken in 64 bits
// because it reaches about 7.9 billion for the last records, more than 32 bits hold.
int32_t IntOf(int i) {
    return static_cast<int32_t>((int64_t{i} * 7919) % 200000) - 100000;
}
// Repeats every 1,000 records, from -50 up to about 319.63; record 100 gives about -13.
float SingleOf(int i) {
    return static_cast<float>(i % 1000) * 0.37f - 50.0f;
}

const Design& LargeDesign() {
    // A static local, so the lambda runs on the first call only and later calls return the same
    // object.
    static const Design design = [] {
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
        Design d;
        for (int s = 0; s < kRecords / kKeysPerSection; ++s)
            d.sections.push_back(std::string("Instrument").append(std::to_string(s)));
        for (int k = 0; k < kKeysPerSection; ++k)
            d.keys.push_back(std::string("Field").append(std::to_string(k)));
        // Gives texts an entry for text records alone, so its index is not the record number. The
        // number at the end makes every text different, even though the ten words repeat.
        for (int i = 0; i < kRecords; ++i)
            if (TypeOf(i) == kValueText)
                d.texts.push_back(
                    std::string(kWords[i % 10]).append(" ").append(std::to_string(i)));
        return d;
    }();
    return design;
}

std::string BenchPath(const char* name) {
    return "/tmp/darvello_bench_" + std::to_string(::getpid()) + "_" + name;
}

// Saves the design through the shared record, as the program does.
bool SaveAll(const std::string& path) {
    const Design& d = LargeDesign();
    if (OpenDataFile(path, 1) == 0) return false;
    // Counts text records apart from i. It stays in step with texts because this loop visits the
    // records in the order LargeDesign did and tests the same type.
    size_t text = 0;
    for (int i = 0; i < kRecords; ++i) {
        KeyedStoreValues().DataRecord.Section = d.sections[i / kKeysPerSection];
        KeyedStoreValues().DataRecord.Key = d.keys[i % kKeysPerSection];
        KeyedStoreValues().DataRecord.ValueType = TypeOf(i);
        // Sets just the value field that belongs to the type; the other two keep what earlier
        // records put there.
        switch (KeyedStoreValues().DataRecord.ValueType) {
            case kValueText:
                KeyedStoreValues().DataRecord.Text = d.texts[text++];
                break;
            case kValueInteger:
                KeyedStoreValues().DataRecord.IntValue = IntOf(i);
                break;
            default:
                KeyedStoreValues().DataRecord.SingleValue = SingleOf(i);
                break;
        }
        if (WriteData(KeyedStoreValues().DataRecord) <= 0) return false;
    }
    // The save counts as done only if closing succeeds as well.
    return CloseDataFile() > 0;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void BM_StoreSave(benchmark::State& state) {
    const std::string path = BenchPath("save.dks");
    // Builds the records now, so that the first timed save does not include making them.
    LargeDesign();
    for (auto _ : state) {
        if (!SaveAll(path)) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["MB"] = static_cast<double>(FileBytes(path).size()) / 1e6;
    std::remove(path.c_str());
}

// Opening and reading every record back through the shared record.
void BM_StoreLoad(benchmark::State& state) {
    const std::string path = BenchPath("load.dks");
    if (!SaveAll(path)) state.SkipWithError("save failed");
    const Design& d = LargeDesign();
    for (auto _ : state) {
        if (OpenDataFile(path, 0) == 0) state.SkipWithError("open failed");
        int64_t found = 0;
        for (int i = 0; i < kRecords; ++i) {
            KeyedStoreValues().DataRecord.Section = d.sections[i / kKeysPerSection];
            KeyedStoreValues().DataRecord.Key = d.keys[i % kKeysPerSection];
            KeyedStoreValues().DataRecord.ValueType = TypeOf(i);
            // Adds up the results and compares the sum with kRecords, which relies on a look-up
            // returning 1 for a record it finds.
            found += GetDataRecord();
        }
        CloseDataFile();
        if (found != kRecords) state.SkipWithError("records missing");
        benchmark::DoNotOptimize(KeyedStoreValues().DataRecord);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// Opening alone: reading and indexing the file, no look-ups.
// The same look-ups in shuffled order, as the sections of a design file read
// them: each key is found by hashing, not by walking the file.
void BM_StoreLoadShuffled(benchmark::State& state) {
    const std::string path = BenchPath("shuffled.dks");
    if (!SaveAll(path)) state.SkipWithError("save failed");
    const Design& d = LargeDesign();
    std::vector<int> order(kRecords);
    for (int i = 0; i < kRecords; ++i) order[i] = i;
    // The fixed seed repeats the same order on every run of a build, so timings can be compared.
    // The shuffle is done before the loop and is not timed.
    std::shuffle(order.begin(), order.end(), std::mt19937(20261217));
    for (auto _ : state) {
        if (OpenDataFile(path, 0) == 0) state.SkipWithError("open failed");
        int64_t found = 0;
        for (int i : order) {
            KeyedStoreValues().DataRecord.Section = d.sections[i / kKeysPerSection];
            KeyedStoreValues().DataRecord.Key = d.keys[i % kKeysPerSection];
            KeyedStoreValues().DataRecord.ValueType = TypeOf(i);
            found += GetDataRecord();
        }
        CloseDataFile();
        if (found != kRecords) state.SkipWithError("records missing");
        benchmark::DoNotOptimize(KeyedStoreValues().DataRecord);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

void BM_StoreOpen(benchmark::State& state) {
    const std::string path = BenchPath("open.dks");
    if (!SaveAll(path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        // Uses a store of its own instead of the shared record. It is destroyed at the end of each
        // pass, so the time includes tearing it down as well as opening.
        keyedstore::Store s;
        if (!s.OpenRead(path) || s.Size() != kRecords) state.SkipWithError("open failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// The same bytes with std::ofstream / std::ifstream, whole buffer at once
// (no flush to disk).
void BM_PlainWrite(benchmark::State& state) {
    const std::string src = BenchPath("src.dks");
    SaveAll(src);
    // Takes the store's own output as the payload, so both sides handle the same number of bytes.
    // The source file is then deleted, and the timed writes go to another path.
    const std::string bytes = FileBytes(src);
    std::remove(src.c_str());
    const std::string path = BenchPath("plain.dks");
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because data still in the stream's buffer is written out here
        // and a failure shows only afterwards.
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
        // The order matters: fflush hands the C library's buffer to the system, and fsync then
        // waits for the disk. Without the flush, fsync could miss bytes still in the buffer. The
        // || chain stops at the first failure, so a null f is never used.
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
        // The end position gives the size, so one read fetches the whole file. Allocating and
        // zero-filling the buffer is part of the timed work.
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
        // getline drops the '\n', which the timed loop puts back after each line. The inner scope
        // closes the file before it is removed.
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
    // Counts records, not lines, so that the rate compares directly with the store's.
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
        // Passing the total on keeps the compiler from dropping the work of the loop.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::remove(path.c_str());
}

// Wall-clock time is used throughout, since waiting for the disk, as in the synced write, hardly
// shows in processor time. The items-per-second rates are based on it too.
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreLoadShuffled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainReadLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
