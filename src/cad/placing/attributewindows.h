#pragma once
// The attribute windows that the attributes tool opens on a picked item, and the title block
// settings of the current drawing. Each window is shown modally, fills itself from the item's
// record and writes the edited values back (or deletes the item) before it returns. The windows
// register here when they exist; a window that has not registered says "<caption> is not
// available yet." (the lighting-position, grip and distro windows are those of the placing
// tools' services). A reset of the program's state leaves the windows registered.
#include <cstdint>
#include <functional>
#include <string>

struct AttributeWindowHooks {
    std::function<void(int32_t instrument)> LoadInstrumentAttributeForm;
    std::function<void(int32_t line)> LoadLineAttributeForm;
    std::function<void(int32_t text)> LoadTextAttributeForm;
    std::function<void(int32_t placement)> LoadSymbolAttributeForm;
    std::function<void(int32_t placement, int16_t slot)> LoadSymbolTextAttributeForm;
    std::function<void(int32_t ruler)> LoadRulerAttributeForm;
    std::function<void(int32_t cable)> LoadCableAttributeForm;
    // The title block settings of the current drawing (Settings > Title Block).
    std::function<void()> mnuTitleBlock_Click;
};

const AttributeWindowHooks& RegisteredAttributeWindowHooks();
// Registers the windows and returns those registered before.
AttributeWindowHooks SetAttributeWindowHooks(AttributeWindowHooks hooks);

// The message of a window the drawing window has not registered: "<caption> is not available
// in this version." with an OK button. Every tool that opens a window says it the same way.
void WindowNotAvailableYet(const std::string& caption);

// The windows by name; an unregistered one shows its "not available in this version" message (the
// ruler and text windows, registered by the drawing window, do nothing while unregistered).
void LoadInstrumentAttributeForm(int32_t instrument);
void LoadLineAttributeForm(int32_t line);
void LoadTextAttributeForm(int32_t text);
void LoadSymbolAttributeForm(int32_t placement);
void LoadSymbolTextAttributeForm(int32_t placement, int16_t slot);
void LoadRulerAttributeForm(int32_t ruler);
void LoadCableAttributeForm(int32_t cable);
void ShowTitleBlockSettings();
// The lighting-position, distro and grip windows of the placing tools' services; the distro and
// grip windows give the same message while none is registered.
void OpenPipeAttributes(int32_t position);
void OpenDistroAttributes(int32_t distro);
void OpenGripAttributes(int32_t grip);
