#pragma once
// The runtime's errors as the user reads them. An error the program traps and shows often
// carries only the runtime's own description ("Overflow", "Type mismatch", "Subscript out of
// range"), often after its number ("13  Type mismatch", "Error Encountered: 6  Overflow",
// "Error 380: ...") and with the module and routine it was raised in ("Module: FileIOModule",
// "in module:Export2LW5", "in function 'APIDrawText' module 'printpltapi'"). Every message box
// passes its text through MessageForUser, which puts a sentence saying what failed and what to
// do in place of a bare description (and in place of a bare number, "Error 5", which says
// nothing), leaves out the number and the module and routine names, and leaves every other text
// as it is: no message box is ever empty for want of a description.
#include <string>
#include <string_view>

// The sentence for the runtime's description of an error (any case, a closing full stop
// allowed); "" when the text is no description of the runtime's.
std::string RuntimeErrorSentence(std::string_view description);

// The text with each line that is a runtime error's description, or its number and its
// description, replaced by the error's sentence; error numbers, "Module:" and "Function:" lines
// and the names of the module and routine an error was raised in left out. A line that is only an
// error's number, and a text that held nothing else, become the sentence of an error the program
// did not foresee.
std::string MessageForUser(std::string_view text);
