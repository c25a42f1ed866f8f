#pragma once
// The DMX universe library.

// Frees the DMX library at program end. Raises VbError when the library
// cannot be released.
void ReleaseDLL();
