#pragma once
// The contacts file: the address book kept between runs, "Contacts.dat" in the user's library
// folder. A tagged text file: "//" comment lines, then one element per live contact from a line
// "<CONTACT>" to a line "</CONTACT>", each field a "Key=value" line, and the line
// "// END OF DATA" last. Texts are Windows-1252 when every character of the book has a byte
// there; otherwise the whole file is UTF-8 and says so in a header comment (kContactsUtf8Marker),
// which older readers pass over as they pass over every comment. Lines end with CR LF. A line
// break inside a value is written as a lone line feed, which a reader keeps inside the value in
// a file that ends its lines with carriage returns.
#include <string>
#include <string_view>

#include "model/contacts.h"

inline constexpr const char* kContactsUtf8Marker = "// Text: UTF-8";

struct ContactsFileResult {
    bool ok = true;
    std::string message;    // why reading or writing failed
    bool cutShort = false;  // the file ends without its "// END OF DATA" line
    // Lines inside contacts that are no field, tag or comment (a value's second line whose line
    // break the file lost) were passed over; the message names each one, its line as an editor
    // numbers it, and its contact.
    bool linesNotRead = false;
    // The contact the end of the file cut off before its closing tag, named for a message ("the
    // contact "Stage Rentals" that starts on line 43"); empty when every contact closed.
    std::string cutContact = {};
};

// "<library folder>/Contacts.<data file extension>".
std::string ContactsFilePath();

// The file's text for the contacts given; the date and time of its second line are given too.
std::string ContactsFileText(const VbArray<Contact>& contacts, std::string_view dateTime);
// Reads a file's text into contacts (numbered from 1). A number out of range, or a file marked
// as UTF-8 that is not, fails the whole read: contacts is then untouched. A file whose last
// contact is followed by no "// END OF DATA" line is read, with cutShort set; one whose end cuts
// a contact off is read up to the cut, that contact with the fields before it, with cutShort
// set and the contact named in cutContact; one with lines that are no field inside a
// contact is read without them, with linesNotRead set and the lines named in the message. Lines
// are named by the number an editor shows: every line end counts, CR LF, a lone CR and a lone LF.
ContactsFileResult ParseContactsFile(std::string_view bytes, VbArray<Contact>& contacts);

// Replaces Contacts with the contacts of the file; on failure Contacts is left as it was, except
// for a file cut short between two contacts or inside one: Contacts then holds the contacts
// before the cut and the cut one as far as it was read, and the result (not ok, cutShort) says
// so, naming the file, the contact cut off and how many were read; and for a
// file with lines that could not be read: Contacts holds the book without them, and the result
// (not ok, linesNotRead) names each line and its contact.
ContactsFileResult ReadContactsFile(const std::string& path);
// Writes every live contact of Contacts to the file in one atomic replacement.
ContactsFileResult WriteContactsFile(const std::string& path);

// The two the address book uses, on ContactsFilePath(). A missing file is an empty book.
ContactsFileResult LoadContacts();
// A book that could not be read (damaged) is copied to "<file>.damaged" before the first save
// replaces it.
ContactsFileResult SaveContacts();
