/*
 * Provides a check that runs a statement and compares the number of the VbError it raises, failing
 * when none is raised.
 */
#pragma once
// Checks that a statement raises the VB error of a given number.
#include <gtest/gtest.h>

#include "base/vberror.h"

// The do-while makes the macro one statement, usable in an unbraced if. Exceptions of other types
// pass through.
#define EXPECT_VB_ERROR(statement, number)                                       \
    do {                                                                         \
        try {                                                                    \
            statement;                                                           \
            ADD_FAILURE() << #statement " raised no error, expected " << number; \
        } catch (const VbError& e) {                                             \
            EXPECT_EQ(e.Number(), number) << #statement ": " << e.Description(); \
        }                                                                        \
    } while (0)
