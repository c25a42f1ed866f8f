/*
 * Registers one IsolatedHome with googletest during static initialization; googletest owns it and
 * deletes it.
 */
#include "shell/isolated_home.h"

[[maybe_unused]] testing::Environment* const kIsolatedHome =
    testing::AddGlobalTestEnvironment(new shelltest::IsolatedHome);
