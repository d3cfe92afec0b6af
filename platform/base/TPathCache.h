#pragma once
// A path-prefix lookup: paths with a number each, searched for the path
// itself or the nearest stored path that contains it. Paths compare ignoring
// case; a stored path contains another when a separator ('\\' or '/')
// follows it there (C:\mnt contains C:\mnt\a, not C:\mnt2). One trailing
// separator is ignored.

#include <cstdint>
#include <map>
#include <string>

class TPathCache {
public:
    static constexpr int kFound = 0;
    static constexpr int kNotFound = -1;

    // Stores `path` with `position` (a later insert of the same path replaces it).
    void insert(const std::string& path, uint64_t position);
    // kFound with the position of `path` itself; otherwise kNotFound with the
    // position of the nearest stored path containing it, 0 when none does.
    // `mode` 1 is the only search offered.
    int search(const std::string& path, uint64_t& position, int mode) const;

private:
    std::map<std::string, uint64_t> m_paths;
};
