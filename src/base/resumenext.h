#pragma once
// "On error resume next": a routine that ignores errors runs each of its
// statements through one ResumeNext. A statement that raises a run-time error
// is skipped and the routine goes on with the next one; the first error is
// kept, for a caller that looks at it afterwards (Err after the routine).
//
// An error trap that shows the error instead ("On Error GoTo") catches the
// VbError itself; an empty catch is never the answer.
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "base/vberror.h"

// While one is alive, the statements that every ResumeNext passes over are counted here as
// well, so that a long run of guarded steps (a printed report, an export section) can say once
// that it is incomplete. They nest: the innermost collector counts. One thread only.
class SkippedSteps {
  public:
    SkippedSteps() : outer_(current_) { current_ = this; }
    ~SkippedSteps() { current_ = outer_; }
    SkippedSteps(const SkippedSteps&) = delete;
    SkippedSteps& operator=(const SkippedSteps&) = delete;

    int32_t Count() const { return count_; }
    // The first statement's error, if any was passed over.
    const std::optional<VbError>& First() const { return first_; }

    static void Note(const VbError& error) {
        if (current_ == nullptr) return;
        if (current_->count_++ == 0) current_->first_.emplace(error);
    }

  private:
    static inline thread_local SkippedSteps* current_ = nullptr;
    SkippedSteps* outer_;
    int32_t count_ = 0;
    std::optional<VbError> first_;
};

class ResumeNext {
  public:
    // Runs one statement. True when it ended without an error.
    template <class F>
    bool operator()(F&& statement) {
        try {
            std::forward<F>(statement)();
            return true;
        } catch (const VbError& error) {
            Note(error);
        } catch (const std::exception& error) {
            Note(AsVbError(error));
        }
        return false;
    }

    bool Failed() const { return first_.has_value(); }
    // The first error a statement raised, if any.
    const std::optional<VbError>& FirstError() const { return first_; }
    // Its number, 0 when every statement succeeded.
    int32_t ErrNumber() const { return first_ ? first_->Number() : 0; }

    // A library failure that is no VbError (a bad allocation, a file-system
    // error) as the run-time error the program reports: number 51 "Internal
    // error" with the failure's own text as its description.
    static VbError AsVbError(const std::exception& error) {
        if (const auto* vb = dynamic_cast<const VbError*>(&error)) return *vb;
        return VbError(51, error.what());
    }

  private:
    void Note(const VbError& error) {
        SkippedSteps::Note(error);
        if (!first_) first_.emplace(error);
    }
    std::optional<VbError> first_;
};

// One statement of a routine that ignores errors and keeps none of them.
template <class F>
bool ResumeNextStep(F&& statement) {
    return ResumeNext()(std::forward<F>(statement));
}
