#pragma once
// Web pages and local guides opened in the user's default browser.
#include <cstdint>
#include <string>

// Opens a web page: 0 the home page (ProductURL), 1 technical support
// (SupportURL), 2 the user forum (UserForumURL), 4 the online shop's web
// service (GVWSserver), each as "https://" + host. A failure shows "Error
// opening Home Page" (0), "Error launching Website" (1, 4) or "Error opening
// User Forum Web Page" (2). Other codes open nothing.
void OpenWebPage(int16_t pageCode);

// Opens "DarvelloStartHereGuide.pdf" of the reference-documents folder;
// "Error opening Start Here Guide" on failure.
void OpenStartHereGuide();

// flag 0: opens the local help index (BrowserDirectory/HTML/basic_index.html,
// in viewer mode BrowserDirectory/viewer_index.html), ignoring page; else
// BrowserDirectory/HTML/page. "Error opening Home Page" on failure.
void OpenLocalHelp(int16_t flag, const std::string& page);
