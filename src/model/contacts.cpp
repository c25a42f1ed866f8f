#include "model/contacts.h"

VbArray<Contact> Contacts;
bool ContactsLoaded = false;

void ResetContacts() {
    Contacts.ReDim(0);
    ContactsLoaded = false;
}
