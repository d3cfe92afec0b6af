#pragma once
// What the search-cloud lists read for a whole list in one statement each:
// the clouds whose unity-server flag is set. Each runs on the thread's
// connection and answers 0 or the database's code, its text in `error`.

#include <string>
#include <unordered_set>
#include <vector>

namespace SearchCloudRows {

// Those of `clouds` whose current unity-server flag (property 1003, the
// latest live row, as ContentIndexEngine reads it) is not 0.
long unityServerClouds(const std::vector<long long>& clouds, std::unordered_set<long long>& flagged,
                       std::string& error);

}  // namespace SearchCloudRows
