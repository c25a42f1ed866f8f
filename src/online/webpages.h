#pragma once
// Web pages and local guides opened in the user's default browser.
#include <cstdint>
#include <string>

// Opens a web page: 0 the home page (ProductURL), 1 technical support
// (SupportURL), 2 the user forum (UserForumURL), 4 the online shop's web
// service (GVWSserver), each as "https://" + host. When no browser opens it,
// a message names the page and its address. Other codes open nothing.
void OpenWebPage(int16_t pageCode);

// The Users Guide: "DarvelloStartHereGuide.pdf" of the reference-documents
// folder when the user has one there, else the getting-started page of the
// guide shipped in BrowserDirectory (the viewer's page in viewer mode).
void OpenStartHereGuide();

// Opens a page of the guide that comes with the program (a local file, "#name" its anchor or
// nothing) in the default browser. A missing page is reported with its path; so is one that no
// web browser (for a PDF, no PDF viewer) could be started to show, naming what is missing.
void OpenGuidePage(const std::string& path, const std::string& anchor = {});

// flag 0: opens the guide's contents (BrowserDirectory/HTML/basic_index.html,
// in viewer mode BrowserDirectory/viewer_index.html), ignoring page; else
// BrowserDirectory/HTML/page, through OpenGuidePage.
void OpenLocalHelp(int16_t flag, const std::string& page);
