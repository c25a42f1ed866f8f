#pragma once
// The settings windows the main frame window opens by name: the system
// settings ("frmSystemProp") and the project settings on its Project Info
// page ("frmProjectProp").
class frmMain;

void RegisterSettingsWindows(frmMain& frame);
