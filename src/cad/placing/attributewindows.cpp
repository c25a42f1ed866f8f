/*
 * Hands each request for an attribute window to the callback the drawing window registered for it.
 * The callbacks sit in one shared struct, reached through Hooks(), so registration has to come
 * before the first request. Most requests go through Open, which falls back to a message box; the
 * distro and grip requests use the placing tools' separate set of services instead.
 */
#include "cad/placing/attributewindows.h"

#include <string>
#include <utility>

#include "cad/placing/placementstate.h"
#include "platform/ui/userinterface.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
AttributeWindowHooks attributeWindowHooks;
}  // namespace area_state

namespace {

AttributeWindowHooks& Hooks() {
    return area_state::attributeWindowHooks;
}

// Caption is read only when the callback is empty. The argument pack lets windows that take no
// argument, an item, or an item and a slot share this one test.
template <class F, class... Args>
void Open(const F& window, const char* caption, Args... args) {
    if (window)
        window(args...);
    else
        WindowNotAvailableYet(caption);
}

}  // namespace

void WindowNotAvailableYet(const std::string& caption) {
    // One wording for every command not built yet, as the menus use it.
    MsgBox(caption + " is not available in this version.", vbOKOnly | vbInformation);
}

const AttributeWindowHooks& RegisteredAttributeWindowHooks() {
    return Hooks();
}

AttributeWindowHooks SetAttributeWindowHooks(AttributeWindowHooks hooks) {
    // The whole set is replaced at once, so a callback left empty in hooks becomes unregistered.
    // Keep the returned set if the earlier windows are to be put back.
    return std::exchange(Hooks(), std::move(hooks));
}

void LoadInstrumentAttributeForm(int32_t instrument) {
    Open(Hooks().LoadInstrumentAttributeForm, "Instrument Attributes", instrument);
}

void LoadLineAttributeForm(int32_t line) {
    Open(Hooks().LoadLineAttributeForm, "Line Attributes", line);
}

void LoadTextAttributeForm(int32_t text) {
    if (Hooks().LoadTextAttributeForm) Hooks().LoadTextAttributeForm(text);
}

void LoadSymbolAttributeForm(int32_t placement) {
    Open(Hooks().LoadSymbolAttributeForm, "Graphic Symbol Attributes", placement);
}

void LoadSymbolTextAttributeForm(int32_t placement, int16_t slot) {
    Open(Hooks().LoadSymbolTextAttributeForm, "Text Attributes", placement, slot);
}

void LoadRulerAttributeForm(int32_t ruler) {
    if (Hooks().LoadRulerAttributeForm) Hooks().LoadRulerAttributeForm(ruler);
}

void LoadCableAttributeForm(int32_t cable) {
    Open(Hooks().LoadCableAttributeForm, "Cable Attributes", cable);
}

void ShowTitleBlockSettings() {
    Open(Hooks().mnuTitleBlock_Click, "Title Block");
}

void OpenPipeAttributes(int32_t position) {
    LoadPipeAttributeForm(position);
}

void OpenDistroAttributes(int32_t distro) {
    // The callback is tested here because the service call does nothing when unregistered, and the
    // user would get no answer to the click.
    if (RegisteredPlacementWindowHooks().LoadDistroAttributeForm)
        LoadDistroAttributeForm(distro);
    else
        WindowNotAvailableYet("Distribution Attributes");
}

void OpenGripAttributes(int32_t grip) {
    if (RegisteredPlacementWindowHooks().LoadGripAttributeForm)
        LoadGripAttributeForm(grip);
    else
        WindowNotAvailableYet("Grip Equipment Attributes");
}
