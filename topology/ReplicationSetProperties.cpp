// The replication set's own properties in the set request: one table of the
// plain properties and one of the option bits; a property is written only
// when the submitted value differs, and its change bit and comment follow a
// successful write.

#include "topology/ReplicationSetProperties.h"

#include "catalogue/items/Replication.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "topology/ReplicationSetValues.h"

#include <cstdio>
#include <string>

namespace replication_set_properties {
namespace {

using Outcome = ReplicationSetRequest::Outcome;
constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationSets";
constexpr unsigned long kHalvorn = 2;
constexpr unsigned long kEnabledText = 0x53000057, kDisabledText = 0x53000058;
constexpr unsigned kSnapshotDriverBit = 12;

using replication_values::Value;
using Reader = int (*)(FileReplicationBackupSet&, Value&);
using Writer = int (*)(FileReplicationBackupSet&, const Value&);
using Set = FileReplicationBackupSet;

template <class T, int (Set::*Get)(T&, void*)>
int read(Set& set, Value& out) {
    return replication_values::read<Set, T, Get>(set, out);
}
template <class P, int (Set::*Put)(P, void*)>
int write(Set& set, const Value& value) {
    return replication_values::write<Set, P, Put>(set, value);
}

// How a change shows in its comment.
enum class Shown { None, Hosts, OldNewText, OldNewDecimal, NewYesNo, OldNewTrueFalse, Mining };

struct PlainProperty {
    ItemId item;
    Reader get;
    Writer set;
    // The item's number as the stored value.
    uint64_t (*valueOf)(uint32_t);
    // Failure lines; a null one leaves that call's result unchecked.
    const char* getFailure;
    const char* setFailure;
    uint64_t changeBit;
    unsigned long comment;
    Shown shown;
};

uint64_t whole(uint32_t value) { return value; }
uint64_t firstBit(uint32_t value) { return value & 0x1; }
uint64_t secondBit(uint32_t value) { return (value >> 1) & 0x1; }
uint64_t nonZero(uint32_t value) { return value != 0; }

const PlainProperty kPlainProperties[] = {
    {Item::ReplicationDestinationClient, read<int, &Set::getDestinationHostId>, write<int, &Set::setDestinationHostId>,
     whole, "Unable to getDestinationHostId, error [%d]", "Unable to setDestinationHostId, error [%d]", 0x100000000,
     0x53000068, Shown::Hosts},
    {Item::CommonBaseFolder, read<std::string, &Set::getCommonBaseFolder>,
     write<const std::string&, &Set::setCommonBaseFolder>, nullptr, "Unable to getCommonBaseFolder, error [%d]",
     "Unable to setCommonBaseFolder, error [%d]", 0x200000000, 0x53000069, Shown::OldNewText},
    {Item::UseCommonBaseFolder, read<bool, &Set::getUseCommonBaseFolder>, write<bool, &Set::setUseCommonBaseFolder>,
     firstBit, "Unable to getUseCommonBaseFolder, error [%d]", "Unable to setUseCommonBaseFolder, error [%d]",
     0x400000000, 0x5300006a, Shown::NewYesNo},
    {Item::HashMinFileSize, read<int, &Set::getHashMinFileSize>, write<int, &Set::setHashMinFileSize>, whole,
     "Unable to getHashMinFileSize, error [%d]", "Unable to setHashMinFileSize, error [%d]", 0x800000000000, 0x53000150,
     Shown::OldNewDecimal},
    {Item::HashBlockSize, read<int, &Set::getHashBlockSize>, write<int, &Set::setHashBlockSize>, whole,
     "Unable to getHashBlockSize, error [%d]", "Unable to setHashBlockSize, error [%d]", 0x1000000000000, 0x53000151,
     Shown::OldNewDecimal},
    {Item::MaxConsistencyPoints, read<unsigned long, &Set::getMaxCountConsistPoints>,
     write<unsigned long, &Set::setMaxCountConsistPoints>, whole, "Unable to getMaxCountConsistPoints, error [%d]",
     "Unable to setMaxCountConsistPoints, error [%d]", 0x80000000000, 0x5300007e, Shown::OldNewDecimal},
    {Item::ReplicationSetOptions, read<bool, &Set::getEnableADRPForOfflineMessageMining>,
     write<bool, &Set::setEnableADRPForOfflineMessageMining>, secondBit,
     "Unable to getEnableADRPForOfflineMessageMining, error [%d]",
     "Unable to setEnableADRPForOfflineMessageMining, error [%d]", 0, 0x53000197, Shown::Mining},
    {Item::CatalogFullSystemRestore, read<bool, &Set::isOptCatalogDataFullSysRestore>,
     write<bool, &Set::setOptCatalogDataFullSysRestore>, nonZero,
     "Unable to isOptCatalogDataFullSysRestore, error [%d]", "Unable to setOptCatalogDataFullSysRestore, error [%d]", 0,
     0x530003ba, Shown::OldNewTrueFalse},
    {Item::DataVerificationBeforeSync, read<int, &Set::getDataVerificationBeforeSyncOption>,
     write<bool, &Set::setDataVerificationBeforeSyncOption>, nonZero, nullptr, nullptr, 0, 0, Shown::None},
    {Item::GenerateDataVerification, read<bool, &Set::getGenerateDataVerification>,
     write<bool, &Set::setGenerateDataVerification>, nonZero, nullptr,
     "ErrorCode [%d] returned from setting/clearing generate data verification optino", 0, 0, Shown::None},
};

const PlainProperty* plainProperty(uint32_t id) {
    for (const PlainProperty& row : kPlainProperties)
        if (itemId(row.item) == id) return &row;
    return nullptr;
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

std::string hostOf(uint64_t client) {
    std::string host;
    KZClient(kHalvorn, static_cast<unsigned long>(client)).getNetworkHostname(host);
    return host;
}

void commentChange(ReplicationSetRequest& request, const PlainProperty& row, const Value& old, const Value& now) {
    switch (row.shown) {
    case Shown::None: return;
    case Shown::Hosts: request.comment(row.comment, {hostOf(old.number), hostOf(now.number)}); return;
    case Shown::OldNewText: request.comment(row.comment, {old.text, now.text}); return;
    case Shown::OldNewDecimal:
        request.comment(row.comment, {std::to_string(old.number), std::to_string(now.number)});
        return;
    case Shown::NewYesNo: request.comment(row.comment, {yesNo(now.number != 0)}); return;
    case Shown::OldNewTrueFalse:
        request.comment(row.comment, {old.number ? "true" : "false", now.number ? "true" : "false"});
        return;
    case Shown::Mining:
        request.comment(row.comment, {request.event().evPrintf(now.number ? kEnabledText : kDisabledText)});
        return;
    }
}

// How a changed option bit is audited.
enum class Audit {
    None,
    // A comment with the first word when the new bit is set, else the second.
    Comment,
    // An alert text with the word, always, only while the destination has
    // the snapshot driver, or only when the new bit is set.
    Text,
    TextWithDriver,
    TextWhenSet,
    // The comment of bits 8 and 9, once both were compared.
    EighthOrNinth,
};

struct OptionBit {
    unsigned bit;
    bool advanced;
    Audit audit;
    unsigned long comment;
    const char* text;
    const char *set, *clear;
};

constexpr const char* kTypeText = "Replication Type changed to [%s].\n";
const OptionBit kReplicationOptions[] = {
    {20, false, Audit::None, 0, nullptr, nullptr, nullptr},
    {0, false, Audit::Comment, 0x53000070, nullptr, "smart", "regular"},
    {1, false, Audit::Comment, 0x53000071, nullptr, "yes", "no"},
    {2, false, Audit::Comment, 0x53000072, nullptr, "yes", "no"},
    {3, false, Audit::Comment, 0x53000073, nullptr, "yes", "no"},
    {4, false, Audit::Comment, 0x53000074, nullptr, "yes", "no"},
    {5, false, Audit::Comment, 0x53000075, nullptr, "yes", "no"},
    {6, false, Audit::Comment, 0x53000076, nullptr, "yes", "no"},
    {7, false, Audit::Comment, 0x53000077, nullptr, "yes", "no"},
    {8, false, Audit::None, 0, nullptr, nullptr, nullptr},
    {9, false, Audit::None, 0, nullptr, nullptr, nullptr},
    {0, false, Audit::EighthOrNinth, 0, nullptr, nullptr, nullptr},
    {12, true, Audit::TextWithDriver, 0, "Exchange DB Clean Shutdown Mode changed to [%s].\n", "yes", "no"},
    {13, true, Audit::Text, 0, "All Pairs In RepSet flag changed to [%s].\n", "SDR", "CDR"},
    {18, true, Audit::Text, 0, "Enable CRC during Data Transfer changed to [%s].\n", "yes", "no"},
    {15, true, Audit::TextWhenSet, 0, kTypeText, "Continuous Replication", nullptr},
    {16, true, Audit::TextWhenSet, 0, kTypeText, "Discrete Replication", nullptr},
    {17, true, Audit::TextWhenSet, 0, kTypeText, "Workstation Backup", nullptr},
    {19, true, Audit::Comment, 0x5300019c, nullptr, "selected", "unselected"},
    {14, true, Audit::Comment, 0x5300032f, nullptr, "selected", "unselected"},
    {23, true, Audit::Comment, 0x530003d5, nullptr, "selected", "unselected"},
    {22, true, Audit::Comment, 0x530003bb, nullptr, "selected", "unselected"},
};

const OptionBit kResyncOptions[] = {
    {16, false, Audit::Comment, 0x5300007a, nullptr, "yes", "no"},
    {17, false, Audit::Comment, 0x5300007b, nullptr, "yes", "no"},
    {18, false, Audit::Comment, 0x5300007c, nullptr, "yes", "no"},
    {19, false, Audit::Comment, 0x5300007d, nullptr, "yes", "no"},
};

void addAlertText(ReplicationSetRequest& request, const char* format, const char* word) {
    char text[256];
    std::snprintf(text, sizeof text, format, word);
    request.alert().getMsgString() += text;
}

void recordBit(ReplicationSetRequest& request, const OptionBit& row, uint64_t stored, uint64_t flags) {
    ReplicationSetRequest::Changes& changes = request.changes();
    if (row.audit == Audit::EighthOrNinth) {
        if ((changes.props & 0x100) && (flags & 0x100))
            request.comment(0x53000078, {});
        else if ((changes.props & 0x200) && (flags & 0x200))
            request.comment(0x53000079, {});
        return;
    }
    const uint64_t mask = uint64_t{1} << row.bit;
    if (((stored ^ flags) & mask) == 0) return;
    (row.advanced ? changes.advanced : changes.props) |= mask;
    const bool on = (flags & mask) != 0;
    const char* word = on ? row.set : row.clear;
    switch (row.audit) {
    case Audit::Comment: request.comment(row.comment, {word}); return;
    case Audit::TextWithDriver:
        if (request.snapshotDriverOnDestination()) addAlertText(request, row.text, word);
        return;
    case Audit::TextWhenSet:
        if (on) addAlertText(request, row.text, word);
        return;
    case Audit::Text: addAlertText(request, row.text, word); return;
    default: return;
    }
}

template <size_t N>
Outcome applyOptions(ReplicationSetRequest& request, uint32_t flags, const OptionBit (&rows)[N],
                     int (Set::*get)(unsigned long&, void*), int (Set::*set)(unsigned long, void*), const char* getter,
                     const char* setter) {
    unsigned long stored = 0;
    if (const int status = (request.set().*get)(stored, nullptr); status != 0 && status != kEntityNotFound)
        return request.refuseCall(getter, status);
    if (stored == flags) return Outcome::Go;
    if (const int status = (request.set().*set)(flags, nullptr)) return request.refuseCall(setter, status);
    for (const OptionBit& row : rows) recordBit(request, row, stored, flags);
    return Outcome::Go;
}

}  // namespace

bool isPlainProperty(uint32_t id) { return plainProperty(id) != nullptr; }

Outcome applyPlainProperty(ReplicationSetRequest& request, uint32_t id, uint32_t number, const std::string& text) {
    const PlainProperty& row = *plainProperty(id);
    Value submitted;
    if (row.valueOf)
        submitted.number = row.valueOf(number);
    else
        submitted.text = text;
    if (row.shown == Shown::Mining && submitted.number && !request.snapshotDriverOnDestination()) {
        EvDebug::Error(kTag, "Unable AD Offile Mineing as Teskal is not installed on destination, error [%d]", 0);
        return request.refuse(Msg::GUIMSG_FLR_FAILED_TO_SET_AD_OFFLINE_MINING);
    }
    Value stored;
    if (const int status = row.get(request.set(), stored); status != 0 && row.getFailure) {
        EvDebug::Error(kTag, row.getFailure, status);
        return request.refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (stored == submitted) return Outcome::Go;
    if (const int status = row.set(request.set(), submitted); status != 0 && row.setFailure) {
        EvDebug::Error(kTag, row.setFailure, status);
        return request.refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    request.changes().props |= row.changeBit;
    commentChange(request, row, stored, submitted);
    return Outcome::Go;
}

Outcome applyReplicationOptions(ReplicationSetRequest& request, uint32_t flags) {
    if ((flags & (1u << kSnapshotDriverBit)) && !request.snapshotDriverOnDestination()) {
        EvDebug::Error(kTag, "%s",
                       "Unable to set Exchange Offline mining option as Teskal is not installed on destination client");
        return request.refuse(Msg::GUIMSG_FLR_FAILED_TO_SET_EXCH_OFFLINE_MINING);
    }
    return applyOptions(request, flags, kReplicationOptions, &Set::getReplicationOptionFlags,
                        &Set::setReplicationOptionFlags, "getReplicationOptionFlags", "setReplicationOptionFlags");
}

Outcome applyResyncOptions(ReplicationSetRequest& request, uint32_t flags) {
    return applyOptions(request, flags, kResyncOptions, &Set::getReplicationResyncOptionFlags,
                        &Set::setReplicationResyncOptionFlags, "getReplicationResyncOptionFlags",
                        "setReplicationResyncOptionFlags");
}

}  // namespace replication_set_properties
