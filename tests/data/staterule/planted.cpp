// Planted program-wide variables, one of each kind the program-state rule tells apart. The
// rule test reads this file's object and expects exactly the five marked "forbidden" to be
// reported.
#include <map>
#include <string>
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
    return plantedCounter + plantedPointer[0] +
           static_cast<int>(kPlantedWords.size() + plantedName.size());
}
