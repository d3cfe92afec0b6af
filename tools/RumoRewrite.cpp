// A Rumo restore started from the command line: its create-task request is
// completed from the newest Quendal response file of the machine's client,
// the two merged field by field.

#include "catalogue/messages/Common.h"
#include "framework/XmlErrors.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "msg/ResponseFile.h"
#include "msg/TMMsg.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/stores/KzFwCtrl.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkFieldCopy.h"
#include "tools/EvAppTaskMgr.h"

#include <iterator>
#include <list>
#include <regex>
#include <vector>

namespace {

constexpr const char* kTag = "replaceXMLforRumo";
// The response files are kept under the agent's first instance.
constexpr unsigned long kInstance = 1;
// The store's answer for "none stored".
constexpr long kNoResponseFile = 100;

namespace Bean = ResponseFile::ResponseFileBeanFields;
namespace Hardware = ResponseFile::HardwareConfigFields;
namespace Client = ResponseFile::ClientInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

// Where a field of a merged record comes from, and whether it is a flag,
// which the merge turns into 0 or 1.
enum class From { Request, Stored };
enum class As { Copy, Flag };

struct FieldCopy {
    FkField field;
    From from;
    As as = As::Copy;
};

// Two lists of the hardware configuration that the definitions do not name:
// copied whole, whatever their elements (the kind given is not read).
constexpr FkField kHardwareList10{4, 10, 0, 0, FkFieldKind::MessageList};
constexpr FkField kHardwareList16{10, 16, 0, 0, FkFieldKind::MessageList};

constexpr FieldCopy kBeanCopies[] = {
    {Bean::field9, From::Stored},        {Bean::field1, From::Stored},   {Bean::field16, From::Request},
    {Bean::field5, From::Stored},        {Bean::record15, From::Stored}, {Bean::record17, From::Stored},
    {Bean::rarazizeInfo, From::Request},
};

constexpr FieldCopy kHardwareCopies[] = {
    {Hardware::field24, From::Request},
    {Hardware::flag23, From::Request, As::Flag},
    {Hardware::flag22, From::Request, As::Flag},
    {Hardware::flag21, From::Request, As::Flag},
    {Hardware::field19, From::Stored},
    {Hardware::mountPoints, From::Stored},
    {kHardwareList16, From::Stored},
    {Hardware::field13, From::Stored},
    {Hardware::hardwareValue11, From::Request},
    {Hardware::hardwareValue9, From::Request},
    {Hardware::field1, From::Stored},
    {Hardware::field5, From::Stored},
    {Hardware::field12, From::Stored},
    {kHardwareList10, From::Request},
    {Hardware::record17, From::Stored},
    {Hardware::field18, From::Stored},
    {Hardware::field14, From::Stored},
};

constexpr FieldCopy kClientCopies[] = {
    {Client::client, From::Stored},           {Client::flag12, From::Request, As::Flag},
    {Client::field4, From::Stored},           {Client::firewall, From::Stored},
    {Client::networkConfig, From::Stored},    {Client::field3, From::Stored},
    {Client::flag13, From::Stored, As::Flag}, {Client::flag18, From::Stored, As::Flag},
    {Client::credentials, From::Stored},
};

// The rows of `copies` into `merged`; a field its source does not hold stays unset.
template <size_t N>
void merge(const FieldCopy (&copies)[N], const FkMessageBase& request, const FkMessageBase& stored,
           FkMessageBase& merged) {
    for (const FieldCopy& copy : copies) {
        const FkMessageBase& source = copy.from == From::Request ? request : stored;
        if (copy.as == As::Copy)
            copyField(source, merged, copy.field);
        else if (source.isSet(copy.field))
            merged.setint64(copy.field, source.getint64(copy.field) != 0 ? 1 : 0);
    }
}

// A copy of `parent`'s record at `field`, or an empty one.
template <class T>
T recordOf(FkMessageBase& parent, const FkField& field) {
    const T* record = parent.getObjectAccessor<T>(false, field);
    return record ? *record : T();
}

template <class T>
T* firstOf(FkMessageBase* parent, const FkField& field) {
    auto* list = parent ? parent->getlistobject<T>(field, false) : nullptr;
    return list && !list->empty() ? &list->front() : nullptr;
}

template <class T>
T* childOf(FkMessageBase* parent, const FkField& field) {
    return parent ? parent->getObjectAccessor<T>(false, field) : nullptr;
}

// The loggable form of `message`, also without the response files'
// passwords (texts that hold the strong-encrypted form).
std::string loggable(const FkMessageBase& message) {
    static const std::regex password(R"re(\bpassword="[^"]*")re");
    return std::regex_replace(message.logXML(), password, "password=\"********\"");
}

long missing(const char* what) {
    EvDebug::Error(kTag, "The Rumo request has no %s; it is left as it came.", what);
    return Msg::RequiredEntryMissing;
}

// The first virtual-machine operation of the task's first subtask, or null
// once the line of what is missing is logged.
Jov::VMOpReq* vmOperationOf(TMMsg::TaskInfo& task) {
    auto* subTask = firstOf<TMMsg::SubTaskInfo>(&task, TMMsg::TaskInfoFields::subTasks);
    if (!subTask) {
        missing("subtask");
        return nullptr;
    }
    auto* options = childOf<TMMsg::JobOption>(subTask, TMMsg::SubTaskInfoFields::options);
    auto* record = childOf<TMMsg::Record375>(options, TMMsg::JobOptionFields::record);
    auto* vmOption = childOf<TMMsg::Record220>(record, TMMsg::Record375Fields::vmOption);
    auto* operation = firstOf<Jov::VMOpReq>(vmOption, TMMsg::Record220Fields::vmOperations);
    if (!operation) missing("virtual-machine operation");
    return operation;
}

// The stored network configuration with the client's firewall text as
// generated now (a failed generation leaves the text as the generator did).
ResponseFile::NetworkConfig networkConfigOf(ResponseFile::ResponseFileBean& stored, int clientId) {
    auto config = recordOf<ResponseFile::NetworkConfig>(stored, Bean::networkConfig);
    std::string text;
    (void)KzFwCtrl::genFwConfig(clientId, &text);
    ResponseFile::Firewall firewall;
    firewall.setstring(ResponseFile::FirewallFields::configuration, text);
    config.setObjectAccessor(ResponseFile::NetworkConfigFields::firewall, firewall);
    return config;
}

// The command line's hardware settings over the stored machine, every disk
// on the target's data store.
ResponseFile::HardwareConfig hardwareOf(ResponseFile::ResponseFileBean& request, ResponseFile::ResponseFileBean& stored,
                                        const std::string& dataStore) {
    auto requested = recordOf<ResponseFile::HardwareConfig>(request, Bean::hardwareConfig);
    auto kept = recordOf<ResponseFile::HardwareConfig>(stored, Bean::hardwareConfig);
    ResponseFile::HardwareConfig merged;
    merge(kHardwareCopies, requested, kept, merged);
    EvDebug::debug(kTag, "%s: Data Store name replacing...  %s ", kTag, dataStore.c_str());
    if (auto* disks = kept.getlistobject<ResponseFile::DiskInfo>(Hardware::disks, false)) {
        for (ResponseFile::DiskInfo& disk : *disks) disk.setstring(ResponseFile::DiskInfoFields::dataStore, dataStore);
        merged.setlistobject(Hardware::disks, *disks);
    }
    return merged;
}

// The client record of the merged bean: the stored client's, with the
// command line's choices and the association's backup set.
ResponseFile::ClientInfo clientOf(ResponseFile::ClientInfo& request, ResponseFile::ClientInfo& stored,
                                  long long backupSetId) {
    ResponseFile::ClientInfo merged;
    KzEntities::BackupSetEntity backupSet;
    backupSet.setint64(KzEntities::BackupSetEntityFields::backupSetId, backupSetId);
    merged.setObjectAccessor(Client::backupSet, backupSet);
    merge(kClientCopies, request, stored, merged);
    copyField(request.getint64(Client::flag12) != 0 ? request : stored, merged, Client::otherClient);
    auto platform = recordOf<ResponseFile::PlatformSpecificConfig>(stored, Client::platformConfig);
    if (merged.getint64(Client::field3) == 1)
        copyField(recordOf<ResponseFile::PlatformSpecificConfig>(request, Client::platformConfig), platform,
                  ResponseFile::PlatformSpecificConfigFields::record6);
    merged.setObjectAccessor(Client::platformConfig, platform);
    return merged;
}

}  // namespace

long EvAppTaskMgr::replaceXMLforRumo(std::string request, std::string& xml) {
    TMMsg::CreateTaskReq task;
    // A request that does not decode lacks what follows, and is answered so.
    (void)task.unserialize(request);
    EvDebug::debug(kTag, "%s: received XML %s for Rumo from commandline.", kTag, loggable(task).c_str());

    auto* info = childOf<TMMsg::TaskInfo>(&task, TMMsg::CreateTaskReqFields::taskInfo);
    auto* association = firstOf<KzEntities::GenericEntity>(info, TMMsg::TaskInfoFields::associations);
    if (!association) return missing("association");
    Jov::VMOpReq* operation = vmOperationOf(*info);
    if (!operation) return Msg::RequiredEntryMissing;
    auto requestBean = recordOf<ResponseFile::ResponseFileBean>(*operation, Jov::VMOpReqFields::responseFile);
    auto* requestClient = firstOf<ResponseFile::ClientInfo>(&requestBean, Bean::clients);
    if (!requestClient) return missing("client record in its response file");

    const auto clientId = static_cast<int>(association->getint64(Entity::clientId));
    const auto backupSetId = association->getint64(Entity::backupSetId);
    const auto appTypeId = static_cast<int>(association->getint64(Entity::appTypeId));
    auto target = recordOf<Jov::VirtualMachine>(*operation, Jov::VMOpReqFields::targetMachine);
    auto details = recordOf<Jov::Record100>(target, Jov::VirtualMachineFields::details);
    const std::string name = details.getstring(Jov::Record100Fields::name);
    const std::string dataStore =
        recordOf<Jov::Record99>(details, Jov::Record100Fields::dataStore).getstring(Jov::Record99Fields::name);

    ExtendedProperties store(clientId, appTypeId, kInstance, static_cast<unsigned long>(backupSetId));
    std::list<unsigned long> times;
    std::list<std::string> files;
    if (int rc = store.getAllQuendalResponseFilesAndTimes(times, files, nullptr)) {
        EvDebug::Error(kTag,
                       "Error from getAllQuendalReponseFilesAndTimes for given combination clientId[%d] appTypeId[%d] "
                       "backupSetId[%d]",
                       clientId, appTypeId, static_cast<int>(backupSetId));
        return rc;
    }
    if (times.empty()) {
        EvDebug::Error(kTag, "No Quendal response file is stored for clientId[%d] appTypeId[%d] backupSetId[%d]",
                       clientId, appTypeId, static_cast<int>(backupSetId));
        return kNoResponseFile;
    }
    times.sort();
    const unsigned long newest = times.back();
    std::string storedText;
    if (int rc = store.getQuendalResponseFileByTime(newest, storedText, nullptr)) {
        EvDebug::Error(kTag, "Error from getQuendalReponseByTime for given time %lu", newest);
        return rc;
    }
    ResponseFile::ResponseFileBean stored;
    (void)stored.unserialize(storedText);
    auto* storedClient = firstOf<ResponseFile::ClientInfo>(&stored, Bean::clients);
    if (!storedClient) {
        EvDebug::Error(kTag, "The response file of time %lu has no client record; the request is left as it came.",
                       newest);
        return Msg::RequiredEntryMissing;
    }

    ResponseFile::ResponseFileBean merged;
    merge(kBeanCopies, requestBean, stored, merged);
    merged.setObjectAccessor(Bean::networkConfig, networkConfigOf(stored, clientId));
    merged.setObjectAccessor(Bean::hardwareConfig, hardwareOf(requestBean, stored, dataStore));
    merged.setlistobject(Bean::clients,
                         std::vector<ResponseFile::ClientInfo>{clientOf(*requestClient, *storedClient, backupSetId)});
    EvDebug::debug(kTag, "%s: XMLStr modified quendal response %s", kTag, loggable(merged).c_str());

    operation->setstring(Jov::VMOpReqFields::vmName, name);
    operation->setObjectAccessor(Jov::VMOpReqFields::responseFile, merged);
    std::string rewritten;
    if (task.serialize(rewritten) != 0) {
        EvDebug::Error(kTag, "The rewritten Rumo request could not be encoded; the request is left as it came.");
        return kXmlSerializeFailed;
    }
    xml = std::move(rewritten);
    EvDebug::debug(kTag, "%s Modified XMLStr for Rumo initiated from CmdLine %s", kTag, loggable(task).c_str());
    return 0;
}
