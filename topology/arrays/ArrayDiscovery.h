#pragma once
// Discovering how arrays are known on the network before their entries are
// stored: their aliases, unique identifier and NAS-client set-up, through an
// access node or directly from the Ostrand, and the input of the
// array-and-client existence check.

#include "topology/arrays/ArrayRecords.h"

#include <string>
#include <vector>

class DBtran;
class EvEvent;

// The access node for an array: a client number, 0 when none is selected
// (the Ostrand works directly), or all ones when controllers were selected
// but none can be used. Non-NetApp controllers of SP 17 or lower are removed.
unsigned long getArrayControllerForArray(DBtran* tran, EvEvent& event, const std::string& arrayName,
                                         std::vector<ArrayController>& controllers, bool isNetApp, int planId);

// Discovers every entry in order: 0, or the first failure's code with its
// text in `errorText` (later entries are left untouched). `arrayVersion` is
// the version the last NetApp or Isilon array reported.
long getArrayAliasList(std::vector<ArrayClientDetails>& entries, std::string& errorText, std::string& arrayVersion,
                       DBtran* tran, bool newNetAppEntry, int planId);

// The existence-check document of the entries; returns 0.
long buildXMLForCheckArrayOrClient(const std::vector<ArrayClientDetails>& entries, std::string& xml);
