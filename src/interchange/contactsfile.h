#pragma once
// The contacts file: the address book kept between runs, "Contacts.dat" in the user's library
// folder. A tagged text file: "//" comment lines, then one element per live contact from a line
// "<CONTACT>" to a line "</CONTACT>", each field a "Key=value" line. Texts are Windows-1252,
// lines end with CR LF. A line break inside a value is written as a lone line feed, which a
// reader keeps inside the value in a file that ends its lines with carriage returns.
#include <string>
#include <string_view>

#include "model/contacts.h"

struct ContactsFileResult {
    bool ok = true;
    std::string message;  // why reading or writing failed
};

// "<library folder>/Contacts.<data file extension>".
std::string ContactsFilePath();

// The file's text for the contacts given; the date and time of its second line are given too.
std::string ContactsFileText(const VbArray<Contact>& contacts, std::string_view dateTime);
// Reads a file's text into contacts (numbered from 1). A contact element that the end of the
// file cuts off, or a number out of range, fails the whole read: contacts is then untouched.
ContactsFileResult ParseContactsFile(std::string_view bytes, VbArray<Contact>& contacts);

// Replaces Contacts with the contacts of the file; on failure Contacts is left as it was.
ContactsFileResult ReadContactsFile(const std::string& path);
// Writes every live contact of Contacts to the file in one atomic replacement.
ContactsFileResult WriteContactsFile(const std::string& path);

// The two the address book uses, on ContactsFilePath(). A missing file is an empty book.
ContactsFileResult LoadContacts();
// A book that could not be read (damaged) is copied to "<file>.damaged" before the first save
// replaces it.
ContactsFileResult SaveContacts();
