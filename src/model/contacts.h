#pragma once
// The address book of the equipment order: customers and rental companies. Records are never
// removed while the book is edited; a deleted contact keeps its place with Flag -1.
#include <cstdint>
#include <string>

#include "base/vbarray.h"

struct Contact {
    int16_t Flag = 0;      // 0 live, -1 deleted
    int16_t Type = 0;      // 0 customer, 1 rental company
    int16_t Favorite = 0;  // non-zero: a favourite
    std::string Name;      // the contact person
    std::string Company;   // the name the lists show
    std::string Address1;
    std::string Address2;
    std::string City;
    std::string State;
    std::string Zip;
    std::string Country;
    std::string Phone;
    std::string Fax;
    std::string Mobile;
    std::string Email;
    std::string Notes;

    bool operator==(const Contact&) const = default;
};

// Contacts 1 to the upper bound; element 0 is not used.
extern VbArray<Contact>& Contacts;
// True once the contacts file has been read into Contacts in this run: later openings of the
// order window keep the book as it stands, with edits not yet saved.
extern bool& ContactsLoaded;

// The values above, each with its start value; the names above refer into the running one.
struct ContactsState {
    VbArray<Contact> Contacts = VbArray<Contact>(0, 0);
    bool ContactsLoaded = false;

    bool operator==(const ContactsState&) const = default;
};
namespace area_state {
extern ContactsState contacts;
}
inline ContactsState& ContactBook() {
    return area_state::contacts;
}

void ResetContacts();
