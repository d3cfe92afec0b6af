#pragma once
// The library's own source files below a tree: every .cpp, .h and .inc
// outside the tests, benchmarks, fuzz targets, generators and build folders.

#include <string>
#include <vector>

// Paths relative to `root`, sorted.
std::vector<std::string> librarySources(const std::string& root);

// The code of `path`: its line comments and the contents of its quoted texts
// left out, line breaks kept.
std::string codeOnly(const std::string& path);
