#include "online/webpages.h"

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"

namespace {
void OpenOrReport(bool opened, const char* message) {
    if (!opened) MsgBox(message, vbOKOnly);
}
}  // namespace

void OpenWebPage(int16_t pageCode) {
    switch (pageCode) {
        case 0:
            OpenOrReport(ShellOpenUrl("https://" + ProductURL), "Error opening Home Page");
            break;
        case 1:
            OpenOrReport(ShellOpenUrl("https://" + SupportURL), "Error launching Website");
            break;
        case 2:
            OpenOrReport(ShellOpenUrl("https://" + UserForumURL),
                         "Error opening User Forum Web Page");
            break;
        case 4:
            OpenOrReport(ShellOpenUrl("https://" + GVWSserver), "Error launching Website");
            break;
        default:
            break;
    }
}

void OpenStartHereGuide() {
    OpenOrReport(ShellOpenFile(ReferenceDocDirectory + "/DarvelloStartHereGuide.pdf"),
                 "Error opening Start Here Guide");
}

void OpenLocalHelp(int16_t flag, const std::string& page) {
    std::string path;
    if (flag == 0)
        path =
            BrowserDirectory + (ViewerMode != 0 ? "/viewer_index.html" : "/HTML/basic_index.html");
    else
        path = BrowserDirectory + "/HTML/" + page;
    OpenOrReport(ShellOpenFile(path), "Error opening Home Page");
}
