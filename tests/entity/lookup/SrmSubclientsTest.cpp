// The storage-resource-monitoring part of a subclient's block: the two times
// around the content of a type-600 subclient, the empty document, and the
// stop where a time cannot be read; each run compared whole, a document that
// cannot be encoded logged and sent empty.

#include "platform/msg/FkMessageTestHooks.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/AgentLookupFixture.h"
#include "tests/support/Seeds.h"

#include <cstring>

namespace srm_subclients_test {

using Ids = std::vector<uint32_t>;

// Client alpha (5): a monitoring subclient of type 600 (1400) and three of type 601 (1401 to 1403).
class SrmSubclients : public AgentLookupFixture {
protected:
    void SetUp() override {
        AgentLookupFixture::SetUp();
        seedInstance(900, "srm");
        seedBackupSet(901, "set").status(8);
        for (long long type : {600, 601}) seedAgent(5, type);
        for (long long id : {1400, 1401, 1402, 1403})
            sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName, "
                "subclientStatus) VALUES (?1, 5, ?2, 900, 901, 'default', 8)",
                {id, id == 1400 ? 600LL : 601LL});
    }

    Reply srm(unsigned long subclient) {
        return lookupOf<SRMAgentSubClientConfiguration>(
            subclient, [](EntityLookupHandlers& manager, MessageInfo*, ApplicationId& identity, unsigned long appType,
                          SRMAgentSubClientConfiguration&) {
                return manager.lookupSRMSubClients(2, 5, appType, 900, 901, identity);
            });
    }

    static uint32_t timeOf(const Reply& reply, uint32_t id) {
        uint32_t value = 0;
        const std::string data = reply.item(id).data;
        std::memcpy(&value, data.data(), std::min(sizeof value, data.size()));
        return value;
    }
};

TEST_F(SrmSubclients, TimesContentAndDocument) {
    SubclientConf content(1400);
    BackupContent paths, filters;
    paths.addToContent("/srv");
    filters.addToContent("*.tmp");
    ASSERT_EQ(content.updateFiles(paths), 0);
    ASSERT_EQ(content.updateFilters(2, filters), 0);
    sql("UPDATE APP_Application SET modified = 1650000000 WHERE id = 1400");
    struct Case {
        const char* what;
        unsigned long subclient;
        std::vector<std::pair<const char*, const char*>> properties;
        Ids expected;
        long result;
        uint32_t collected, modified;
        bool encodingFails;
        const char* outcome;
    } cases[] = {
        {"type 600 without a stored modification time: its row's",
         1400,
         {{"LastCollectionTime", "1700000000"}},
         {8381, 2017, 2014, 2015, 2017, 8382, 9002, 2052},
         1,
         1700000000,
         1650000000,
         false,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
  2017 Filter: \x01\x00\x00\x00/srv
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2017 Filter: \x02\x00\x00\x00*.tmp
  8382 LastModifiedTime: \x80\x00Yb (1650000000)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"type 600: content, storage policies and filters between the times",
         1400,
         {{"LastCollectionTime", "1700000000"}, {"LastModifiedTime", "1700000100"}},
         {8381, 2017, 2014, 2015, 2017, 8382, 9002, 2052},
         1,
         1700000000,
         1700000100,
         false,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
  2017 Filter: \x01\x00\x00\x00/srv
  2014 DataStoragePolicy: \x00\x00\x00\x00Not Assigned
  2015 IndexStoragePolicy: \x00\x00\x00\x00Not Assigned
  2017 Filter: \x02\x00\x00\x00*.tmp
  8382 LastModifiedTime: d\xF1Se (1700000100)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"type 601: the times and the document only",
         1401,
         {{"LastCollectionTime", "1700000000"}, {"LastModifiedTime", "1700000100"}},
         {8381, 8382, 9002, 2052},
         1,
         1700000000,
         1700000100,
         false,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
  8382 LastModifiedTime: d\xF1Se (1700000100)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"no collection time stored: 0",
         1402,
         {{"LastModifiedTime", "1700000100"}},
         {8381, 8382, 9002, 2052},
         1,
         0,
         1700000100,
         false,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\x00\x00\x00 (0)
  8382 LastModifiedTime: d\xF1Se (1700000100)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"no modification time stored: 0",
         1403,
         {{"LastCollectionTime", "1700000000"}},
         {8381, 8382, 9002, 2052},
         1,
         1700000000,
         0,
         false,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
  8382 LastModifiedTime: \x00\x00\x00\x00 (0)
  9002 XmlText: <?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
)"},
        {"an unreadable collection time: nothing",
         1402,
         {{"LastCollectionTime", "soon"}},
         {},
         0,
         0,
         0,
         false,
         R"(answer: legacy, result 0
end type 1011
rows: none
records: none
log:
error EvAppMgr::lookupSRMSubClients: Cannot obtain last coll time (ret=524291) for subclient numeric (2,1402) symbolic (5,601,900,901,1402)
)"},
        {"an unreadable modification time: the collection time only",
         1403,
         {{"LastModifiedTime", "later"}},
         {8381},
         0,
         0,
         0,
         false,
         R"(answer: legacy, result 0
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
end type 1011
rows: none
records: none
log:
error EvAppMgr::lookupSRMSubClients: Cannot obtain last mod time (ret=524291) for subclient numeric (2,1403) symbolic (5,601,900,901,1403)
)"},
        {"a document that cannot be encoded: sent empty",
         1401,
         {},
         {8381, 8382, 9002, 2052},
         1,
         1700000000,
         1700000100,
         true,
         R"(answer: legacy, result 1
items type 1011
  8381 LastCollectionTime: \x00\xF1Se (1700000000)
  8382 LastModifiedTime: d\xF1Se (1700000100)
  9002 XmlText: 
  2052 End: \x04\x08\x00\x00 (2052)
end type 1011
rows: none
records: none
log:
error EvAppMgr::lookupSRMSubClients: Serialization failed with Errorcode [32517]
)"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, value] : c.properties) property(c.subclient, name, value);
        const RowSnapshot before = RowSnapshot::take();
        FkMessageTestHooks::failSerialize(c.encodingFails);
        Reply reply = srm(c.subclient);
        FkMessageTestHooks::failSerialize(false);
        const std::string outcome = pageOutcomeText(result, reply, m_secure, before);
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(ids(reply), c.expected) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        if (c.result == 1 && !c.encodingFails) {
            EXPECT_EQ(timeOf(reply, 8381), c.collected) << c.what;
            EXPECT_EQ(timeOf(reply, 8382), c.modified) << c.what;
            EXPECT_EQ(reply.item(9002).data, "<?xml version='1.0' encoding='UTF-8'?><VQMGui_SubclientSRMProperties />")
                << c.what;
        }
    }
}

}  // namespace srm_subclients_test
