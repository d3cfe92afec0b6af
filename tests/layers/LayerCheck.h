#pragma once
// The layer check: every #include "..." or <...> of a source folder that
// names a folder of the tree must name the folder itself or one the table
// allows (allowed_includes.txt describes the
// table's form), and the table must have no cycle.

#include <string>
#include <vector>

// What is wrong, one line each; empty when the tree keeps its layers.
std::vector<std::string> layerViolations(const std::string& root, const std::string& tablePath);
