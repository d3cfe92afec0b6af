// The data paths of a subclient, and of an instance's command-line and
// default subclients.

#include "platform/entity/classes/SubclientDataPaths.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <cstring>

namespace subclient_data_paths_test {

constexpr uint32_t kPathItem = 8379;
constexpr uint32_t kEnd = 2052;

class SubclientDataPaths : public InstancePageFixture {
protected:
    // The data path `dataPath` of kind `kind` for `subclient`.
    static void dataPath(long long subclient, long long dataPath, long long kind) {
        sql("INSERT INTO APP_SubclientDataPath (subclientId, dataPathId, kind, copyId, archGroupId, flags) "
            "VALUES (?1, ?2, ?3, 40, 7, 3)",
            {subclient, dataPath, kind});
    }
    static long long defaultSubclient(long long instance) {
        return number("SELECT id FROM APP_Application WHERE instance = " + std::to_string(instance) +
                      " AND subclientName = 'default'");
    }
    Reply dataPaths(uint32_t type, uint32_t instance, uint32_t subclient) {
        return request("onMsgGetAllDataPathsForSubClient", {5, type, instance, 0, subclient}, kAdmin, kClosedSession);
    }
    // The whole outcome of `dataPaths`, the reply kept in `reply`.
    std::string outcome(uint32_t type, uint32_t instance, uint32_t subclient, Reply& reply) {
        const RowSnapshot before = RowSnapshot::take();
        reply = dataPaths(type, instance, subclient);
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    }
    // (data path, kind) of each record, END as (0, 0).
    static std::vector<std::pair<uint64_t, uint64_t>> paths(const Reply& reply) {
        std::vector<std::pair<uint64_t, uint64_t>> out;
        for (const ReplyItem& item : reply.items()) {
            if (item.id == kEnd) {
                out.push_back({0, 0});
                continue;
            }
            EXPECT_EQ(item.id, kPathItem);
            EXPECT_EQ(item.data.size(), sizeof(AppToDataPathItem));
            AppToDataPathItem path;
            std::memcpy(&path, item.data.data(), std::min(item.data.size(), sizeof path));
            EXPECT_EQ(path.copyId, 40u);
            EXPECT_EQ(path.archGroupId, 7u);
            EXPECT_EQ(path.flags, 3u);
            out.push_back({path.dataPathId, path.kind});
        }
        return out;
    }
};

TEST_F(SubclientDataPaths, NamedOrCommandLineAndDefault) {
    using Paths = std::vector<std::pair<uint64_t, uint64_t>>;
    // Instance 50: command-line paths of kinds 1, 2, 1 and two default paths.
    databaseInstance(22, 50);
    dataPath(50 + kCommandLineOffset, 101, 1);
    dataPath(50 + kCommandLineOffset, 102, 2);
    dataPath(50 + kCommandLineOffset, 103, 1);
    dataPath(defaultSubclient(50), 201, 1);
    dataPath(defaultSubclient(50), 202, 5);
    // Instance 60 has no default subclient; instance 70 no command-line subclient.
    databaseInstance(22, 60);
    dataPath(60 + kCommandLineOffset, 301, 1);
    sql("UPDATE APP_Application SET subclientStatus = 0 WHERE instance = 60");
    seedInstance(70, "plain");
    struct Case {
        const char* what;
        uint32_t instance, subclient;
        Paths expected;
        const char* outcome;
    } cases[] = {
        {"a named subclient: every path unchanged",
         0,
         static_cast<uint32_t>(defaultSubclient(50)),
         {{201, 1}, {202, 5}, {0, 0}},
         R"(answer: legacy, result 0
items type 198 request 0x29
  8379 SubclientDataPath: ,\x00\x00\x00\x00\x00\x00\x00\xC9\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: ,\x00\x00\x00\x00\x00\x00\x00\xCA\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
)"},
        {"a named subclient with three paths",
         0,
         50 + kCommandLineOffset,
         {{101, 1}, {102, 2}, {103, 1}, {0, 0}},
         R"(answer: legacy, result 0
items type 198 request 0x29
  8379 SubclientDataPath: \x1A\x04\x00\x00\x00\x00\x00\x00e\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: \x1A\x04\x00\x00\x00\x00\x00\x00f\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: \x1A\x04\x00\x00\x00\x00\x00\x00g\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
)"},
        {"a subclient without paths", 0, 9999, {{0, 0}}, R"(answer: legacy, result 0
items type 198 request 0x29
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
)"},
        {"command-line kind 1 as kind 2, then the default's",
         50,
         0,
         {{101, 2}, {103, 2}, {201, 1}, {202, 5}, {0, 0}},
         R"(answer: legacy, result 0
items type 198 request 0x29
  8379 SubclientDataPath: \x1A\x04\x00\x00\x00\x00\x00\x00e\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: \x1A\x04\x00\x00\x00\x00\x00\x00g\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: ,\x00\x00\x00\x00\x00\x00\x00\xC9\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  8379 SubclientDataPath: ,\x00\x00\x00\x00\x00\x00\x00\xCA\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
)"},
        {"no default subclient", 60, 0, {{301, 2}, {0, 0}}, R"(answer: legacy, result 0
items type 198 request 0x29
  8379 SubclientDataPath: $\x04\x00\x00\x00\x00\x00\x00-\x01\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00(\x00\x00\x00\x00\x00\x00\x00\x07\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
log:
error onMsgGetAllDataPathsForSubClient: Unable to getSCdataPaths for default subclient 0 of client 5, apptype 22, instance 60
)"},
        {"no command-line subclient", 70, 0, {{0, 0}}, R"(answer: legacy, result 0
items type 198 request 0x29
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
log:
error onMsgGetAllDataPathsForSubClient: Unable to get appid for command line subclient.
)"},
    };
    for (const Case& c : cases) {
        Reply reply;
        const std::string got = outcome(22, c.instance, c.subclient, reply);
        EXPECT_EQ(got, c.outcome) << c.what;
        EXPECT_EQ(paths(reply), c.expected) << c.what;
        EXPECT_TRUE(reply.ended()) << c.what;
    }
}

TEST_F(SubclientDataPaths, UnreadablePathsLeaveOutOnlyTheirPart) {
    databaseInstance(22, 50);
    sql("DROP TABLE APP_SubclientDataPath");
    Reply reply;
    const std::string got = outcome(22, 50, 0, reply);
    EXPECT_EQ(got, R"(answer: legacy, result 0
items type 198 request 0x29
  2052 End: \x04\x08\x00\x00 (2052)
end type 198 request 0x29
rows: none
records: none
log:
error onMsgGetAllDataPathsForSubClient: Unable to getSCdataPaths for cmdline subclient of client 5, apptype 22, instance 50
error onMsgGetAllDataPathsForSubClient: Unable to getSCdataPaths for default subclient 44 of client 5, apptype 22, instance 50
)");
    EXPECT_EQ(ids(reply), std::vector<uint32_t>{kEnd});
    EXPECT_TRUE(reply.ended());
}

}  // namespace subclient_data_paths_test
