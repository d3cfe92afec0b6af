/*
 * Keeps a list of heap-allocated paths: copying duplicates each text, and removal and clean-up
 * free it. Lookup and removal share one comparison, so they agree on what counts as equal for the
 * same case flag.
 */
#include "platform/entity/BackupContent.h"

#include <strings.h>
#include <algorithm>

namespace {
bool samePath(const std::string& a, const std::string& b, bool caseSensitive) {
    return caseSensitive ? a == b : strcasecmp(a.c_str(), b.c_str()) == 0;
}
}  // namespace

BackupContent& BackupContent::operator=(const BackupContent& other) {
    if (this != &other) {
        cleanUpContent();
        for (const std::string* path : other.m_paths) addToContent(*path);
    }
    return *this;
}

bool BackupContent::contains(const std::string& path, bool caseSensitive) const {
    return std::any_of(m_paths.begin(), m_paths.end(),
                       [&](const std::string* p) { return samePath(*p, path, caseSensitive); });
}

bool BackupContent::removeFromContent(const std::string& path, bool caseSensitive) {
    bool removed = false;
    // The walk goes on after a match, so duplicates are removed too. erase() already returns the
    // next position, hence only the other branch advances.
    for (auto it = m_paths.begin(); it != m_paths.end();) {
        if (samePath(**it, path, caseSensitive)) {
            delete *it;
            it = m_paths.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

void BackupContent::cleanUpContent() {
    for (std::string* path : m_paths) delete path;
    m_paths.clear();
}
