#pragma once
// Users of RightsFixture (1 admin sees and manages the search engines, 10
// alice neither) and the clients 7, 8, 9 and 21-25, made search-engine nodes
// through the content-index engine.

#include "platform/db/DbSql.h"
#include "platform/entity/ContentIndexEngine.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"

#include <list>
#include <string>
#include <vector>

class SearchCloudFixture : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (7, 'node7', 'node7'), (8, 'node8', 'node8'), "
            "(9, 'node9', 'node9'), (21, 'n21', 'n21'), (22, 'n22', 'n22'), (23, 'n23', 'n23'), (24, 'n24', 'n24'), "
            "(25, 'n25', 'n25')");
    }

    // A new cloud's id with its nodes (of type 24) and flags.
    static long long addCloud(const std::string& name, const std::list<unsigned long>& nodes = {},
                              bool unityServer = false, const std::string& kind = "") {
        ContentIndexEngine engine;
        std::string error;
        EXPECT_EQ(engine.addCloud(name, kind, 1, 2, 0, error, nullptr), 0) << error;
        const std::list<unsigned long> types(nodes.size(), 24);
        EXPECT_EQ(engine.addCloudClientList(nodes, types, error, nullptr), 0) << error;
        if (unityServer) EXPECT_EQ(engine.setUnityServerFlag(1, nullptr), 0);
        return static_cast<long long>(engine.getCloudId());
    }

    // The first column of a query's rows, as texts.

    // The audit parameters as "OPERATION MESSAGE: TEXT", record by record.
    static std::vector<std::string> audits() {
        return column(
            "SELECT printf('%X %X: %s', a.operation, p.messageId, p.text) FROM EvGuiAudits a JOIN EvGuiAuditParams p "
            "ON p.auditKey = a.recordKey ORDER BY a.rowid, p.position");
    }
};
