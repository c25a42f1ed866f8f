#pragma once
// The date and time a file records of its writing.
#include <ctime>

// The time a file written now records: the moment SOURCE_DATE_EPOCH names when the environment
// sets it to a whole number of seconds since 1970 (the reproducible-builds convention: a build
// that writes files, such as the starter files, then writes the same bytes at every build), read
// as UTC; else the clock, read in local time.
std::tm FileStampTime();
