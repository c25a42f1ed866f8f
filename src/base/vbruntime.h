#pragma once
// The VB-style runtime in one include: number conversions, Format, text
// routines, Windows-1252, errors and arrays.
#include "base/cp1252.h"
#include "base/vbarray.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
