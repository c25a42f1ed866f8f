#pragma once
// The renderers' rule for a statement that fails: it is left out and drawing goes on.
#include "base/vberror.h"

// Runs one drawing step; a runtime error it raises is dropped. Returns false when it failed.
template <class F>
bool SkipStep(F&& step) {
    try {
        step();
        return true;
    } catch (const VbError&) {
        return false;  // the step is left out; the caller goes on with the next one
    }
}
