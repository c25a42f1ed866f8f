#pragma once
// Driving the quick symbol builder from a test: the command that shows it runs its own modal
// loop, so what to do with the window is queued before the command.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "testing/modal_dialogs.h"
#include "ui/libraries/frmGraphicBuilder.h"

// Runs `act` on the builder once a command shows it, after its activation; `act` ends its
// showing (a window left open fails the test and is unloaded).
inline void WhenBuilderShows(std::function<void(frmGraphicBuilder&)> act) {
    WhenModalShows<frmGraphicBuilder>(QStringLiteral("frmGraphicBuilder"),
                                      [act = std::move(act)](frmGraphicBuilder& b) {
                                          QApplication::processEvents();  // its activation
                                          act(b);
                                          if (b.isVisible()) {
                                              ADD_FAILURE() << "the builder is still open";
                                              b.Unload();
                                          }
                                      });
}
