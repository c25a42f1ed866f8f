#pragma once
// Keeping the group numbers of the selection groups: dissolving groups and
// taking the instruments hung on a group's lighting positions into the group.
// Neither checks the drawing and neither draws; the callers redraw. In viewer
// mode neither changes anything.
#include <cstdint>

// Sets Group to 0 on every record of rulers, lines, lighting positions, grip
// items, instruments, distros, cables, text items and placed symbols that
// carries `group` (every non-zero group when `group` is 0), on every drawing,
// deleted records included; and NodeGroup to 0 on every cable point in use
// that carries it. Points out of use keep theirs.
void ExplodeGroups(int32_t group);
// The same for every group, on the records of drawing `page` only (0: the symbol editor's
// workspace); the groups of the other drawings stay.
void ExplodeGroupsOnPage(int16_t page);
// Every live instrument hung on a live lighting position of `group` joins
// the group, leaving any group it belonged to. Group 0 changes nothing.
void GroupInstrumentsWithPipes(int32_t group);
