#pragma once
// Copying the selection group by an offset into a new group that becomes the selection.
#include <cstdint>

// After the question "Are you sure you want to COPY the selected group of items?" copies every
// member of `group` by (dx, dy) and gives the copies the next group number, which becomes
// SelectedGroup. Instruments hung on a copied lighting position hang on its copy; other member
// instruments hang on the position under their new place. Mode 0 copies every kind; mode -1
// copies only the instruments not hung on a member position, reflected through the current
// instrument and then shifted; any other mode copies those instruments unreflected. On No the
// group is redrawn in its own colours and nothing changes. A step that fails is skipped.
void CopySelection(int32_t group, int16_t mode, float dx, float dy);
