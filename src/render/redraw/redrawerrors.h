#pragma once
// The error report of one redraw. Each step of a redraw runs through Step(): a step that fails
// is counted and the redraw goes on with the next one. At the end Show() raises at most one
// message box ("Error", OK only) for the first failure, naming the pass and the item's number
// (its own index in its table) or, outside an item pass, the renderer's last font step
// (RedrawErrorDetail), followed by the count of further failures. A damaged design thus never
// buries the user under one box per item.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "base/resumenext.h"
#include "base/vberror.h"

class RedrawErrors {
  public:
    // symbolEditor: the messages of the symbol editor's redraw ("Re-draw Symbol Editor" joined
    // to the pass label in item passes).
    explicit RedrawErrors(bool symbolEditor = false) : symbolEditor_(symbolEditor) {}

    std::string passLabel;    // label of the pass that runs ("" before the first)
    int32_t itemCounter = 0;  // index in an item pass, else 0

    // Starts a pass that counts items (item numbers in messages) or not.
    void StartPass(const std::string& label) {
        passLabel = label;
        itemCounter = 0;
    }

    template <class F>
    void Step(F&& step) {
        ResumeNext run;
        if (!run(std::forward<F>(step))) Note(run.FirstError()->Description());
    }

    // Counts a failure; the first one's text is kept for the message.
    void Note(const std::string& description);
    int32_t Failures() const { return failures_; }
    // The text of the message box, "" without failures.
    const std::string& FirstMessage() const { return first_; }
    std::string MessageText() const;
    // Shows the one message box when anything failed.
    void Show() const;

  private:
    bool symbolEditor_;
    int32_t failures_ = 0;
    std::string first_;
};
