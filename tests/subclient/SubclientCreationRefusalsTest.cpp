// What a creation refuses, each run's whole outcome: the answer, the rows it
// changed (none) and its records.

#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace subclient_creation_refusals_test {

class SubclientCreationRefusalsTest : public SubclientEditFixture {
protected:
    std::string outcomeOf(const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        const std::string answer = answerText(send(items));
        return wholeOutcome(answer, before.changesTo(RowSnapshot::take()));
    }
    static void weeklyProperty(const char* name) {
        sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, ?2, 7, '1', 1, 0)",
            {kWeekly, std::string(name)});
    }
    // "docs" marked by `mark` (Subclient::setDeleted, setUninstalled).
    void markDocs(int (Subclient::*mark)(void*)) const {
        Subclient subclient(docs);
        ASSERT_EQ((subclient.*mark)(nullptr), 0);
        ASSERT_EQ(subclient.update(), 0);
    }
    // The identity of "docs" by its id alone, with the instance `instanceName` named.
    RequestItems docsByInstanceName(bool backupSetName) const {
        RequestItems items = agentItems(1, kFileSystem, KZ_DEFAULT_INSTANCE_ID);
        items.text(itemId(Item::SubclientInstanceName), "fresh");
        if (backupSetName)
            items.text(itemId(Item::SubclientBackupSetName), "new set");
        else
            items.u32(itemId(Item::SubclientBackupSet), kWeekly);
        return items.u32(itemId(Item::SubclientId), docs);
    }
};

TEST_F(SubclientCreationRefusalsTest, WhatACreationRefusesIsAnsweredAndKeepsNothing) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (38, 'Tru64 File System')");
    seedAgent(5, 38);
    struct Case {
        const char* what;
        std::function<void()> world;
        std::function<RequestItems()> items;
        const char* outcome;
    };
    const Case cases[] = {
        {"an instance name without a backup set name",
         {},
         [&] { return docsByInstanceName(false); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Instance name specified without a backup set name.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"an instance name without a subclient name",
         {},
         [&] { return docsByInstanceName(true); },
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Instance name specified without a sub-client name.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a new backup set of an agent whose defaults are not made",
         {},
         [] {
             return addBackupSet(38, KZ_DEFAULT_INSTANCE_ID, "tru64 set", "default").u32(itemId(Item::SubclientId), 0);
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The request could not be completed: an item is missing or invalid.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Subclients of agent type [38] are created with defaults this server does not make
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"a subclient of a backup set of wildcard content", [] { weeklyProperty("WildCardContentBackupset"); },
         [] { return addSubclient(kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, "music"); }, R"(answer: legacy, result 1
status code 0 request 0x29: A subclient cannot be created in backup set [weekly] of client [alpha] because its content is given by wildcards.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Cannot create subclient for backupset having wildcard content set
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"an edit of a subclient that was uninstalled", [&] { markDocs(&Subclient::setUninstalled); },
         [&] { return docsItems(); }, R"(answer: legacy, result 1
status code 0 request 0x29: The subclient cannot be changed because it has been uninstalled.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to update subclient because it has already been uninstalled.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
        {"an edit of a subclient that was deleted", [&] { markDocs(&Subclient::setDeleted); },
         [&] { return docsItems(); }, R"(answer: legacy, result 1
status code 0 request 0x29: The subclient cannot be changed because it has been deleted.
rows: none
records: none
log:
error EvSubClient::EvSubClientCreate: Unable to update subclient because it has already been deleted.
error EvSubClient::onMsgGUIDataSubClient: Failed to create
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4009]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.world) c.world();
        forgetRecords();
        EXPECT_EQ(outcomeOf(c.items()), c.outcome);
    }
}

}  // namespace subclient_creation_refusals_test
