#pragma once
// The world of the snapshot volume unit and workflow requests, on the rights
// fixture's users (1 admin, 10 alice: Agent Management on client 5, 16
// nothing) with browser sessions 7 (open) and 8 (closed):
//   client 5 'filer' with the file-system agent 33 (subclients 40 'fs' and
//   41 'fs2' of backup set 2) and the snapshot-volume agent 47, whose units
//   are in backup set 3 'SnapshotVolBackupSet': 50 'unitA' (serving 40, 0,
//   41; volume 12 of C:\data and C:\logs onto D:) and 51 'gone' (deleted);
//   client 6 'other' with unit 60 'foreign' in backup set 4;
//   workflows 70 'wfA' and 71 'wfB' of unit 50, 72 'wfForeign' of unit 60.

#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Snapshots.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/event/MessageCatalogue.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

class SnapshotVolumeWorld : public GlobalFilterFixture {
protected:
    static constexpr std::pair<ItemId, size_t> kLeadingWords[] = {
        {Item::AssocSnapshotSubclient, 1}, {Item::SnapshotVolumeAssociation, 2},
        {Item::ReplicatedVolume, 1},       {Item::End, 1},
        {Item::WorkflowName, 1},           {Item::WorkflowOperation, 3},
        {Item::WorkflowFlags, 1},          {Item::WorkflowMountHost, 1},
        {Item::WorkflowUnmountHost, 1},    {Item::WorkflowVolume, 2}};
    static constexpr uint32_t kAgent = 47, kUnit = 50, kForeignUnit = 60;

    void SetUp() override {
        GlobalFilterFixture::SetUp();
        seedClient(5, "filer");
        seedClient(6, "other");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'File System', 'File System'), "
            "(47, 'Snapshot Volume', 'Snapshot Volume')");
        seedAgent(5, 33);
        seedAgent(5, 47);
        seedAgent(6, 47);
        seedBackupSet(2, "defaultBackupSet");
        seedBackupSet(3, "SnapshotVolBackupSet");
        seedBackupSet(4, "SnapshotVolBackupSet");
        seedSubclient(5, 33, 1, 2, "fs").id(40);
        seedSubclient(5, 33, 1, 2, "fs2").id(41);
        seedSubclient(5, 47, 1, 3, "unitA").id(50);
        seedSubclient(5, 47, 1, 3, "gone").id(51).status(4);
        seedSubclient(6, 47, 1, 4, "foreign").id(60);
        property(kUnit, "Associated Subclients", "40\n0\n41\n");
        property(kUnit, "QR Volumes", "12\tC:\\data\tC:\\logs\n");
        property(kUnit, "QR Destination Volumes", "12\tD:\n");
        sql("INSERT INTO APP_ZIPWorkFlowName (id, name, ZIPVolUnit, property, volProperty, flag, status) VALUES "
            "(70, 'wfA', 50, '', '', 0, 0), (71, 'wfB', 50, '', '', 0, 0), (72, 'wfForeign', 60, '', '', 0, 0)");
    }

    static void property(uint32_t subclientId, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) "
            "VALUES (?1, ?2, 1, ?3, 1, 0)",
            {static_cast<long long>(subclientId), name, value});
    }
    // The unit's current property `name`, "-" when it has none.
    static std::string propertyOf(uint32_t subclientId, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?2 AND modified = 0",
            {static_cast<long long>(subclientId), name});
        return values.empty() ? "-" : values.front();
    }
    // The live units of agent 47, "id:name" by id.
    static std::vector<std::string> units() {
        return column(
            "SELECT id || ':' || subclientName FROM APP_Application WHERE appTypeId = 47 AND "
            "(subclientStatus & 4) = 0 ORDER BY id");
    }
    // The workflows, "id:name:unit" by id.
    static std::vector<std::string> workflows() {
        return column("SELECT id || ':' || name || ':' || ZIPVolUnit FROM APP_ZIPWorkFlowName ORDER BY id");
    }

    static std::string text(unsigned long messageId, const std::vector<std::string>& texts = {}) {
        ArgumentInfo arguments;
        for (const std::string& t : texts) arguments << t;
        return MessageCatalogue::render(messageId, arguments);
    }

    // Items 8515 (Halvorn 2, the client, agent 47), the name item and 4001.
    static RequestItems request(uint32_t operation, ItemId nameItem, uint32_t id, const std::string& name,
                                uint32_t client = 5) {
        const uint32_t header[3] = {2, client, kAgent};
        RequestItems items;
        items.add(itemId(Item::AppTypeHeader), header, sizeof header).numbered(itemId(nameItem), id, name);
        if (operation) items.u32(itemId(Item::Operation), operation);
        return items;
    }
    static RequestItems& end(RequestItems& items) { return items.add(itemId(Item::End), "", 0); }
    static RequestItems& numbers(RequestItems& items, ItemId item, const std::vector<uint32_t>& words) {
        return items.add(itemId(item), words.data(), static_cast<uint32_t>(words.size() * sizeof(uint32_t)));
    }

    // The reply's items, each as its id, its leading 32-bit numbers and the
    // text after them: "15001 50 unitA".
    static std::vector<std::string> described(const Reply& reply) {
        std::vector<std::string> lines;
        for (const ReplyItem& item : reply.items()) {
            size_t words = 0;
            for (const auto& [id, count] : kLeadingWords)
                if (itemId(id) == item.id) words = count;
            std::string line = std::to_string(item.id);
            for (size_t at = 0; at < words && at * 4 + 4 <= item.data.size(); ++at) {
                uint32_t word = 0;
                std::memcpy(&word, item.data.data() + at * 4, 4);
                line += " " + std::to_string(word);
            }
            if (item.data.size() > words * 4) line += " " + item.data.substr(words * 4);
            lines.push_back(line);
        }
        return lines;
    }

    // The status answer of a set request: {status, text}; {-1, ""} when none came.
    static std::pair<long long, std::string> statusOf(const LegacyAnswer& answer) {
        if (!answer.reply.hasStatus()) return {-1, ""};
        return {answer.reply.status(), answer.reply.statusText()};
    }
};
