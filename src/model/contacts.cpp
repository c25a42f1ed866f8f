/*
 * Holds the address book; a reset assigns in place, so both references stay bound.
 */
#include "model/contacts.h"

namespace area_state {
ContactsState contacts;
}

VbArray<Contact>& Contacts = area_state::contacts.Contacts;
bool& ContactsLoaded = area_state::contacts.ContactsLoaded;

void ResetContacts() {
    ContactBook() = ContactsState{};
}
