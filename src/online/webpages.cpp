#include "online/webpages.h"

#include <filesystem>
#include <system_error>

#include "base/vbstrings.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"

namespace {

// A page on the web: the command needs the website, and says so when no browser shows it.
void OpenWebsite(const std::string& host, const char* page) {
    const std::string address = "https://" + host;
    if (!ShellOpenUrl(address))
        MsgBox(std::string(page) + " is on the website " + address +
                   ", and no web browser could be started to show it. Open the address in a "
                   "browser yourself.",
               vbOKOnly | vbExclamation);
}

}  // namespace

void OpenGuidePage(const std::string& path, const std::string& anchor) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        MsgBox("The guide that comes with the program is missing: " + path +
                   " was not found. Installing the program again puts it back.",
               vbOKOnly | vbExclamation);
        return;
    }
    if (ShellOpenUrl(FileUrlFromPath(path) + anchor)) return;
    // What is missing is the program that shows the page: a web browser for the guide's pages,
    // a PDF viewer for the printed guide. The file's path stands whole on a line of its own.
    const bool pdf = vb::LCase(std::filesystem::path(path).extension().string()) == ".pdf";
    MsgBox(std::string(pdf ? "No program that shows PDF files" : "No web browser") +
               " could be started to show the guide: install one and choose the command again, "
               "or open the guide's file in one yourself. The file is:\n" +
               path,
           vbOKOnly | vbExclamation);
}

void OpenWebPage(int16_t pageCode) {
    switch (pageCode) {
        case 0:
            OpenWebsite(WebService().ProductURL, "The home page");
            break;
        case 1:
            OpenWebsite(WebService().SupportURL, "Technical support");
            break;
        case 2:
            OpenWebsite(WebService().UserForumURL, "The user forum");
            break;
        case 4:
            OpenWebsite(WebService().GVWSserver, "The online shop");
            break;
        default:
            break;
    }
}

void OpenStartHereGuide() {
    // The printed guide when the user has put it in the reference folder, else our own pages.
    const std::string printed = ReferenceDocDirectory + "/DarvelloStartHereGuide.pdf";
    std::error_code error;
    if (std::filesystem::is_regular_file(printed, error)) {
        OpenGuidePage(printed);
        return;
    }
    OpenGuidePage(BrowserDirectory +
                  (ViewerMode != 0 ? "/viewer_index.html" : "/HTML/getting_started.html"));
}

void OpenLocalHelp(int16_t flag, const std::string& page) {
    if (flag == 0)
        OpenGuidePage(BrowserDirectory +
                      (ViewerMode != 0 ? "/viewer_index.html" : "/HTML/basic_index.html"));
    else
        OpenGuidePage(BrowserDirectory + "/HTML/" + page);
}
