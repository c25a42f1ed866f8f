#pragma once
// Registers the lighting-position, ruler and text attribute windows with the tools and panels
// that open them (the attributes tool, the placing tools with "Prompt for Attributes on Add"),
// modal over `owner`; unregistering leaves the other windows' hooks as they are.
class QWidget;

void RegisterRiggingAttributeWindows(QWidget* owner);
void UnregisterRiggingAttributeWindows();
