#pragma once
// The drawing window's automatic backup: while the design's AutoSave is on,
// every eleventh tick of the one-minute timer writes the whole design to
// "backup.ovd" in the user's Files folder. The backup is a file of its own:
// the design keeps its name, its unsaved-changes state and its choice of
// embedded symbols.
#include <cstdint>
#include <functional>
#include <string>

// Whether the design asks for the automatic backup.
bool AutoSaveOn();

enum class AutoSaveStep { Count, Write, Postpone };

// What a tick does with ticks counted since the last backup: the eleventh
// writes. While a file is being opened or saved, or while the graphic symbol
// editor is open (the plot's items are not all in place then), the backup
// waits for the next tick, the count kept.
AutoSaveStep NextAutoSaveStep(int16_t ticks, bool fileBusy, int16_t currentDrawing);

// Writes the design to backupPath through write (the design save, which
// replaces the file atomically), with every used symbol embedded, then puts
// back the design's name, unsaved-changes flag and embedded-symbol choice,
// whatever the write did. Returns write's status (non-zero: failed).
// currentFileName is the design's name (the program's CurrentFileName), which
// the save reads while it writes.
int16_t WriteDesignBackup(std::string& currentFileName, const std::string& backupPath,
                          const std::function<int16_t(const std::string& path)>& write);
