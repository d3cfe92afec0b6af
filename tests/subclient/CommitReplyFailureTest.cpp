// Requests whose walk fails after, or before, a commit reply went out: the
// console hears one failure status whenever the rolled-back request had
// answered a subclient as committed, and no more than one; each request's
// whole outcome compared.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace commit_reply_failure_test {

class CommitReplyFailureTest : public ItemOutcomeFixture {
protected:
    // The items that name `subclient` of "weekly" for an update.
    static RequestItems named(RequestItems items, uint32_t subclient) {
        items.u32(itemId(Item::Operation), 3)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), kFileSystem)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient);
        return items;
    }
    // The option item that routes a request to the editor.
    static RequestItems begin() {
        RequestItems items;
        return items.u32(itemId(Item::SubclientRequestOption), 0);
    }
    static RequestItems commit(RequestItems items) { return items.u32(itemId(Item::SubclientCommit), 0); }
    static RequestItems streams(RequestItems items, uint32_t count) {
        return items.u32(itemId(Item::MaxStreams), count);
    }
    // A move to data policy 3 with log policy 9, which does not exist: refused
    // with a failure status while the walk goes on.
    static RequestItems refusedMove(RequestItems items) {
        return items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 9);
    }
    static constexpr uint32_t kMissing = 99;
};

TEST_F(CommitReplyFailureTest, OneFailureStatusForARolledBackRequest) {
    const uint32_t photos = subclientRow(kFileSystem, "photos");
    const Case cases[] = {
        {"docs committed, then a subclient that does not exist: one commit item, and still the ending answers",
         {},
         [&] { return named(commit(streams(named(begin(), docs), 3)), kMissing); },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"the first of two subclients failing before any commit reply, silently as before",
         {},
         [&] { return commit(streams(named(commit(streams(named(begin(), docs), 5)), photos), 4)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4015]
)",
         "APP_SubClientProp",
         1},
        {"the first of two subclients whose commit answers its own failure, as before",
         {},
         [&] {
             return commit(streams(named(commit(with(named(begin(), docs), Item::SubclientContent,
                                                     word(1) + "C:\\docs" + '\0')),
                                         photos),
                                   4));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_EntityContent",
         1},
        {"a second subclient whose move was refused with a status, then failing: no second status",
         {},
         [&] {
             RequestItems second = refusedMove(streams(named(commit(streams(named(begin(), docs), 3)), photos), 4));
             return with(second, Item::SubclientContent, word(1) + "C:\\photos" + '\0');
         },
         R"(answer: legacy, result 1
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[9]
error EvSubClient::EvSubClientCommit: Failed to add files to sub-client configuration error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)",
         "APP_EntityContent",
         1},
        {"a first subclient's refused move is answered before its commit reply: the second's failure still is",
         {},
         [&] { return commit(named(commit(refusedMove(named(begin(), docs))), kMissing)); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: <time>
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Not able to figure out whether client is Laptop client or not. Moving on with processing...
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[5], DataSP[3], LogSP[9]
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"one subclient that does not exist: nothing answered, as before",
         {},
         [&] { return commit(named(begin(), kMissing)); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: ApplicationId does not exist error.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    expectOutcomes(cases);
}

}  // namespace commit_reply_failure_test

