#pragma once
// The design's automatic backup switch, for the drawing window.

// Whether the design asks for the automatic backup.
bool AutoSaveOn();
