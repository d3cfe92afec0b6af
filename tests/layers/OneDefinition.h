#pragma once
// The check that the library defines each class once: the classes and
// structs its headers define at namespace scope, and the classes its entity
// generators define (platform/entity/defs/adapters.txt and the class files
// of platform/entity/defs/classes), by their qualified names.

#include <string>
#include <vector>

// One line for each name defined more than once ("NAME: PLACE, PLACE"),
// except the names of `pending`; empty when each is defined once.
std::vector<std::string> classesDefinedTwice(const std::string& root, const std::vector<std::string>& pending);

// Records that two stand-ins still define each, to be merged.
const std::vector<std::string>& classesStillDefinedTwice();
