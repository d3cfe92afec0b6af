#pragma once
// Id lists as the client-group properties store them: decimal numbers joined
// by "," without blanks (12,7,33); an empty list is an empty text.

#include <string>
#include <vector>

// `out` becomes the numbers of `ids` in order, joined by ",".
void GetCommaSeparatedStringFromVector(std::vector<int>& ids, std::string& out);
void GetCommaSeparatedStringFromVectorInt(std::vector<int>& ids, std::string& out);
// `out` becomes the numbers read from `first` followed by those already in
// `out`, joined the same way; each text is read until a number cannot be
// read, duplicates stay.
void GetCommaSeparatedStringFromString(std::string first, std::string& out);
