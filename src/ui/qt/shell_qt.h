#pragma once
// Opens documents and web addresses through the desktop (QDesktopServices):
// the target goes to the desktop's opener as a URL, never through a command line.
#include "platform/shell/shellopen.h"

class QtShellOpener : public ShellOpener {
  public:
    bool OpenUrl(const std::string& url) override;
};
