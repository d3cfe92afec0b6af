#pragma once
// The central server's folder for the results of its jobs and tools.

#include <string>

// The product's temporary directory: true with `directory` set when it is
// known and not empty, else false with `directory` unchanged.
bool getJobsResultsDirectory(std::string& directory);
