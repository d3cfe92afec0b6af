#pragma once
// One editor item applied alone to a subclient of a chosen agent type on the
// editor's fixture: the item's row from the editor's table, the request
// object resolved to the subclient with its agent's configuration, and what
// the item recorded on the alert and the audit.

#include "catalogue/ItemId.h"
#include "platform/event/EvEvent.h"
#include "subclient/EditorItems.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

class ItemEditFixture : public SubclientEditFixture {
protected:
    struct Applied {
        ItemEnd end;
        std::vector<std::string> alert;  // comment ids in hexadecimal, then their arguments
        size_t auditParams;
    };
    using Setup = std::function<void(SubclientEdit&)>;

    // A subclient `name` of agent type `type` on client 5 in backup set "weekly".
    static uint32_t subclientOf(uint32_t type, const std::string& name) {
        sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (?1, ?2)", {type, "type " + std::to_string(type)});
        seedSubclient(5, type, KZ_DEFAULT_INSTANCE_ID, 31, name).dataPolicy(1).logPolicy(1);
        return static_cast<uint32_t>(number("SELECT max(id) FROM APP_Application"));
    }
    static void store(uint32_t subclient, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 7, ?3, 1, 0)",
            {subclient, name, value});
    }
    static std::string word(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
    static std::string word64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }

    // Applies item `item` holding `value` to `subclient` of `type`, a subclient
    // the request named (item 4009); `setup` runs before, `inspect` after.
    Applied apply(ItemId item, const std::string& value, uint32_t type, uint32_t subclient, const Setup& setup = {},
                  const Setup& inspect = {}) {
        EvSubClient sc;
        AppIdInfo info;
        info.halvornId = 2;
        info.subclientId = subclient;
        sc.m_appId.setAppIdInfo(info);
        EXPECT_EQ(sc.m_appId.getApplicationId(), 0);
        sc.m_cellId = 2;
        sc.m_clientId = kClient;
        sc.m_appType = type;
        sc.m_backupSetId = kWeekly;
        sc.m_subclientId = subclient;
        sc.m_gotAppType = sc.m_gotSubclientId = true;
        EXPECT_TRUE(sc.initSubclientConfByApptype(type, kWeekly));
        Envelope env;
        EvEvent event;
        SubclientEdit edit(sc, &env.info(), event);
        std::memcpy(sc.m_itemBuffer.data(), value.data(), value.size());
        edit.itemId = itemId(item);
        edit.itemLength = static_cast<unsigned>(value.size());
        if (setup) setup(edit);
        const EditorItem* row = findEditorItem(itemId(item));
        EXPECT_NE(row, nullptr);
        if (!row) return {ItemEnd::Fail, {}, 0};
        Applied applied{row->writer->apply(edit), {}, sc.m_audit.params().size()};
        if (inspect) inspect(edit);
        for (const AlertEventMsg& entry : sc.m_alert.getEventMsgList()) {
            if (entry.m_argumentType == AlertEventMsg::kCommentStart) {
                char id[16];
                std::snprintf(id, sizeof id, "%X", static_cast<unsigned>(entry.m_commentMessageId));
                applied.alert.push_back(id);
            } else {
                applied.alert.push_back(entry.m_text);
            }
        }
        return applied;
    }
    static std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }
};
