#pragma once
// The software of one database instance: its home or binary directory and
// its version. Each returns 0, or the code of the getter that failed.

#include <string>

int FetchDBSoftConfigForOracle(unsigned long instanceId, std::string& directory, std::string& version);
int FetchDBSoftConfigForPostgres(unsigned long instanceId, std::string& directory, std::string& version);
int FetchDBSoftConfigForMySQL(unsigned long instanceId, std::string& directory, std::string& version);

// The parent directory of `path`, in place: trailing blanks and separators
// removed, then the last component; a path without separator stays trimmed.
void getParentDir(std::string& path);
