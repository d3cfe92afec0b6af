#pragma once
// The JSON document of a snapshot operation, the workflow's input: built
// piece by piece in the order and form the workflow reads.

#include <cstdint>
#include <string>
#include <vector>

// A text value made safe for a JSON string: up to its first NUL, a
// backslash doubled, a double quote escaped, line feeds and carriage
// returns dropped.
std::string addslashes(std::string text);

// What the first volume tells of the whole operation.
struct SnapOperationTarget {
    std::string destinationPath;  // a trailing backslash is dropped
    long long serverType = 0;
    long long destinationClientId = 0;
    long long vssProtection = 0;
    long long flags = 0;
    std::string serverName;
    bool passwordSet = false;
    std::string userName;
    std::string password;  // as the workflow takes it, not escaped
};

class SnapOperationJson {
public:
    SnapOperationJson(unsigned long userId, long long operation, long long scsiServer, long long remountOperation);

    // The volumes and snapshots of an operation on volumes.
    void addVolumes(long long reserveField, const SnapOperationTarget& target,
                    const std::vector<std::pair<long long, long long>>& volumeAndHalvorn,
                    const std::vector<long long>& snapshots);
    // The array of an array-wide operation.
    void addControlHost(long long arrayId);

    // The document, closed.
    std::string text() const { return m_text + "}"; }

private:
    std::string m_text;
};
