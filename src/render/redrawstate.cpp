#include "render/redrawstate.h"

#include "render/imageitems.h"

std::string RedrawErrorDetail;

void ResetRenderState() {
    RedrawErrorDetail.clear();
    ClearImageItemCache();
}
