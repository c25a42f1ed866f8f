// TEMPORARY
// Stand-ins of values other parts of the plot's tools define; removed when those are merged.
#include "cad/plotkeys.h"
#include "cad/tool_finish.h"

int16_t ArcStage = 0;
float PointerX = 0;
float PointerY = 0;
