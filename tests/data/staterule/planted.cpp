// Planted program-wide variables, one of each kind the program-state rule tells apart. The
// rule test reads this file's object and expects exactly the five marked "forbidden" to be
// reported.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PlantedState {
    int count = 0;
    std::string name;
};

namespace area_state {
// An area's state instance: allowed.
PlantedState planted;
}  // namespace area_state

// Forbidden: a namespace-scope variable outside an area's state.
int plantedCounter = 1;

namespace {
// Forbidden: a file-local variable outside an area's state.
std::string plantedName;
}  // namespace

// Forbidden: a class-static variable.
struct PlantedClass {
    static int instances;
};
int PlantedClass::instances = 0;

// Forbidden: a variable pointer, even one to constant text.
const char* plantedPointer = "text";

// Allowed: a constant table, even one built when the program starts.
const std::vector<std::string> kPlantedWords = {"one", "two"};

// Allowed: constant tables whose rows hold lists; the arrays behind the lists are named after
// the table and a number each, mangled in a file-local table and demangled in another.
struct PlantedRow {
    int key;
    std::initializer_list<std::string_view> words;
};
namespace {
const PlantedRow kPlantedRows[] = {{1, {"one", "two"}}, {2, {"three"}}, {3, {"four", "five"}}};
}  // namespace
const PlantedRow kPlantedSharedRows[] = {{4, {"six"}}, {5, {"seven", "eight"}}};

int PlantedCalls() {
    // Forbidden: a function-local variable that changes what the function returns.
    static int calls = 0;
    return ++calls;
}

const std::string& PlantedConstant() {
    // Allowed: a function-local constant.
    static const std::string text = std::string(40, 'x');
    return text;
}

int PlantedSquare(int n) {
    // Allowed when named in the cache list: it remembers answers and never changes one.
    static std::map<int, int> memo;
    auto found = memo.find(n);
    if (found == memo.end()) found = memo.emplace(n, n * n).first;
    return found->second;
}

int PlantedUse() {
    plantedName += "x";
    area_state::planted.count += PlantedClass::instances;
    int words = 0;
    for (const PlantedRow& row : kPlantedRows)
        words += row.key * static_cast<int>(row.words.size());
    for (const PlantedRow& row : kPlantedSharedRows) words += static_cast<int>(row.words.size());
    return plantedCounter + plantedPointer[0] + words +
           static_cast<int>(kPlantedWords.size() + plantedName.size());
}
