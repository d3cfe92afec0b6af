/*
 * Checks the message catalog against the registry's lookups and the message classes. The first
 * tests walk the class table and its fields, going from each entry through the lookups and back;
 * the later ones pin chosen keys, numbers and names. Entries are compared by address, so a lookup
 * has to return the catalog's own entry and not merely an equal one.
 */
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/msg/FkMessageRegistry.h"

#include "tests/platform/msg/MessagePrinting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace message_catalog_test {

TEST(FkMessageCatalog, EveryClassIsMadeByNameAndPairAndRoundTrips) {
    const FkCatalog& cat = FkMessageRegistry::catalog();
    // A floor, not an exact count: added classes pass, while an empty catalog, which would skip
    // the loop and check nothing, fails here.
    ASSERT_GE(cat.classCount, 1124u);
    std::set<uint32_t> keys;
    for (size_t i = 0; i < cat.classCount; ++i) {
        const FkClassDef& def = cat.classes[i];
        ASSERT_EQ(FkMessageRegistry::byTagName(def.tagName), &def) << def.tagName;
        ASSERT_EQ(FkMessageRegistry::byTagName(def.scopedName), &def) << def.scopedName;
        ASSERT_EQ(FkMessageRegistry::byPair(def.set, def.cls), &def) << def.tagName;
        ASSERT_EQ(FkMessageRegistry::byKey(def.key), &def) << def.tagName;
        // The top byte of a key is the set number, so the keys of EVGui, set 13, begin with 0x0D.
        EXPECT_EQ(def.key >> 24, static_cast<uint32_t>(def.set)) << def.tagName;
        EXPECT_TRUE(keys.insert(def.key).second) << def.tagName;

        FkMessageBase msg(def.set, def.cls);
        EXPECT_EQ(msg.getTagID(), def.key);
        msg.setint64(def.cls, 90, 90);
        msg.setstring(def.name, 91, 91);
        std::string xml;
        ASSERT_EQ(msg.serialize(xml, true), 0) << def.tagName;
        // The compared length covers the opening bracket, the name and a space: 17 + 2 = 19
        // characters for KZGui_GenericResp. The space keeps a longer name with the same beginning
        // from passing, and it is there because the fields set above follow as attributes.
        EXPECT_EQ(xml.compare(0, std::strlen(def.tagName) + 2, std::string("<") + def.tagName + " "), 0) << xml;
        FkMessageBase back(def.set, def.cls);
        ASSERT_EQ(back.unserialize(xml), 0) << xml;
        EXPECT_EQ(back, msg) << xml;
    }
}

TEST(FkMessageCatalog, MessageFieldsNameTheirClassInTheCatalog) {
    const FkCatalog& cat = FkMessageRegistry::catalog();
    const auto check = [&cat](const FkFieldDef& field, const char* where) {
        const bool nested = field.kind == FkFieldKind::Message || field.kind == FkFieldKind::MessageList;
        // This holds both ways: a message or message list must name its class, and a field of
        // another kind must not.
        EXPECT_EQ(field.childClass != nullptr, nested) << where << "." << field.name;
        if (field.childClass) {
            EXPECT_TRUE(field.childClass >= cat.classes && field.childClass < cat.classes + cat.classCount)
                << where << "." << field.name;
        }
    };
    for (size_t i = 0; i < cat.classCount; ++i)
        for (int f = 0; f < cat.classes[i].fieldCount; ++f) check(cat.classes[i].fields[f], cat.classes[i].tagName);
    for (size_t f = 0; f < cat.commonFieldCount; ++f) check(cat.commonFields[f], "common");

    // The class a field's definition names is the one its descriptor names.
    struct Case {
        FkMessageBase holder;
        FkField field;
    };
    const Case cases[] = {{App::GetRestoreClientsResp(), App::GetRestoreClientsRespFields::clients},
                          {App::RestoreClient(), App::RestoreClientFields::client},
                          {App::RestoreClient(), App::RestoreClientFields::agentType},
                          {EVGui::GetWebServerListResp(), EVGui::GetWebServerListRespFields::webServerList}};
    for (const Case& c : cases) {
        const FkClassDef* holder = FkMessageRegistry::byPair(c.holder.getSetNumber(), c.holder.getClassNumber());
        const FkFieldDef* def = FkMessageRegistry::field(holder, c.field.num);
        ASSERT_NE(def, nullptr) << c.holder.getTagName();
        EXPECT_EQ(def->childClass, FkMessageRegistry::byPair(c.field.childSet, c.field.childClass))
            << c.holder.getTagName();
    }
}

