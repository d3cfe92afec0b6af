#pragma once
// Exported helpers for the modules that load the library: text trimming and
// escaping, application-type predicates, the process's name, and dates.
// They report failure by their result only.

#include "platform/base/TimestampStructs.h"

#include <ctime>
#include <string>

// Removes white space (isspace of the unsigned character; bytes with the top
// bit set never count) from both ends.
void trimWhiteSpace(std::string& text);

// Escapes one item of a ';'-joined list: `special` becomes `escape` + '1',
// `escape` becomes `escape` + '2', the empty text becomes "`" and a leading
// "`" is doubled. Callers pass ' ' and '+'.
std::string& transform_string_encode(std::string& text, char special, char escape);
// Undoes transform_string_encode. A lone escape character at the end stays.
std::string& transform_string_decode(std::string& text, char special, char escape);

// Whether the application type is a UNIX-style file system.
bool IsUnixTypeFS(unsigned long appType);
// The platform family of an application type: 1, 2 Windows, 3 UNIX, 4 NetWare, 0 other.
int GetSCPjOVType(unsigned long appType);
// Whether backup-set names of the application type compare with case.
bool IsBackupSetCaseSensitive(unsigned long appType);
// Writes "AppMgrNet" and its terminator (10 bytes) into `buffer`.
void GetProcessNameAndID(char* buffer);

// The Unix time of local midnight at the start of the record's date; -1 when
// the date cannot be represented.
time_t AppTimeStampTotime_t(const tagTIMESTAMP_STRUCT* timestamp);
