#pragma once
// The error the program raises and traps: a VB error number with its
// description, and the routine that raised it where one is known.
#include <cstdint>
#include <stdexcept>
#include <string>

class VbError : public std::runtime_error {
  public:
    VbError(int32_t number, std::string description, std::string source = {})
        : std::runtime_error(description),
          number_(number),
          description_(std::move(description)),
          source_(std::move(source)) {}

    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Source() const noexcept { return source_; }

    // The runtime's own errors, with the texts it gives them.
    static VbError Overflow() { return VbError(6, "Overflow"); }
    static VbError SubscriptOutOfRange() { return VbError(9, "Subscript out of range"); }
    static VbError DivisionByZero() { return VbError(11, "Division by zero"); }
    static VbError TypeMismatch() { return VbError(13, "Type mismatch"); }
    static VbError InvalidProcedureCall() {
        return VbError(5, "Invalid procedure call or argument");
    }
    static VbError FileNotFound() { return VbError(53, "File not found"); }
    static VbError InvalidPropertyValue() { return VbError(380, "Invalid property value"); }

    // Base of application-defined errors (vbObjectError).
    static constexpr int32_t kObjectError = -2147221504;

  private:
    int32_t number_;
    std::string description_;
    std::string source_;
};
