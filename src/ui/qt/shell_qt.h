#pragma once
// Opens documents and web addresses through the desktop: the target goes to the desktop's
// opener (xdg-open, else QDesktopServices) as a URL, never through a command line. An opener
// that ends at once without showing it (no web browser installed) counts as a failure.
#include "platform/shell/shellopen.h"

class QtShellOpener : public ShellOpener {
  public:
    bool OpenUrl(const std::string& url) override;
};
