#pragma once
// The client that stands for each new entry of an add request, and the
// vendors the add request knows: which of them are discovered before the
// save and which kind of client a new array of each gets.

#include "topology/arrays/ArrayRecords.h"

#include <string>
#include <vector>

class DBtran;

enum class ArrayClientKind {
    NasClient,
    NasClientUnlessCleared,  // none when discovery cleared createNASClient
    PseudoClient,
};

struct ArrayVendor {
    const char* name;
    bool discovered;  // its aliases are discovered before the save
    ArrayClientKind client;
};

// The vendor row of an exact vendor name; null for a vendor outside the table.
const ArrayVendor* arrayVendorOf(const std::string& vendorName);

// Gives every new entry without a client its client (a pseudo client, a NAS
// client, or 1 for none) and aligns a client a new entry already names with
// the array; edited entries are left alone. 0, or the first failing entry's
// code with `errorText` set as each step says.
long prepareArrayClients(std::vector<ArrayClientDetails>& entries, std::string& versionText, std::string& errorText,
                         unsigned long userId, DBtran* tran, unsigned long localeId, bool fromCommandLine);
