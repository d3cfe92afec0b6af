#pragma once
// One replication pair as a configuration request carries it: the pair
// record, its recovery settings, the console's status lines of the pair (the
// VM line, the block line of a file-system pair) and the source instance
// type. Held by std::unique_ptr in a pair list; copied by assignment only.

#include "msg/EVGui.h"
#include "platform/services/BlrRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class BlrPairInfo {
public:
    // Status of the VM line.
    static constexpr int64_t kConfigured = 1;
    static constexpr int64_t kFailed = 2;

    BlrPairInfo() = default;
    BlrPairInfo(const BlrPairInfo&) = delete;
    BlrPairInfo& operator=(const BlrPairInfo& other);

    int64_t vmStatus() const { return m_vmStatus.getint64(EVGui::VMBlockReplConfigStatusFields::status); }
    // The VM line's status 2 with its text.
    void fail(const std::string& text);

    BlrDB::Pair m_pair;
    BlrDB::PairProps m_props;
    EVGui::VMBlockReplConfigStatus m_vmStatus;
    EVGui::BlockReplConfigStatus m_blockStatus;
    uint64_t m_instanceType = 0;
};

using BlrPairList = std::vector<std::unique_ptr<BlrPairInfo>>;
