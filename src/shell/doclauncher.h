#pragma once
// The reference-document launcher's list: the documents of the reference
// folder that the program knows how to show, with their icon keys.
#include <string>
#include <vector>

// The image key of a file's document type: "HTML" (htm, html), "RTF", "TXT",
// "DOC", "IMAGE" (bmp, jpg, gif), "PDF"; empty for any other extension or
// none. The extension is what follows the first "." among the name's last
// five characters, compared in lower case.
std::string getDocTypeImage(const std::string& fileName);

// Cuts the name before its first ".".
void StripExtension(std::string& fileName);

struct ReferenceDocument {
    std::string icon;  // image key
    std::string key;   // full path
    std::string tag;   // full path
    std::string text;  // name before its first "."
};

// The list items for the file names of folder, in the order given: files
// without a document type are left out; when the very first name has a
// document type its text is upper-cased.
std::vector<ReferenceDocument> ReferenceDocumentItems(const std::string& folder,
                                                      const std::vector<std::string>& fileNames);

// The names of the plain, not hidden files of folder in the order the file
// system gives them; empty when the folder is missing or unreadable.
std::vector<std::string> ListFolderFiles(const std::string& folder);
