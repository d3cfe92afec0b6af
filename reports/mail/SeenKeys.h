#pragma once
// The keys of discovered entries met so far (user GUIDs, database and group
// names): kept in the order met, found through a hash index.

#include <string>
#include <unordered_set>
#include <vector>

class SeenKeys {
public:
    SeenKeys() = default;
    explicit SeenKeys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) add(key);
    }
    bool contains(const std::string& key) const { return m_index.count(key) != 0; }
    void add(const std::string& key) {
        if (m_index.insert(key).second) m_keys.push_back(key);
    }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    std::vector<std::string> m_keys;
    std::unordered_set<std::string> m_index;
};
