/*
 * Sends legacy item requests to message handlers with one item they must refuse, and checks that
 * the answer is a single failure and that no row changes. Two kinds of item are refused: one whose
 * data does not fit the item buffer or the request, and a name or description that is not UTF-8.
 * The first two tests build each request from a flag, so that it is sent once without the bad
 * item, to show that it would store rows, and once with it. The last test sends just the bad
 * request.
 */
#include "catalogue/AppType.h"
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/ArchivingLookups.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/ServerGroups.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace request_item_check_test {

constexpr uint32_t kCreate = 1, kDeleteOperation = 2;
// C3 opens a two-byte sequence whose second byte must lie between 80 and BF; the bracket is 28.
const std::string kNotUtf8 = "caf\xC3(";  // a lead byte without its continuation

// The status frames of a reply: {status, text}.
std::vector<std::pair<uint32_t, std::string>> statuses(const Reply& reply) {
    std::vector<std::pair<uint32_t, std::string>> out;
    // A frame without items still counts, with an empty text, so that a check on the number of
    // answers stays exact.
    for (const ReplyFrame& frame : reply.frames)
        if (frame.kind == 2) out.emplace_back(frame.flushCode, frame.items.empty() ? "" : frame.items[0].text());
    return out;
}

// A number, then the name with its NUL.
std::string numberedName(uint32_t number, const std::string& name) {
    // The number is written in the machine's byte order; "docs" gives 4 + 4 + 1 = 9 bytes.
    return std::string(reinterpret_cast<const char*>(&number), sizeof number) + name + '\0';
}

// Alpha's subclient "docs", the policies' client and their owner role, under the editor's world.
class RequestItemCheckTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        addPolicyClient();
        addPolicyOwnerRole();
    }

    // The request is a function and not a ready list, so values such as weeklyTime() are read when
    // the request is sent, after earlier requests have run.
    struct Case {
        const char* name;
        const char* handler;
        // The request, with its refused item when `refused` is set.
        std::function<RequestItems(bool refused)> request;
        std::string reason;  // in the failure's text
    };

    // The request is answered by one failure whose text holds `reason`, and
    // stores nothing.
    static void expectRefused(const char* handler, const RequestItems& items, const std::string& reason) {
        std::vector<std::pair<uint32_t, std::string>> answered;
        // The reply is caught from inside the callback, so one call yields both the answer and the
        // row changes it caused.
        const RowChanges changes =
            changesBy([&] { answered = statuses(callLegacyItems(handler, items, kAdmin, kOpenSession).reply); });
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].first, 0u);
        EXPECT_NE(answered[0].second.find(reason), std::string::npos) << answered[0].second;
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }

    // The same request without its refused item stores rows; with it, it is refused.
    static void expectRefusedWholly(const Case& c) {
        SCOPED_TRACE(c.name);
        // Without this run, a request that is broken for some other reason would pass as one that
        // stores nothing.
        EXPECT_FALSE(changesBy([&] { callLegacyItems(c.handler, c.request(false), kAdmin, kOpenSession); }).empty())
            << "the request without the item stores rows";
        expectRefused(c.handler, c.request(true), c.reason);
    }

    // A subclient edit of "docs": its description, then `tail`.
    RequestItems describeDocs(const std::function<void(RequestItems&)>& tail = nullptr) const {
        RequestItems items = docsItems();
        items.u32(itemId(Item::BackupSetModifiedTime), weeklyTime()).text(itemId(Item::Description), "nightly");
        // The tail follows a valid description, so a handler that stored items as it read them
        // would leave a changed row behind.
        if (tail) tail(items);
        return items;
    }

    // A subclient policy named `name`, described by `description`.
    static RequestItems createPolicy(const std::string& name, const std::string& description) {
        // The record includes the name's NUL, while the description below is sent by its size
        // alone, without a terminator.
        const std::string record = numberedName(0, name);
        const uint32_t header[3] = {2, 0, 0};
        RequestItems items;
        items.add(itemId(Item::SubclientPolicy), record.data(), static_cast<uint32_t>(record.size()))
            .add(itemId(Item::AppTypeHeader), header, sizeof header)
            .u32(itemId(Item::SubclientPolicyAgentType), kFileSystem)
            .add(itemId(Item::Description), description.data(), static_cast<uint32_t>(description.size()))
            .u32(itemId(Item::Operation), kCreate)
            .u32(itemId(Item::End), 0);
        return items;
    }
};

