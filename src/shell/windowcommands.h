#pragma once
// The public commands of the main frame's child windows. The shared tool bar,
// the start page and File > Close call a child window's command by its name
// ("mnuFileSave_Click", "mnuDrawTool_Click" with 0, ...); each child window
// implements the commands it has and answers false for the others. A test
// checks that every name the tool bar and the start page send is one that a
// window knows.
#include <cstdint>
#include <optional>
#include <string_view>

class WindowCommandTarget {
  public:
    virtual ~WindowCommandTarget() = default;

    // Runs the command of that name with its argument, when it takes one.
    // Returns false when the window has no such command.
    virtual bool RunWindowCommand(std::string_view command, std::optional<int16_t> argument) {
        (void)command;
        (void)argument;
        return false;
    }

    // True when the window has the command of that name (with that argument,
    // when it takes one); RunWindowCommand runs exactly these.
    virtual bool KnowsWindowCommand(std::string_view command,
                                    std::optional<int16_t> argument) const {
        (void)command;
        (void)argument;
        return false;
    }

    // True when the command is a check item of the window that is checked now.
    virtual bool CommandChecked(std::string_view command, std::optional<int16_t> argument) const {
        (void)command;
        (void)argument;
        return false;
    }

    // A menu item of the window was clicked: the item named item with its index in its menu
    // array (-1 for an item that is not in an array). A check item has already switched itself,
    // so this runs the item's command without clicking the item again.
    virtual void MenuItemClicked(std::string_view item, int16_t index) {
        (void)item;
        (void)index;
    }

    // The window has become the active child window of the main frame.
    virtual void Form_Activate() {}
};
