/*
 * Sends subclient creation requests that each lack or mismatch one identifying item, then compares
 * the whole outcome: answer, reply, changed rows, records and log. Most requests start from
 * opening(), which supplies the fixed Halvorn, client and agent, while namedWithout builds a
 * complete request less one of the first two. The case table pairs each request builder with its
 * expected text, and expectOutcomes of the shared fixture works through it. As no case expects a
 * row or a record, a creation that is only half undone shows up as a difference.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "tests/subclient/ItemOutcomeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace creation_identity_test {

using CreationIdentityTest = ItemOutcomeFixture;

// The items that open a creation on alpha's File System agent without the
// entity items, which each case adds.
RequestItems opening() {
    RequestItems items;
    // Client 5 is alpha and 33 its File System agent. namedWithout repeats these values by hand,
    // so a change here has to be made there too.
    items.u32(itemId(Item::SubclientRequestOption), 0)
        .u32(itemId(Item::Operation), 1)
        .u32(itemId(Item::SubclientHalvorn), 2)
        .u32(itemId(Item::SubclientClient), 5)
        .u32(itemId(Item::SubclientAppType), 33);
    return items;
}

// A creation must name its Halvorn and client, and its instance, backup
// set and subclient by number or by name, a name only below a name: a
// request short of one creates nothing and is answered as failed.
TEST_F(CreationIdentityTest, ACreationShortOfItsEntitiesCreatesNothing) {
    // A creation of "photos" in "weekly" whose opening lacks `missing`.
    auto namedWithout = [](ItemId missing) {
        // opening() cannot serve as the base here, since it adds both the Halvorn and the client
        // unconditionally.
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0).u32(itemId(Item::Operation), 1);
        // Only these two items can be dropped. Any other `missing` yields the complete request,
        // which no longer has a gap to be refused for.
        if (missing != Item::SubclientHalvorn) items.u32(itemId(Item::SubclientHalvorn), 2);
        if (missing != Item::SubclientClient) items.u32(itemId(Item::SubclientClient), 5);
        // Everything below the client is named in full, so the dropped item is the one gap and the
        // logged reason can only be about it.
        items.u32(itemId(Item::SubclientAppType), 33)
            .u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .text(itemId(Item::SubclientName), "photos")
            .u32(itemId(Item::SubclientId), 0);
        return items;
    };
    // Each entry holds a label, a setup step, a request builder and the expected text. The setup
    // is empty throughout because the gap lies in the request, not in the stored rows. The log
    // gives the specific reason first, then the general creation failure, then the rollback.
    const Case cases[] = {
        {"no instance",
         {},
         [] {
             // The number of "weekly" does not stand in for its instance: the instance has to be
             // sent even when the backup set is known.
             RequestItems items = opening();
             items.u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .text(itemId(Item::SubclientName), "photos")
                 .u32(itemId(Item::SubclientId), 0);
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No instance specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no backup set",
         {},
         [] {
             // An instance with a new subclient's name does not select a default backup set; the
             // request is refused instead.
             RequestItems items = opening();
             items.u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
                 .text(itemId(Item::SubclientName), "photos")
                 .u32(itemId(Item::SubclientId), 0);
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No backup set specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"an instance name over a backup set number",
         {},
         [] {
             // The same backup set number is accepted below an instance number. Here it fails
             // because the instance comes by name, and below a name the backup set must be named
             // as well.
             RequestItems items = opening();
             items.text(itemId(Item::SubclientInstanceName), "second")
                 .u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .text(itemId(Item::SubclientName), "photos")
                 .u32(itemId(Item::SubclientId), 0);
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Instance name specified without a backup set name.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a backup set name over a subclient number",
         {},
         [] {
             // The same rule one level down: "monthly" is a name, so the subclient needs one too,
             // and the id 0 does not replace it.
             RequestItems items = opening();
             items.u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
                 .text(itemId(Item::SubclientBackupSetName), "monthly")
                 .u32(itemId(Item::SubclientId), 0);
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Backup set name specified without a sub-client name.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no Halvorn", {}, [&] { return namedWithout(Item::SubclientHalvorn); }, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No halvorn specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no client", {}, [&] { return namedWithout(Item::SubclientClient); }, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No client specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"no subclient, its policies sent",
         {},
         [] {
             // Neither the subclient's name nor its id is sent, yet the creation is still tried
             // and refused. The log puts the failure at item [4012], while the cases whose request
             // ends in SubclientId put it at [4009].
             RequestItems items = opening();
             items.u32(itemId(Item::SubclientInstance), KZ_DEFAULT_INSTANCE_ID)
                 .u32(itemId(Item::SubclientBackupSet), kWeekly)
                 .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
                 .u32(itemId(Item::SubclientDataPolicy), 1)
                 .u32(itemId(Item::Db2ArchiveGroup), 1);
             return items;
         },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: No sub-client specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4012]
)"},
    };
    // The expected texts hold no ids of new rows, so the cases can be reordered without changing
    // one another's outcome.
    expectOutcomes(cases);
}

}  // namespace creation_identity_test
