#pragma once
// The reads of the property pages: a getter's status, where a value that is
// not stored reads as its default, checked and its failure logged in one of
// the pages' two forms.

#include "platform/entity/classes/EntityClasses.h"

#include <list>
#include <string>

// "Error [%d] returned from NAME." or "ErrorCode [%d] returned from NAME."
enum class ReadFailure { Error, ErrorCode };

// True when `status` is a success or a value that is not stored; else the
// failure line under `tag` and false.
bool pageRead(int status, const char* tag, ReadFailure form, const char* getter);

// The one instance of an agent on a client and the first of its backup sets.
struct SingleInstance {
    unsigned long instanceId = 0;
    unsigned long backupSetId = 0;
};

// False, logged under `tag`, when the agent has not exactly one instance
// ("More than one instance found [-1]", as the console has always read it)
// or its instance's backup sets cannot be read.
bool resolveSingleInstance(unsigned long halvornId, unsigned long clientId, unsigned long appType, const char* tag,
                           SingleInstance& out);

// Loads `instance`; false, after the debug line "[qualifiedTag]: Instance
// lookup failed.", when it cannot be read.
bool loadPageInstance(Instance& instance, const char* tag, const char* qualifiedTag);
