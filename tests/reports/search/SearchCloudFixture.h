#pragma once
// Users of RightsFixture (1 admin sees and manages the search engines, 10
// alice neither) and the clients 7, 8, 9 and 21-25, made search-engine nodes
// through the content-index engine.

#include "platform/db/DbSql.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <list>
#include <string>
#include <vector>

class SearchCloudFixture : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(7, "node7").host("node7");
        seedClient(8, "node8").host("node8");
        seedClient(9, "node9").host("node9");
        seedClient(21, "n21").host("n21");
        seedClient(22, "n22").host("n22");
        seedClient(23, "n23").host("n23");
        seedClient(24, "n24").host("n24");
        seedClient(25, "n25").host("n25");
    }

    // A new cloud's id with its nodes (of type 24) and flags.
    static long long addCloud(const std::string& name, const std::list<unsigned long>& nodes = {},
                              bool unityServer = false, const std::string& kind = "") {
        ContentIndexEngine engine;
        std::string error;
        EXPECT_EQ(engine.addCloud(name, kind, 1, 2, 0, error, nullptr), 0) << error;
        const std::list<unsigned long> types(nodes.size(), 24);
        EXPECT_EQ(engine.addCloudClientList(nodes, types, error, nullptr), 0) << error;
        if (unityServer) {
            EXPECT_EQ(engine.setUnityServerFlag(1, nullptr), 0);
        }
        return static_cast<long long>(engine.getCloudId());
    }

    // The first column of a query's rows, as texts.

    // The denial alert of alice (10), refused the Halvorn's administrative
    // management, with its comment's message and label.
    static std::vector<std::string> deniedAlert(const std::string& message, const std::string& label) {
        return {"alert 1020 condition 12 user 10 halvorn 2",
                "  " + message + " [" + label +
                    "] [User [alice] does not have the right to [Administrative Management] on [Halvorn [2]]]"};
    }

    // The audit parameters as "OPERATION MESSAGE: TEXT", record by record.
    static std::vector<std::string> audits() {
        return column(
            "SELECT printf('%X %X: %s', a.operation, p.messageId, p.text) FROM EvGuiAudits a JOIN EvGuiAuditParams p "
            "ON p.auditKey = a.recordKey ORDER BY a.rowid, p.position");
    }
};
