/*
 * Saves additional settings of clients and groups to a test database, then checks what is stored,
 * which differences are reported and which requests are refused. Most tests build App keys, pass
 * them through saveFromCli, where two chained recorders fill a Diffs list, and read the result
 * back as EVGui keys with stored(). Rows persist from one save to the next within a test, so the
 * order of the saves is part of what is checked. The last two tests run without the database
 * fixture and cover the conversion between the two key forms and the message texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KzRegistryManagerSvr.h"
#include "platform/settings/RegDiff.h"
#include "tests/support/ServerDb.h"

namespace AppKey = App::RegistryKeyInfoFields;
namespace GuiKey = EVGui::RegistryKeyInfoFields;
namespace Entity = KzEntities::GenericEntityFields;
using Diffs = std::list<KzRegistryManagerSvr::registryKeyDiff>;

namespace kz_registry_manager_svr_test {

App::RegistryKeyInfo appKey(const std::string& path, const std::string& name, const std::string& value,
                            const std::string& type = "STRING") {
    App::RegistryKeyInfo key;
    key.setstring(AppKey::path, path);
    key.setstring(AppKey::keyName, name);
    key.setstring(AppKey::value, value);
    key.setstring(AppKey::type, type);
    return key;
}

// A removal travels as an ordinary key with the deleted field set to 1. Its value is empty because
// path and name are enough to find the stored key.
App::RegistryKeyInfo removal(const std::string& path, const std::string& name) {
    App::RegistryKeyInfo key = appKey(path, name, "");
    key.setint64(AppKey::deleted, 1);
    return key;
}

// Entity type 3 goes with the clientId field. The other types used below carry their id in a field
// of their own, so type and id field have to be set as a pair.
KzEntities::GenericEntity clientEntity(int64_t clientId) {
    KzEntities::GenericEntity entity;
    entity.setint64(Entity::entityType, 3);
    entity.setint64(Entity::clientId, clientId);
    return entity;
}

class KzRegistryManagerSvrTest : public ServerDbTest {
protected:
    // The base fixture is set up first, then KZ_KEY_DIR is pointed into its temporary directory,
    // so that a key folder of the machine is not picked up from the environment. setenv copies the
    // string, so the temporary behind c_str() may go away.
    void SetUp() override {
        ServerDbTest::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    }
    // Undoes SetUp in reverse order: the variable is dropped before the base fixture is torn down,
    // so it does not outlive the test that set it.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    // Saves through the command-line recorder, as the handlers do.
    int saveFromCli(const KzEntities::GenericEntity& entity, std::vector<App::RegistryKeyInfo> keys, Diffs& diffs,
                    bool& changed, bool& removed, DBtran* tran = nullptr) {
        // The recorders are chained: the command-line recorder is built on the GUI recorder, which
        // writes into the caller's list. Both live on this stack frame, so they last for the whole
        // save. The same transaction goes to the recorder and to the manager; with the default
        // nullptr the caller supplies none.
        RegGuiDiff gui(diffs);
        RegCommandlineDiff commandLine(gui, entity, tran);
        return KzRegistryManagerSvr(tran).saveRegistryKeysFromCLI(entity, keys, commandLine, changed, removed);
    }

    // Reads the keys of one entity back through the manager, not by SQL, so the read path is
    // tested along with the save. EXPECT is used because gtest's fatal ASSERT macros only work in
    // functions returning void.
    std::vector<EVGui::RegistryKeyInfo> stored(const KzEntities::GenericEntity& entity) {
        EVGui::RegistryTaskResp resp;
        EXPECT_EQ(KzRegistryManagerSvr().getRegistryKeysFromDB(entity, resp), 0);
        auto* list = resp.getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, false);
        // The list pointer can be null when the response holds no key list. That case becomes an
        // empty vector, which lets callers test for "no keys" with empty().
        return list ? *list : std::vector<EVGui::RegistryKeyInfo>();
    }

    long long rowCount() {
        // The leading :: is needed: the local variable is already in scope in its own initializer
        // and would hide the function of the same name. The count covers the whole table, whatever
        // the entity.
        std::vector<DbRow> rows = ::rows("SELECT COUNT(*) FROM KzEntityRegistryKeys");
        return rows.empty() ? -1 : rows[0][0].asInt64();
    }
};

// Runs a series of saves against one client, each building on the rows left by the one before. The
// first save stores two keys; the steps then repeat, change, remove and add, and the last lines
// check what remains.
TEST_F(KzRegistryManagerSvrTest, RecordsEachKindOfDifference) {
    KzEntities::GenericEntity client = clientEntity(12);
    bool changed = false, removed = false;
    Diffs diffs;
    ASSERT_EQ(
        saveFromCli(client, {appKey("EventManager", "nLogLevel", "5", "INTEGER"), appKey("Rarazize", "sName", "a")},
                    diffs, changed, removed),
        0);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(removed);

    // One save with its expected outcome. The diffs member lists message id and texts in the order
    // in which the differences must be reported. The step that removes keys asks for three things
    // but expects two differences, since removing the absent sMissing reports nothing. The first
    // step also spells path and name in another case and still matches the stored key.
    struct Step {
        std::vector<App::RegistryKeyInfo> keys;
        bool changed, removed;
        std::vector<std::pair<unsigned long, std::list<std::string>>> diffs;
    } steps[] = {
        // the same keys again: nothing changes
        {{appKey("EventManager", "nLogLevel", "5", "INTEGER"), appKey("rarazize", "SNAME", "a")}, false, false, {}},
        {{appKey("EventManager", "nLogLevel", "7", "INTEGER")},
         true,
         false,
         {{KzRegistryManagerSvr::kKeyChangedMsg, {"EventManager", "nLogLevel", "5", "7"}}}},
        {{removal("Rarazize", "sName"), removal("Rarazize", "sMissing"), appKey("New", "sKey", "v")},
         true,
         true,
         {{KzRegistryManagerSvr::kKeyRemovedMsg, {"Rarazize", "sName"}},
          {KzRegistryManagerSvr::kKeyAddedMsg, {"New", "sKey", "v"}}}},
        {{removal("Nothing", "here")}, false, false, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        Diffs stepDiffs;
        // The same two flags are reused for each step, so a true left by one step would show up in
        // the next if the save did not set them again. The final step, for instance, must bring
        // both back from true to false.
        ASSERT_EQ(saveFromCli(client, steps[i].keys, stepDiffs, changed, removed), 0) << "step " << i;
        EXPECT_EQ(changed, steps[i].changed) << "step " << i;
        EXPECT_EQ(removed, steps[i].removed) << "step " << i;
        // Sizes are compared with a fatal ASSERT first, because the loop below advances a second
        // iterator alongside and would run past its end if more differences came back than
        // expected.
        ASSERT_EQ(stepDiffs.size(), steps[i].diffs.size()) << "step " << i;
        auto expected = steps[i].diffs.begin();
        for (const auto& diff : stepDiffs) {
            EXPECT_EQ(diff.messageId, expected->first) << "step " << i;
            EXPECT_EQ(diff.texts, expected->second) << "step " << i;
            ++expected;
        }
    }

    std::vector<EVGui::RegistryKeyInfo> keys = stored(client);
    // Two keys are left: nLogLevel, changed from 5 to 7, and the added sKey. Steps that left a
    // stored key out of their list did not delete it; sName went only through its explicit
    // removal.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].getstring(GuiKey::path), "EventManager");
    EXPECT_EQ(keys[0].getstring(GuiKey::value), "7");
    EXPECT_EQ(keys[0].getstring(GuiKey::type), "INTEGER");
    EXPECT_EQ(keys[1].getstring(GuiKey::keyName), "sKey");
    // Another client id sees none of these keys.
    EXPECT_TRUE(stored(clientEntity(13)).empty());
}

// Uses the id 12 for a client group (type 28), a user group (type 15) and a client (type 3), with
// the same path and name each time. If the type were left out of the lookup, the later saves would
// overwrite the earlier values and the reads below would return the wrong one.
TEST_F(KzRegistryManagerSvrTest, EntitiesKeepTheirOwnKeys) {
    KzEntities::GenericEntity group;
    group.setint64(Entity::entityType, 28);
    group.setint64(Entity::clientGroupId, 12);
    KzEntities::GenericEntity userGroup;
    userGroup.setint64(Entity::entityType, 15);
    userGroup.setint64(Entity::userGroupId, 12);

    bool changed, removed;
    Diffs diffs;
    ASSERT_EQ(saveFromCli(group, {appKey("P", "k", "group")}, diffs, changed, removed), 0);
    ASSERT_EQ(saveFromCli(userGroup, {appKey("P", "k", "users")}, diffs, changed, removed), 0);
    ASSERT_EQ(saveFromCli(clientEntity(12), {appKey("P", "k", "client")}, diffs, changed, removed), 0);
    EXPECT_EQ(stored(group)[0].getstring(GuiKey::value), "group");
    EXPECT_EQ(stored(userGroup)[0].getstring(GuiKey::value), "users");
    EXPECT_EQ(stored(clientEntity(12))[0].getstring(GuiKey::value), "client");
}

// Covers three refusals: an entity without an id, an entity type the manager does not know, and a
// list with one bad key.
TEST_F(KzRegistryManagerSvrTest, RefusesWhatItCannotSave) {
    KzEntities::GenericEntity noId;
    noId.setint64(Entity::entityType, 3);
    KzEntities::GenericEntity unknownType;
    unknownType.setint64(Entity::entityType, 999);
    unknownType.setint64(Entity::clientId, 4);

    struct Case {
        KzEntities::GenericEntity entity;
        std::vector<App::RegistryKeyInfo> keys;
    } cases[] = {
        {noId, {appKey("P", "k", "v")}},
        {unknownType, {appKey("P", "k", "v")}},
        // a key without a name stops the whole save
        {clientEntity(5), {appKey("P", "ok", "v"), appKey("P", "", "v")}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Diffs diffs;
        // Both flags start as true, so the false expected for changed below has to come from the
        // call and cannot be a leftover.
        bool changed = true, removed = true;
        EXPECT_EQ(saveFromCli(cases[i].entity, cases[i].keys, diffs, changed, removed), KzRegistryManagerSvr::kFailed)
            << "case " << i;
        EXPECT_TRUE(diffs.empty()) << "case " << i;
        EXPECT_FALSE(changed) << "case " << i;
    }
    // Zero rows shows that the valid key "ok", listed ahead of the nameless one, was not kept
    // either: a save takes the whole list or nothing.
    EXPECT_EQ(rowCount(), 0);
}

// Follows one protected value through its life: saved from type 1 text, stored as type 5, read
// back and saved unchanged, then replaced, and finally refused when type 5 text is not in the
// stored form.
TEST_F(KzRegistryManagerSvrTest, ProtectedValuesAreStoredEncryptedAndMasked) {
    App::RegistryKeyInfo secret = appKey("Auth", "sPassword", "");
    secret.setpstringobject(AppKey::protectedValue, {"s3cret", 1});
    bool changed, removed;
    Diffs diffs;
    ASSERT_EQ(saveFromCli(clientEntity(7), {secret}, diffs, changed, removed), 0);
    ASSERT_EQ(diffs.size(), 1u);
    // The reported value is the mask, so the text of the setting does not reach the difference
    // list.
    EXPECT_EQ(diffs.front().texts.back(), "********");
    std::vector<DbRow> rows = ::rows("SELECT value, protectedValue FROM KzEntityRegistryKeys");
    // The plain value column stays empty and the protected column carries the data. The check that
    // it is not empty matters, because an empty column would also pass the search for the original
    // text.
    EXPECT_EQ(rows[0][0].asText(), "");
    EXPECT_EQ(rows[0][1].asText().find("s3cret"), std::string::npos);
    EXPECT_FALSE(rows[0][1].asText().empty());

    // the stored form read back saves as the same value: no difference
    std::vector<EVGui::RegistryKeyInfo> keys = stored(clientEntity(7));
    ASSERT_EQ(keys.size(), 1u);
    const FkProtectedText& back = keys[0].getpstringobjectByRef(GuiKey::protectedValue);
    EXPECT_EQ(back.encryptionType, 5);
    std::vector<App::RegistryKeyInfo> again;
    // Reading yields EVGui keys while saving takes App keys, so the list is converted first. The
    // type 5 marking has to survive this step; otherwise the stored form would be taken for new
    // text.
    KzRegistryManagerSvr::EvGuiToApp(keys, again);
    diffs.clear();
    ASSERT_EQ(saveFromCli(clientEntity(7), again, diffs, changed, removed), 0);
    EXPECT_FALSE(changed);

    App::RegistryKeyInfo changedSecret = appKey("Auth", "sPassword", "");
    changedSecret.setpstringobject(AppKey::protectedValue, {"other", 1});
    ASSERT_EQ(saveFromCli(clientEntity(7), {changedSecret}, diffs, changed, removed), 0);
    ASSERT_EQ(diffs.size(), 1u);
    // Old and new value are both masked, so a change is visible without showing either text. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(diffs.front().texts, (std::list<std::string>{"Auth", "sPassword", "********", "********"}));

    App::RegistryKeyInfo forged = appKey("Auth", "sPassword", "");
    forged.setpstringobject(AppKey::protectedValue, {"2not-a-stored-form", 5});
    diffs.clear();
    EXPECT_EQ(saveFromCli(clientEntity(7), {forged}, diffs, changed, removed), KzRegistryManagerSvr::kFailed);
}

// Saves the same key twice, each time in a transaction begun by the caller. After the rollback no
// row may remain, after the commit exactly one, so the manager must work inside the given
// transaction and not commit by itself.
TEST_F(KzRegistryManagerSvrTest, SavesFollowTheCallersTransaction) {
    Diffs diffs;
    // The inner block ends the life of the first DBtran before the row count is taken and the
    // second transaction begins.
    bool changed, removed;
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        ASSERT_EQ(saveFromCli(clientEntity(3), {appKey("P", "k", "v")}, diffs, changed, removed, &tran), 0);
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
    EXPECT_EQ(rowCount(), 0);
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    ASSERT_EQ(saveFromCli(clientEntity(3), {appKey("P", "k", "v")}, diffs, changed, removed, &tran), 0);
    ASSERT_EQ(tran.commitTran(), 0);
    EXPECT_EQ(rowCount(), 1);
}

// Takes the direct route: a client id and an EVGui response go straight in, without an entity or a
// recorder from the caller. Reading back with clientEntity(9) shows that the key lands under the
// same entity as a command-line save for client 9. Type and comment come back as given.
TEST_F(KzRegistryManagerSvrTest, ConsoleKeysOfAClientSaveDirectly) {
    EVGui::RegistryKeyInfo key;
    key.setstring(GuiKey::path, "Qr8WebSearchClient");
    key.setstring(GuiKey::keyName, "nVDv9EONMJNAKLUFKOCCIQ");
    key.setstring(GuiKey::value, "host1");
    key.setstring(GuiKey::type, "REG_DWORD");
    key.setstring(GuiKey::comment, "web server");
    EVGui::RegistryTaskResp resp;
    resp.setlistobject(EVGui::RegistryTaskRespFields::registryKeys, std::vector<EVGui::RegistryKeyInfo>{key});

    Diffs diffs;
    ASSERT_EQ(KzRegistryManagerSvr().saveRegistryKeysInDB(9, resp, diffs), 0);
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs.front().messageId, KzRegistryManagerSvr::kKeyAddedMsg);
    std::vector<EVGui::RegistryKeyInfo> keys = stored(clientEntity(9));
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].getstring(GuiKey::comment), "web server");
    EXPECT_EQ(keys[0].getstring(GuiKey::type), "REG_DWORD");
}

// Sets each field of a console key to a distinct value where it can, so that a swapped pair of
// text fields would be noticed. The number differs for one field: flag25 on the EVGui side becomes
// flag26 on the App side.
TEST(KzRegistryManagerSvr, ConsoleKeysConvertFieldByField) {
    EVGui::RegistryKeyInfo gui;
    gui.setstring(GuiKey::keyName, "name");
    gui.setstring(GuiKey::type, "STRING");
    gui.setstring(GuiKey::value, "value");
    gui.setstring(GuiKey::path, "path");
    gui.setstring(GuiKey::comment, "comment");
    gui.setint64(GuiKey::deleted, 1);
    gui.setint64(GuiKey::flag25, 1);
    gui.setpstringobject(GuiKey::protectedValue, {"stored", 5});
    // The target list starts with one element to show that conversion appends. Two converted keys
    // make a size of 3, and the first of them sits at index 1.
    std::vector<App::RegistryKeyInfo> app{App::RegistryKeyInfo()};
    KzRegistryManagerSvr::EvGuiToApp({gui, EVGui::RegistryKeyInfo()}, app);
    ASSERT_EQ(app.size(), 3u);
    const App::RegistryKeyInfo& converted = app[1];
    EXPECT_EQ(converted.getstring(AppKey::keyName), "name");
    EXPECT_EQ(converted.getstring(AppKey::type), "STRING");
    EXPECT_EQ(converted.getstring(AppKey::value), "value");
    EXPECT_EQ(converted.getstring(AppKey::path), "path");
    EXPECT_EQ(converted.getstring(AppKey::comment), "comment");
    EXPECT_EQ(converted.getint64(AppKey::deleted), 1);
    EXPECT_EQ(converted.getint64(AppKey::flag26), 1);
    EXPECT_EQ(converted.getpstringobjectByRef(AppKey::protectedValue), (FkProtectedText{"stored", 5}));
    // A field that was not set in the source stays unset after conversion; it does not turn into
    // an empty string.
    EXPECT_FALSE(app[2].isSet(AppKey::keyName));
}

// Feeds the GUI recorder directly and renders each entry, which ties the order of the recorded
// texts to the wording. The texts come as path, name, then values, while the message prints the
// name first, so changing the recorder's order would break the sentences.
TEST(RegGuiDiff, DifferencesRenderFromTheCatalogue) {
    Diffs diffs;
    RegGuiDiff gui(diffs);
    KzRegistryManagerSvr::RegistryKey before{"EventManager", "nLogLevel", "INTEGER", "5", "", false};
    KzRegistryManagerSvr::RegistryKey after = before;
    after.value = "7";
    gui.keyAdded(before);
    gui.keyChanged(before, after);
    gui.keyRemoved(after);
    const char* expected[] = {
        "Additional setting [nLogLevel] of [EventManager] added with value [5]",
        "Additional setting [nLogLevel] of [EventManager] changed from [5] to [7]",
        "Additional setting [nLogLevel] of [EventManager] removed",
    };
    ASSERT_EQ(diffs.size(), 3u);
    size_t i = 0;
    for (const auto& diff : diffs) {
        EvEvent event;
        for (const std::string& text : diff.texts) event << text;
        EXPECT_EQ(event.evPrintf(diff.messageId), expected[i++]);
    }
}

}  // namespace kz_registry_manager_svr_test
