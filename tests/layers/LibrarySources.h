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

// The lines of a check's findings, one a line, for its failure message.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