TEST_F(RequestItemCheckTest, AnItemThatDoesNotFitRefusesTheWholeRequest) {
    const std::string overLong(5000, 'x');
    auto addOverLong = [&](RequestItems& items) {
        items.add(itemId(Item::ISeriesSyncQueue), overLong.data(), static_cast<uint32_t>(overLong.size()));
    };
    // Items that fill the walked data up to 68 bytes before its end, then one
    // whose 100 bytes would run past it.
    auto addPastTheEnd = [](RequestItems& items) {
        const std::string filler(4096, 'f');
        // Each filler takes 8 bytes of header and 4096 of data. The loop ends once another 4104
        // bytes would reach the mark 68 bytes before the end, so at most 4096 bytes of data are
        // left for the last filler, which brings the items up to that mark.
        for (size_t used = items.bytes().size(); used + 8 + filler.size() < MessageInfo::kWalkedItemsSize - 68;
             used = items.bytes().size())
            items.add(12345, filler.data(), static_cast<uint32_t>(filler.size()));
        const std::string last(MessageInfo::kWalkedItemsSize - 68 - items.bytes().size() - 8, 'f');
        items.add(12345, last.data(), static_cast<uint32_t>(last.size()));
        // The header's 8 bytes still fit in the 68, which leaves 60 for data that claims 100. The
        // item is far below the buffer's 4104 bytes, so it is the request's end that refuses it.
        const std::string beyond(100, 'b');
        items.add(itemId(Item::ISeriesSyncQueue), beyond.data(), static_cast<uint32_t>(beyond.size()));
    };
    // The bad item stands behind the operation, so a handler that deleted on reaching the
    // operation would have removed the subclient before it met the item.
    auto deleteDocs = [this](bool refused) {
        RequestItems items;
        items.u32(itemId(Item::ClientEntry), kClient)
            .u32(itemId(Item::AgentEntry), kFileSystem)
            .u32(itemId(Item::InstanceEntry), KZ_DEFAULT_INSTANCE_ID)
            .u32(itemId(Item::BackupSetEntry), kWeekly)
            .u32(itemId(Item::SubclientEntry), docs)
            .u32(itemId(Item::Operation), kDeleteOperation);
        // 4200 bytes are 96 over the buffer's 4104.
        if (refused) items.add(itemId(Item::Description), std::string(4200, 'd').data(), 4200);
        return items;
    };
    const Case cases[] = {
        {"a subclient edit", "onMsgGUIDataClient",
         [&](bool refused) {
             // The conditional needs one type for both branches; a lambda and nullptr share none,
             // so the lambda is wrapped in the std::function that nullptr converts to.
             return describeDocs(refused ? std::function<void(RequestItems&)>(addOverLong) : nullptr);
         },
         "Item [" + std::to_string(itemId(Item::ISeriesSyncQueue)) +
             "] of [5000] bytes is refused: it does not fit the request's item buffer of [4104] bytes"},
        {"an item running past the request's end", "onMsgGUIDataClient",
         [&](bool refused) {
             return describeDocs(refused ? std::function<void(RequestItems&)>(addPastTheEnd) : nullptr);
         },
         "of [100] bytes is refused: it runs past the end of the request"},
        {"a subclient policy", "onMsgSetSubclientPolicy",
         [&](bool refused) { return createPolicy("gold-policy", refused ? overLong : std::string("nightly")); },
         "Item [2407] of [5000] bytes is refused"},
        {"a subclient deletion, the item after its operation", "onControlSubClient", deleteDocs, ""},
    };
    for (const Case& c : cases) expectRefusedWholly(c);
}

