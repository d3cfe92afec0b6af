#include "platform/base/TPathCache.h"

#include <cctype>

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string keyOf(const std::string& path) {
    std::string key(path);
    if (key.size() > 1 && isSeparator(key.back())) key.pop_back();
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

void TPathCache::insert(const std::string& path, uint64_t position) { m_paths[keyOf(path)] = position; }

int TPathCache::search(const std::string& path, uint64_t& position, int /*mode*/) const {
    position = 0;
    const std::string key = keyOf(path);
    if (auto found = m_paths.find(key); found != m_paths.end()) {
        position = found->second;
        return kFound;
    }
    for (size_t at = key.size(); at-- > 0;) {
        if (!isSeparator(key[at])) continue;
        // The prefix before a separator, and the root with its separator ("C:\" or "/").
        for (size_t length : {at, at + 1}) {
            if (length == 0 || length == key.size()) continue;
            if (auto found = m_paths.find(key.substr(0, length)); found != m_paths.end()) {
                position = found->second;
                return kNotFound;
            }
        }
    }
    return kNotFound;
}
