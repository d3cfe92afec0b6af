#pragma once
// The clients that candidate lists offer, read for a whole list in a fixed
// number of statements: the installed-package rows with their clients, the
// current values of a few properties of many clients, and the rows of the
// clients those values name. Each runs on the thread's connection and
// answers 0 or the database's code, its text in `error`.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace CandidateClientRows {

// A package row whose client exists.
struct PackageClient {
    unsigned long clientId = 0;
    std::string name;
    unsigned long releaseId = 0;  // 0: the client reports none
};
// The rows of `packages` (only active installations when `activeOnly`), in
// the table's order: by client, then package.
long packageClients(const std::vector<int>& packages, bool activeOnly, std::vector<PackageClient>& rows,
                    std::string* error);

// The current value of each of `names` (compared as the server compares
// names) of each client of `clients` that has one, by client; a value's
// place is its name's place in `names`. Of two current rows of one name the
// later one counts, as in the entity store.
using CurrentValues = std::unordered_map<unsigned long, std::vector<std::optional<std::string>>>;
long currentProperties(const std::vector<unsigned long>& clients, const std::vector<const char*>& names,
                       CurrentValues& values, std::string* error);

// The names of those of `clients` that have a row.
long names(const std::vector<unsigned long>& clients, std::unordered_map<unsigned long, std::string>& found,
           std::string* error);

}  // namespace CandidateClientRows