TEST(FkMessageCatalog, KeysFollowTheRuleUnlessTheLibraryFixesThem) {
    // By the rule, a class key is the set number in the top byte over the low 24 bits of the
    // name's hash, so GenericResp becomes 0x0DF2BE27 in set 13 and 0x76F2BE27 in set 118. KZGui's
    // GenericResp has the fixed key 0x010003F0 instead.
    EXPECT_EQ(FkMessageRegistry::javaStringHash("GenericResp") & 0xFFFFFF, 0xF2BE27u);
    EXPECT_EQ(KZGui::GenericResp().getTagID(), 0x010003F0u);
    EXPECT_EQ(EVGui::GenericResp().getTagID(), 0x0DF2BE27u);
    EXPECT_EQ(App::GenericResp().getTagID(), 0x1EF2BE27u);
    EXPECT_EQ(Api::GenericResp().getTagID(), 0x76F2BE27u);
    EXPECT_EQ(Api::GetDRBackupPropertiesReq().getTagID(), 0x761FB6E5u);
    EXPECT_EQ(EVGui::UMDSProviderOpsReq().getTagID(), 0x0D00061Du);
    EXPECT_EQ(KZGui::GenericRespFields::errorCode.fieldKey, 0x9CB015u);
    EXPECT_EQ(KZGui::GenericRespFields::errorMessage.fieldKey, 0xB7ECDFu);
    EXPECT_EQ(KZGui::GenericRespFields::errorMessage.classKey, 0x010003F0u);
}

TEST(FkMessageCatalog, TheSameNameInTwoSetsIsTwoClasses) {
    for (const char* name : {"IdName", "ClientInfo", "GenericResp"}) {
        std::set<std::pair<int, int>> pairs;
        std::set<uint32_t> keys;
        int found = 0;
        const FkCatalog& cat = FkMessageRegistry::catalog();
        for (size_t i = 0; i < cat.classCount; ++i) {
            if (std::string(cat.classes[i].name) != name) continue;
            ++found;
            pairs.insert({cat.classes[i].set, cat.classes[i].cls});
            keys.insert(cat.classes[i].key);
        }
        EXPECT_GE(found, 2) << name;
        // Sets drop duplicates, so a size equal to the number found proves that no two of these
        // classes share a pair or a key.
        EXPECT_EQ(pairs.size(), static_cast<size_t>(found)) << name;
        EXPECT_EQ(keys.size(), static_cast<size_t>(found)) << name;
    }
    // Zero is a valid class number, so it cannot stand for a missing class.
    EXPECT_EQ(FkMessageRegistry::byTagName("KZGui_GenericResp")->cls, 0);
    EXPECT_EQ(FkMessageRegistry::byTagName("App_GenericResp")->cls, 1595);
    EXPECT_EQ(FkMessageRegistry::byTagName("Rpt_GenericResp")->cls, 61);
}

TEST(FkMessageCatalog, SetsAreKnownByNameAndNumber) {
    EXPECT_EQ(FkMessageRegistry::setByName("EVGui")->number, 13);
    EXPECT_STREQ(FkMessageRegistry::setByNumber(118)->name, "Api");
    EXPECT_EQ(FkMessageRegistry::setByNumber(2), nullptr);
    // Set 1 exists but has no class 2, whereas set 2 does not exist at all; both lookups give
    // null.
    EXPECT_EQ(FkMessageRegistry::byPair(1, 2), nullptr);
    EXPECT_EQ(FkMessageRegistry::byTagName("KZGui_"), nullptr);
}

}  // namespace message_catalog_test
