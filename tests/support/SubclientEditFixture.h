#pragma once
// The browse's Halvorn with what the subclient editor needs beside it:
// storage policies 1 and 3, a file-system backup set "weekly" (31) with its
// subclient "docs" under the default instance of alpha's File System agent
// (33), and requests of tagged items sent through the property dispatcher.

#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "subclient/EvSubClient.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"

#include <cstdlib>
#include <string>
#include <vector>

class SubclientEditFixture : public BrowseFixture {
protected:
    static constexpr uint32_t kClient = 5, kFileSystem = 33, kWeekly = 31;
    static constexpr uint32_t kWeeklyTime = 1700000000;

    void SetUp() override {
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        BrowseFixture::SetUp();
        seedStoragePolicy(1, "Default Policy");
        seedStoragePolicy(3, "Gold Policy");
        seedInstance(KZ_DEFAULT_INSTANCE_ID, KZ_DEFAULT_INSTANCE_NAME);
        seedBackupSet(kWeekly, "weekly").modified(kWeeklyTime);
        seedSubclient(5, 33, KZ_DEFAULT_INSTANCE_ID, 31, "docs").dataPolicy(1).logPolicy(1);
        docs = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = 'docs'"));
    }
    void TearDown() override {
        BrowseFixture::TearDown();
        unsetenv("KZ_KEY_DIR");
    }

    // Client 2, which holds the subclient policies, with their agent.
    static void addPolicyClient() {
        seedClient(2, "policies");
        sql("INSERT INTO APP_jOVType (type, name) VALUES (1030, 'Subclient Policy')");
        seedAgent(2, 1030);
    }
    // The role the creator of a new subclient policy is given on it.
    static void addPolicyOwnerRole() {
        sql("INSERT INTO UMRoles (name, flags, permissionsString) VALUES ('Subclient Policy Owner', 1, "
            "'175,176,177')");
    }

    // The items that open a request of `operation` on `appType` of client 5,
    // the instance item carrying `instance`.
    static RequestItems agentItems(uint32_t operation, uint32_t appType, uint32_t instance) {
        RequestItems items;
        items.u32(itemId(Item::SubclientRequestOption), 0)
            .u32(itemId(Item::Operation), operation)
            .u32(itemId(Item::SubclientHalvorn), 2)
            .u32(itemId(Item::SubclientClient), kClient)
            .u32(itemId(Item::SubclientAppType), appType)
            .u32(itemId(Item::SubclientInstance), instance);
        return items;
    }

    // The items that name the subclient "docs" for an edit.
    RequestItems docsItems() const {
        RequestItems items = agentItems(3, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .u32(itemId(Item::SubclientId), docs);
        return items;
    }

    // The items that add subclient `name` to backup set `backupSet` of
    // `appType` on client 5, the instance item carrying `instance`.
    static RequestItems addSubclient(uint32_t appType, uint32_t instance, uint32_t backupSet, const char* name) {
        RequestItems items = agentItems(1, appType, instance);
        items.u32(itemId(Item::SubclientBackupSet), backupSet)
            .u32(itemId(Item::BackupSetModifiedTime), kWeeklyTime)
            .text(itemId(Item::SubclientName), name)
            .u32(itemId(Item::SubclientId), 0);
        return items;
    }

    // The items that add backup set `backupSet` with its subclient `name` to
    // `appType` on client 5, the instance item carrying `instance`.
    static RequestItems addBackupSet(uint32_t appType, uint32_t instance, const char* backupSet, const char* name) {
        RequestItems items = agentItems(1, appType, instance);
        items.text(itemId(Item::SubclientBackupSetName), backupSet).text(itemId(Item::SubclientName), name);
        return items;
    }

    // The time of the last change of backup set "weekly", which an edit sends.
    static uint32_t weeklyTime() {
        return static_cast<uint32_t>(number("SELECT modified FROM APP_BackupSetName WHERE id = ?1", {kWeekly}));
    }

    // The id of the instance `name`, 0 when there is none.
    static uint64_t instanceNamed(const std::string& name) {
        return static_cast<uint64_t>(
            number("SELECT coalesce(max(id), 0) FROM APP_InstanceName WHERE name = '" + name + "'"));
    }

    // The current value of property `name` of `instance`, "" when none.
    static std::string instanceProperty(uint64_t instance, const std::string& name) {
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = " + std::to_string(instance) +
                   " AND attrName = '" + name + "' AND modified = 0");
        return values.empty() ? std::string() : values[0];
    }

    // A subclient `name` of `appType` in backup set "weekly" of client 5, as a row.
    static uint32_t subclientRow(uint32_t appType, const std::string& name) {
        seedSubclient(5, appType, KZ_DEFAULT_INSTANCE_ID, 31, name).dataPolicy(1).logPolicy(1);
        return static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE subclientName = ?1", {name}));
    }

    LegacyAnswer send(const RequestItems& items, uint32_t user = kAdmin) {
        return callConsoleItems("onMsgGUIDataClient", items, user, kOpenSession);
    }
    // "docs" edited by one item, then the commit.
    LegacyAnswer sendItem(ItemId item, const std::string& value) {
        RequestItems items = docsItems();
        items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        return send(items);
    }
    // A number item's value.
    static std::string word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

    // An item on "docs", the property it stores with the value stored, and
    // the whole alerts its change records.
    struct StoredItem {
        const char* what;
        ItemId item;
        std::string value;
        const char* property;
        const char* stored;
        std::vector<std::string> recorded;
    };
    // Each item sent alone edits "docs", stores its value and records its change.
    template <size_t N>
    void expectStoredAndRecorded(const StoredItem (&cases)[N]) {
        for (const StoredItem& c : cases) {
            SCOPED_TRACE(c.what);
            forgetRecords();
            const LegacyAnswer answer = sendItem(c.item, c.value);
            EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
            EXPECT_EQ(property(docs, c.property), c.stored);
            EXPECT_EQ(recordedAlerts(), c.recorded);
        }
    }

    // Whether the edit succeeded: the handler answered true and the host sent
    // the success status.
    static bool edited(const LegacyAnswer& answer) {
        return answer.result == 0 && answer.reply.hasStatus() && answer.reply.status() == 1;
    }

    // The stored value of a property of the subclient, "" when none.
    static std::string property(uint32_t subclient, const std::string& name) {
        std::vector<DbRow> rows = ::rows(
            "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND "
            "modified = 0",
            {subclient, name});
        return rows.empty() ? std::string() : rows[0][0].asText();
    }

    uint32_t docs = 0;
};
