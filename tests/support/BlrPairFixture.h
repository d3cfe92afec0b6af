#pragma once
// Replication pairs on the virtual-server Halvorn (VirtualServerFixture):
// subclient 1 (instance 31 of alpha, agent 106) replicates VMs through the
// head proxies alpha (5), gamma (8) and delta (9). heads() writes the client
// directory of the heads' replication services.

#include "msg/BlockReplication.h"
#include "platform/services/BlrRecords.h"
#include "tests/support/HeadProxies.h"
#include "tests/support/VirtualServerFixture.h"

#include <memory>
#include <string>
#include <vector>

class BlrPairFixture : public VirtualServerFixture {
protected:
    static constexpr int32_t kSubclient = 1;

    void SetUp() override {
        VirtualServerFixture::SetUp();
        BlockReplication::RegisterSubsystem();
    }

    // A stored pair of subclient `subclient` driven by `head`.
    static int32_t storedPair(int32_t head, int32_t state = 0, const std::string& name = "vm",
                              int32_t subclient = kSubclient, int32_t flags = BlrDB::PAIR_FLAG_FROM_REQUEST) {
        BlrDB::Pair pair;
        pair.subclientId = subclient;
        pair.headClientId = head;
        pair.tailClientId = 6;
        pair.destinationClientId = 6;
        pair.state = state;
        pair.flags = flags;
        pair.sourceName = name;
        pair.destinationName = name + "_DR";
        static int serial = 0;
        char guid[40];
        std::snprintf(guid, sizeof guid, "00000000-0000-0000-0000-%012d", ++serial);
        pair.sourceGuid = BlrUUID(guid);
        EXPECT_FALSE(BlrDB().createOrUpdatePair(pair).IsError());
        return pair.pairId;
    }
    static BlrDB::Pair readPair(int32_t pairId) {
        BlrDB::Pair pair;
        EXPECT_FALSE(BlrDB().getPair(pairId, pair).IsError());
        return pair;
    }
    // The heads that answer; the others have no entry in the client directory.
    void heads(const std::vector<std::string>& reachable) {
        proxies = std::make_unique<HeadProxies>(tempDir().file("heads.ini"), reachable);
    }

    std::unique_ptr<HeadProxies> proxies;
};
