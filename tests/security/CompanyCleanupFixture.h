#pragma once
// A company marked for deletion (5, "acme") beside one that is not (6,
// "other"), and the scripted peer that answers for every service; the
// settings file holds the peer's endpoints and what a test adds.

#include "platform/db/DbSql.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/ServicePeer.h"

#include <string>
#include <vector>

class CompanyCleanupFixture : public ServerDbTest {
protected:
    static constexpr int kAcme = 5, kOther = 6;

    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES "
            "(?1, 'acme', 'Acme', 5, 0, 2), (?2, 'other', 'Other', 5, 1, 0)",
            {kAcme, kOther});
        sql("INSERT INTO UMUsers (id, login, companyId, enabled) VALUES (1, 'admin', 0, 1), (10, 'ann', ?1, 1), "
            "(12, 'cid', ?2, 1)",
            {kAcme, kOther});
        settings("");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The settings: the peer's endpoints, then `extra`.
    void settings(const std::string& extra) const { peer.publish(tempDir().file("platform.ini"), extra); }

    // The text of each audit record of `operation`, in the order written.
    static std::vector<std::string> audits(unsigned long operation) {
        return column(
            "SELECT p.text FROM EvGuiAudits a JOIN EvGuiAuditParams p ON p.auditKey = a.recordKey WHERE "
            "a.operation = ?1 ORDER BY a.id, p.position",
            {static_cast<long long>(operation)});
    }

    // The whole outcome of a stage: its result, each request it sent (with
    // its user), the rows it changed and its records.
    template <class Stage>
    std::string stageOutcome(Stage&& stage) {
        const size_t sentBefore = peer.requests().size();
        const RowSnapshot before = RowSnapshot::take();
        const long long result = stage();
        std::string answer = "result " + std::to_string(result) + "\n";
        const std::vector<ServiceRequest> sent = peer.requests();
        for (size_t i = sentBefore; i < sent.size(); ++i)
            answer += "sent as user " + std::to_string(sent[i].userId) + ":\n" + xmlLines(sent[i].text);
        return outcomeText(answer, before.changesTo(RowSnapshot::take()));
    }

    ServicePeer peer;
};
