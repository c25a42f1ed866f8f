#pragma once
// Puts every process-wide table and global of the program back to its
// start-up value. Every area with globals adds its own reset routine to the
// list in programstate.cpp; every test fixture that touches globals calls it.
void ResetProgramState();
