#pragma once
// The install library's table of operating-system names by number, read
// from the install records (SimOperatingSystem) into the process.

// Reads the table afresh: 0, or the database's code (the table is then left
// as it was).
long SetOSTypesInfo();
// The name of an operating system as the table last read holds it; the
// empty text for a number it does not hold or holds without a name. The
// text stays valid for the life of the process.
const char* GetOSNameFromId(int osId);
