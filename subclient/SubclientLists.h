#pragma once
// Text list helpers of the subclient commit and its content items.

#include <string>
#include <vector>

// Lower-cases both ';'-separated lists and appends the entries only in
// `newList` to `added` and those only in `oldList` to `removed` (as
// multisets); true when both end empty.
bool compare(std::string oldList, std::string newList, std::vector<std::string>& added,
             std::vector<std::string>& removed);
// `text` with every `from` replaced by `to`, scanning forward so that a `to`
// holding `from` is not replaced again.
std::string ReplaceString(std::string text, const std::string& from, const std::string& to);