TEST_F(RequestItemCheckTest, NamesAndDescriptionsThatAreNotUtf8AreRefused) {
    // Gives a function that picks the bad text or the good one. The name is captured by copy,
    // because the parameter is gone by the time that function is called.
    auto named = [](const std::string& name) { return [name](bool refused) { return refused ? kNotUtf8 : name; }; };
    auto subclient = named("reports"), backupSet = named("monthly"), description = named("second client"),
         policy = named("gold-policy");
    const uint32_t clientHeader[2] = {2, kClient};
    const Case cases[] = {
        {"a subclient's name", "onMsgGUIDataClient",
         [&](bool refused) {
             // The string that subclient returns lives to the end of this statement, which keeps
             // c_str valid during the call.
             return addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, subclient(refused).c_str());
         },
         "Item [4010] is refused: the name or description it carries is not UTF-8"},
        {"a backup set's name", "onMsgGUIDataClient",
         [&](bool refused) {
             return addBackupSet(kFileSystem, KZ_DEFAULT_INSTANCE_ID, backupSet(refused).c_str(), "default");
         },
         "Item [4008] is refused"},
        {"a subclient's description", "onMsgGUIDataClient",
         [&](bool refused) {
             RequestItems items = docsItems();
             items.u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
                 .text(itemId(Item::Description), refused ? kNotUtf8 : "nightly");
             return items;
         },
         "Item [2407] is refused"},
        {"a client's description", "onMsgGUIDataClient",
         [&](bool refused) {
             RequestItems items;
             items.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
                 .add(itemId(Item::ClientHeader), clientHeader, sizeof clientHeader)
                 .text(itemId(Item::ClientDescription), description(refused));
             return items;
         },
         "Item [2016] is refused"},
        {"a subclient policy's name", "onMsgSetSubclientPolicy",
         [&](bool refused) { return createPolicy(policy(refused), "nightly"); }, "Item [15101] is refused"},
    };
    for (const Case& c : cases) expectRefusedWholly(c);
}

// Families whose request is refused before the handler looks at anything:
// the text alone decides.
TEST_F(RequestItemCheckTest, RenamesAndNewEntitiesThatAreNotUtf8AreRefused) {
    const std::string renamed = numberedName(kWeekly, kNotUtf8);
    const uint32_t instanceHeader[5] = {2, kClient, AppType::WinFsDataMigrator, 0, 0};
    const uint32_t backupSetIdentity[5] = {2, kClient, kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly};
    // Holds finished items by value, because these requests are sent once and have no good
    // counterpart.
    struct Refusal {
        const char* name;
        const char* handler;
        RequestItems items;
        const char* reason;
    };
    RequestItems rename, instance, replicationSet, clientRename, serverGroup, serverGroupDescription;
    rename.u32(itemId(Item::PropertyRequest), PropertyChange::BackupSetProperties)
        .add(itemId(Item::BackupSetIdentity), backupSetIdentity, sizeof backupSetIdentity)
        .add(itemId(Item::BackupSetRename), renamed.data(), static_cast<uint32_t>(renamed.size()));
    instance.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
        .add(itemId(Item::InstanceHeader), instanceHeader, sizeof instanceHeader)
        .u32(itemId(Item::Operation), kCreate)
        .numbered(itemId(Item::InstanceEntry), 0, kNotUtf8);
    replicationSet.add(itemId(Item::BackupSetRename), renamed.data(), static_cast<uint32_t>(renamed.size()))
        .u32(itemId(Item::SourceClient), kClient)
        .u32(itemId(Item::SubclientAppType), 84)
        .u32(itemId(Item::Operation), kCreate)
        .add(itemId(Item::End), "", 0);
    // The temporary vector lives to the end of the chained statement, so its two words, 8 bytes,
    // are there when add reads them.
    clientRename.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
        .add(itemId(Item::ClientHeader), std::vector<uint32_t>{2, kClient}.data(), 8)
        .numbered(itemId(Item::PushedClientName), 0, kNotUtf8);
    serverGroup.u32(itemId(Item::HalvornEntry), 2)
        .numbered(itemId(Item::ServerGroupEntry), 0, kNotUtf8)
        .u32(itemId(Item::Operation), kCreate);
    // The group's name is valid here, so the refusal can be put down to the description.
    serverGroupDescription.u32(itemId(Item::HalvornEntry), 2)
        .numbered(itemId(Item::ServerGroupEntry), 0, "nightly")
        .text(itemId(Item::ServerGroupDescription), kNotUtf8)
        .u32(itemId(Item::Operation), kCreate);
    const Refusal cases[] = {
        {"a backup set's new name", "onMsgGUIDataClient", rename, "Item [8500] is refused"},
        {"a new instance's name", "onMsgGUIDataClient", instance, "Item [2011] is refused"},
        {"a replication set's name", "onMsgSetReplicationSets", replicationSet, "Item [8500] is refused"},
        {"a client's new name", "onMsgGUIDataClient", clientRename, "Item [7915] is refused"},
        {"a client group's name", "onMsgManageServerGroupsSet", serverGroup, "Item [2572] is refused"},
        {"a client group's description", "onMsgManageServerGroupsSet", serverGroupDescription,
         "Item [2573] is refused"},
    };
    // No run shows that these requests would store rows with a good text, so the item number in
    // the reason is what ties each failure to the bad text.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.handler, c.items, c.reason);
    }
}

}  // namespace request_item_check_test
