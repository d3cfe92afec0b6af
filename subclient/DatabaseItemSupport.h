#pragma once
// What the items of the database agents share: the agent's configuration
// slot or the request's subclient as the class their accessors belong to
// (an empty slot skips the item with a log line), the forced full backup of
// a table-browse switch, and the content records they collect.

#include "platform/entity/classes/EntityClasses.h"
#include "subclient/ItemWriters.h"

#include <list>

namespace database_items {

// Logs that the item finds no configuration of its agent.
void logNoConfiguration(const SubclientEdit& edit, const char* what);

// The configuration slot of the request's agent as `Conf`; null, logged,
// when the slot is empty or holds another agent's configuration.
template <class Conf>
Conf* slot(SubclientEdit& edit) {
    Conf* conf = agentSlot<Conf>(edit);
    if (!conf) logNoConfiguration(edit, "agent configuration");
    return conf;
}

// The request's subclient as `Conf`; null, logged, when there is none.
template <class Conf>
Conf* subclientAs(SubclientEdit& edit) {
    Conf* conf = dynamic_cast<Conf*>(edit.sc.m_appId.getSubclient());
    if (!conf) logNoConfiguration(edit, "subclient");
    return conf;
}

// Logs a failing operation's text with its result code; the failure exit.
ItemEnd failed(const SubclientEdit& edit, const char* text, int rc);

// One flag of an item value that carries several: its bit, its accessors,
// the failure text of its setter (null: not tested) and its on and off ids.
template <class Conf>
struct FlagBit {
    unsigned bit;
    int (Conf::*get)(bool&, void*);
    int (Conf::*set)(bool, void*);
    const char* setFailure;
    uint32_t onId, offId;
};

// The flags in table order, each compared, written and recorded (the integer
// 0 on the alert) on its own.
template <class Conf, std::size_t N>
ItemEnd flagBitsItem(SubclientEdit& edit, Conf& conf, const FlagBit<Conf> (&flags)[N]) {
    for (const FlagBit<Conf>& flag : flags) {
        const bool wanted = (edit.number() >> flag.bit) & 1u;
        bool stored = false;
        (conf.*flag.get)(stored, edit.tran());
        if (stored == wanted) continue;
        auto set = [&] { return (conf.*flag.set)(wanted, edit.tran()); };
        if (!flag.setFailure) {
            if (edit.refused(set, "set a flag")) continue;
        } else if (int rc = set()) {
            return failed(edit, flag.setFailure, rc);
        }
        edit.recordFlag(wanted ? flag.onId : flag.offId, true);
    }
    return ItemEnd::Next;
}

// Switching table browse on forces the next backup to a full one: the full
// and then the incremental reference time go. False (logged) on a failure.
bool forceFullForTableBrowse(SubclientEdit& edit, Subclient& backpack);

// Table browse of an agent whose backpack is `Backpack`.
template <class Backpack>
ItemEnd tableBrowseItem(SubclientEdit& edit) {
    Backpack* backpack = slot<Backpack>(edit);
    if (!backpack) return ItemEnd::Next;
    bool stored = false;
    backpack->getEnableTableBrowse(stored, edit.tran());
    if ((stored ? 1u : 0u) == edit.number()) return ItemEnd::Next;
    if (edit.refused([&] { return backpack->setEnableTableBrowse(edit.flag(), edit.tran()); }, "setEnableTableBrowse"))
        return ItemEnd::Next;
    if (edit.flag() && !forceFullForTableBrowse(edit, *backpack)) return ItemEnd::Fail;
    edit.recordFlag(edit.flag() ? 0x53000293 : 0x53000294, true);
    return ItemEnd::Next;
}

// A content entry: the record copied from the item into its list, its path
// added to the content, the received mark set or cleared.
template <class Record, std::list<Record> EvSubClient::*List, bool Received>
ItemEnd contentRecordItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    const Record record = Record::fromItem(sc.m_itemBuffer.data(), edit.itemLength);
    (sc.*List).push_back(record);
    if (!sc.m_contentToAdd) sc.m_contentToAdd = std::make_unique<BackupContent>();
    sc.m_contentToAdd->addToContent(record.path());
    sc.m_contentReceived = Received;
    return ItemEnd::Next;
}

// A password item prepared for storage: its clear text (wiped when it goes)
// and its stored form. `prepared` is false when it does not decrypt, and
// `failure` is logged.
struct PreparedPassword {
    explicit PreparedPassword(SubclientEdit& edit, const char* failure = "failed to decrypt password");
    ~PreparedPassword();
    PreparedPassword(const PreparedPassword&) = delete;
    PreparedPassword& operator=(const PreparedPassword&) = delete;
    // Whether `stored` is known to be this password.
    bool sameAs(const std::string& stored);

    bool prepared = false;
    std::string clear, storedForm;
};

// The item's bytes from `offset` as a number of `T`, zero-padded.
template <class T>
T numberAt(const SubclientEdit& edit, size_t offset) {
    T value{};
    if (edit.itemLength > offset)
        std::memcpy(&value, edit.sc.m_itemBuffer.data() + offset,
                    edit.itemLength - offset < sizeof value ? edit.itemLength - offset : sizeof value);
    return value;
}

}  // namespace database_items
