#include "topology/IdListTexts.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr size_t kCharactersPerNumber = 12;

// The numbers of `text` up to the first that cannot be read, each followed by any run of commas.
void readNumbers(const std::string& text, std::vector<int>& ids) {
    const char* at = text.c_str();
    while (*at) {
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(at, &end, 10);
        if (end == at || errno != 0) return;
        ids.push_back(static_cast<int>(number));
        at = end;
        while (*at == ',') ++at;
    }
}

}  // namespace

void GetCommaSeparatedStringFromVector(std::vector<int>& ids, std::string& out) {
    out.clear();
    out.reserve(ids.size() * kCharactersPerNumber);
    for (size_t k = 0; k < ids.size(); ++k) {
        if (k) out += ',';
        out += std::to_string(ids[k]);
    }
}

void GetCommaSeparatedStringFromVectorInt(std::vector<int>& ids, std::string& out) {
    GetCommaSeparatedStringFromVector(ids, out);
}

void GetCommaSeparatedStringFromString(std::string first, std::string& out) {
    std::vector<int> ids;
    readNumbers(first, ids);
    readNumbers(out, ids);
    GetCommaSeparatedStringFromVector(ids, out);
}
