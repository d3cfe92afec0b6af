// The copies are data: each record lists its fields, the message field each
// maps to and how the value travels; one reader and one writer walk the
// lists. Only the set request's clear and password rule and the add-all pair
// are code of their own.

#include "topology/arrays/ArrayCopies.h"

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

template <class Record>
struct FieldCopy {
    const FkField* field;
    void (*read)(Record& record, FkMessageBase& message, const FkField& field);
    void (*write)(FkMessageBase& message, const Record& record, const FkField& field);
};

template <class Member>
struct MemberTraits;
template <class Record, class Value>
struct MemberTraits<Value Record::*> {
    using RecordType = Record;
    using ValueType = Value;
};
template <auto member>
using RecordOf = typename MemberTraits<decltype(member)>::RecordType;
template <auto member>
using ValueOf = typename MemberTraits<decltype(member)>::ValueType;

template <class Record>
struct Fields;

template <class Record>
void readRecord(Record& record, FkMessageBase& message) {
    for (const FieldCopy<Record>& copy : Fields<Record>::all)
        if (copy.read) copy.read(record, message, *copy.field);
}

template <class Record>
void writeRecord(FkMessageBase& message, const Record& record) {
    for (const FieldCopy<Record>& copy : Fields<Record>::all)
        if (copy.write) copy.write(message, record, *copy.field);
}

// An integer cut to the record's width (sign- or zero-extended when
// written); a bool as 0 or 1.
template <auto member>
constexpr FieldCopy<RecordOf<member>> number(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                const int64_t value = message.getint64(f);
                if constexpr (std::is_same_v<ValueOf<member>, bool>)
                    record.*member = value != 0;
                else
                    record.*member = static_cast<ValueOf<member>>(value);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                message.setint64(f, static_cast<int64_t>(record.*member));
            }};
}

// A text, empty or not.
template <auto member>
constexpr FieldCopy<RecordOf<member>> text(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                record.*member = message.getstring(f);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                message.setstring(f, record.*member);
            }};
}

// A name that an empty text on the other side leaves as it was.
template <auto member>
constexpr FieldCopy<RecordOf<member>> keptName(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                std::string value = message.getstring(f);
                if (!value.empty()) record.*member = std::move(value);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                if (!(record.*member).empty()) message.setstring(f, record.*member);
            }};
}

// A protected password string, written with encryption type 1.
template <auto member>
constexpr FieldCopy<RecordOf<member>> password(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                record.*member = message.getpstringobjectByRef(f).value;
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                message.setpstringobject(f, FkProtectedText{record.*member, 1});
            }};
}

template <class Record>
void readNested(Record& record, FkMessageBase& message, const FkField& field) {
    readRecord(record, *message.getObjectAccessor(true, field));
}

// A nested record, read from and written into the message's nested object
// (created when absent).
template <auto member>
constexpr FieldCopy<RecordOf<member>> object(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                readNested(record.*member, message, f);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                writeRecord(*message.getObjectAccessor(true, f), record.*member);
            }};
}

// A nested record written into a new object that replaces the message's.
template <auto member>
constexpr FieldCopy<RecordOf<member>> newObject(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                readNested(record.*member, message, f);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                FkMessageBase child(f.childSet, f.childClass);
                writeRecord(child, record.*member);
                message.setObjectAccessor(f, child);
            }};
}

// Only the id, into the nested id-and-name; never read.
template <auto member>
constexpr FieldCopy<RecordOf<member>> writtenId(const FkField& field) {
    return {&field, nullptr, [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                message.getObjectAccessor(true, f)->setint64(EVGui::IdNameFields::id, (record.*member).id);
            }};
}

template <class Entry>
std::vector<FkMessageBase> messagesOf(const std::vector<Entry>& entries, const FkField& field) {
    std::vector<FkMessageBase> messages;
    messages.reserve(entries.size());
    for (const Entry& entry : entries) {
        messages.emplace_back(field.childSet, field.childClass);
        writeRecord(messages.back(), entry);
    }
    return messages;
}

template <class Entry>
void appendEntries(std::vector<Entry>& entries, FkMessageBase& message, const FkField& field) {
    if (std::vector<FkMessageBase>* list =
            message.getlistobject(field.pos, field.num, field.classKey, field.fieldKey, false))
        for (FkMessageBase& element : *list) {
            Entry entry;
            readRecord(entry, element);
            entries.push_back(std::move(entry));
        }
}

// A list: read entries are appended to the record's; written ones are
// appended to the message's list.
template <auto member>
constexpr FieldCopy<RecordOf<member>> entries(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                appendEntries(record.*member, message, f);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                std::vector<FkMessageBase> written = messagesOf(record.*member, f);
                std::vector<FkMessageBase>& target = *message.getlistobject(f.pos, f.num, f.classKey, f.fieldKey, true);
                for (FkMessageBase& element : written) target.push_back(std::move(element));
            }};
}

// A list written whole, replacing the message's.
template <auto member>
constexpr FieldCopy<RecordOf<member>> wholeList(const FkField& field) {
    return {&field,
            [](RecordOf<member>& record, FkMessageBase& message, const FkField& f) {
                appendEntries(record.*member, message, f);
            },
            [](FkMessageBase& message, const RecordOf<member>& record, const FkField& f) {
                *message.getlistobject(f.pos, f.num, f.classKey, f.fieldKey, true) = messagesOf(record.*member, f);
            }};
}

// The user groups of App::EntitySecurity are KzEntities::UserGroupEntity
// records in its field 1#1.
constexpr FkField kSecurityUserGroups{App::EntitySecurityFields::roles.pos,
                                      App::EntitySecurityFields::roles.num,
                                      App::EntitySecurityFields::roles.classKey,
                                      App::EntitySecurityFields::roles.fieldKey,
                                      FkFieldKind::MessageList,
                                      18,
                                      16};

namespace N = EVGui::IdNameFields;

template <>
struct Fields<ArrayMgrId> {
    static constexpr FieldCopy<ArrayMgrId> all[] = {number<&ArrayMgrId::id>(N::id),
                                                    keptName<&ArrayMgrId::name>(N::name)};
};

template <>
struct Fields<ArrayInterface> {
    static constexpr FieldCopy<ArrayInterface> all[] = {
        number<&ArrayInterface::type>(Common::ArrayInterfaceFields::type),
        text<&ArrayInterface::name>(Common::ArrayInterfaceFields::name)};
};

template <>
struct Fields<UserPassword> {
    static constexpr FieldCopy<UserPassword> all[] = {
        text<&UserPassword::userName>(Common::UserPasswordFields::userName),
        password<&UserPassword::password>(Common::UserPasswordFields::password)};
};

template <>
struct Fields<UserGroupEntity> {
    static constexpr FieldCopy<UserGroupEntity> all[] = {
        number<&UserGroupEntity::userGroupId>(KzEntities::UserGroupEntityFields::userGroupId),
        keptName<&UserGroupEntity::userGroupName>(KzEntities::UserGroupEntityFields::userGroupName)};
};

template <>
struct Fields<CredentialEntity> {
    static constexpr FieldCopy<CredentialEntity> all[] = {
        number<&CredentialEntity::credentialId>(KzEntities::CredentialEntityFields::credentialId),
        text<&CredentialEntity::credentialName>(KzEntities::CredentialEntityFields::credentialName)};
};

template <>
struct Fields<RegionEntity> {
    static constexpr FieldCopy<RegionEntity> all[] = {
        number<&RegionEntity::regionId>(KzEntities::RegionEntityFields::regionId),
        text<&RegionEntity::regionName>(KzEntities::RegionEntityFields::regionName)};
};

template <>
struct Fields<EntitySecurity> {
    static constexpr FieldCopy<EntitySecurity> all[] = {
        number<&EntitySecurity::securityValue>(App::EntitySecurityFields::securityValue),
        wholeList<&EntitySecurity::userGroups>(kSecurityUserGroups)};
};

template <>
struct Fields<ArrCtrlOptions> {
    static constexpr FieldCopy<ArrCtrlOptions> all[] = {
        newObject<&ArrCtrlOptions::option>(EVGui::MMSMArrCtrlOptsFields::option),
        number<&ArrCtrlOptions::enabled>(EVGui::MMSMArrCtrlOptsFields::enabled)};
};

template <>
struct Fields<ArrayController> {
    static constexpr FieldCopy<ArrayController> all[] = {
        number<&ArrayController::arrayControllerId>(EVGui::MMSMBrankelFields::arrayControllerId),
        newObject<&ArrayController::controller>(EVGui::MMSMBrankelFields::controller),
        entries<&ArrayController::options>(EVGui::MMSMBrankelFields::options)};
};

template <>
struct Fields<SnapConfig> {
    using S = SnapConfig;
    static constexpr FieldCopy<SnapConfig> all[] = {object<&S::config>(EVGui::MMSMConfigFields::config),
                                                    number<&S::masterConfigId>(EVGui::MMSMConfigFields::masterConfigId),
                                                    number<&S::valueType>(EVGui::MMSMConfigFields::valueType),
                                                    keptName<&S::value>(EVGui::MMSMConfigFields::value),
                                                    entries<&S::valueList>(EVGui::MMSMConfigFields::valueList),
                                                    newObject<&S::userPassword>(EVGui::MMSMConfigFields::userPassword),
                                                    number<&S::enabled>(EVGui::MMSMConfigFields::enabled),
                                                    number<&S::commonOption>(EVGui::MMSMConfigFields::commonOption),
                                                    number<&S::flags>(EVGui::MMSMConfigFields::flags),
                                                    number<&S::modified>(EVGui::MMSMConfigFields::modified),
                                                    number<&S::longValue>(EVGui::MMSMConfigFields::longValue)};
};

template <>
struct Fields<SnapConfigs> {
    static constexpr FieldCopy<SnapConfigs> all[] = {entries<&SnapConfigs::configs>(EVGui::MMSMConfigsFields::configs)};
};

template <>
struct Fields<ArrayDG> {
    using D = ArrayDG;
    static constexpr FieldCopy<ArrayDG> all[] = {
        keptName<&D::deviceGroupName>(EVGui::MMSMArrayDGFields::deviceGroupName),
        number<&D::dgOption5>(EVGui::MMSMArrayDGFields::dgOption5),
        number<&D::dgOption6>(EVGui::MMSMArrayDGFields::dgOption6),
        number<&D::commonOption>(EVGui::MMSMArrayDGFields::commonOption),
        number<&D::flags>(EVGui::MMSMArrayDGFields::flags)};
};

template <>
struct Fields<HostDG> {
    using H = HostDG;
    static constexpr FieldCopy<HostDG> all[] = {number<&H::hostDGValue>(EVGui::MMSMHostDGFields::hostDGValue),
                                                number<&H::hostDGOption6>(EVGui::MMSMHostDGFields::hostDGOption6),
                                                number<&H::hostDGOption7>(EVGui::MMSMHostDGFields::hostDGOption7),
                                                number<&H::commonOption>(EVGui::MMSMHostDGFields::commonOption),
                                                number<&H::flags>(EVGui::MMSMHostDGFields::flags)};
};

namespace I = EVGui::MMSMArrayInfoFields;

template <>
struct Fields<ArrayInfo> {
    using A = ArrayInfo;
    static constexpr FieldCopy<ArrayInfo> all[] = {object<&A::vendor>(I::vendor),
                                                   object<&A::array>(I::array),
                                                   writtenId<&A::client>(I::client),
                                                   text<&A::controlHost>(I::controlHost),
                                                   newObject<&A::userPassword>(I::userPassword),
                                                   number<&A::passwordChanged>(I::passwordChanged),
                                                   number<&A::enabled>(I::enabled),
                                                   number<&A::optionNumber>(I::optionNumber),
                                                   text<&A::optionText>(I::optionText),
                                                   number<&A::arrayType>(I::arrayType),
                                                   text<&A::description>(I::description),
                                                   number<&A::optionValue>(I::optionValue),
                                                   number<&A::flags>(I::flags),
                                                   object<&A::security>(I::security),
                                                   entries<&A::aliases>(I::aliases),
                                                   text<&A::uniqueIdentifier>(I::uniqueIdentifier),
                                                   object<&A::credential>(I::credential),
                                                   object<&A::region>(I::region)};
};

namespace R = EVGui::MMSMSetArrayDetailsReqFields;

template <>
struct Fields<ArrayClientDetails> {
    using D = ArrayClientDetails;
    static constexpr FieldCopy<ArrayClientDetails> all[] = {
        number<&D::arrayAdd>(R::arrayAdd),   number<&D::appId>(R::appId),
        number<&D::assocType>(R::assocType), number<&D::copyId>(R::copyId),
        number<&D::flags>(R::flags),         number<&D::forceAdd>(R::forceAdd),
        number<&D::clientId>(R::clientId),   object<&D::snapConfigs>(R::snapConfigs),
        object<&D::arrayInfo>(R::arrayInfo), object<&D::hostDG>(R::hostDG),
        object<&D::arrayDG>(R::arrayDG),     entries<&D::arrayControllers>(R::arrayControllers)};
};

// An App::IdName into a pair: the id always, the name when not empty.
void readAppIdName(ArrayMgrId& pair, FkMessageBase& message, const FkField& field) {
    FkMessageBase& idName = *message.getObjectAccessor(true, field);
    pair.id = static_cast<uint32_t>(idName.getint64(App::IdNameFields::id));
    std::string name = idName.getstring(App::IdNameFields::name);
    if (!name.empty()) pair.name = std::move(name);
}

// A pair as a new App::IdName, its name written also when empty.
App::IdName appIdName(const ArrayMgrId& pair) {
    App::IdName idName;
    idName.setint64(App::IdNameFields::id, pair.id);
    idName.setstring(App::IdNameFields::name, pair.name);
    return idName;
}

// The array type bits and NAS client type of an add-all vServer type code.
std::pair<uint32_t, uint32_t> nasTypesOfCode(int64_t code) {
    switch (code) {
    case 1: return {4, 1};
    case 3: return {8, 2};
    case 4: return {16, 3};
    case 5: return {32, 4};
    default: return {0, 0};
    }
}

}  // namespace

template <class Record>
long copyFromXMLToStruct(Record& target, typename ArrayMessageOf<Record>::type* source) {
    if (source) readRecord(target, *source);
    return 0;
}

template <class Record>
long copyFromStructToXML(typename ArrayMessageOf<Record>::type& target, Record* source) {
    if (source) writeRecord(target, *source);
    return 0;
}

// The set request starts from a cleared record numbered 1; an edit that
// carries a password changes it, whatever 6#9 says.
template <>
long copyFromXMLToStruct<ArrayClientDetails>(ArrayClientDetails& target, EVGui::MMSMSetArrayDetailsReq* source) {
    if (!source) return 0;
    target.clear();
    target.id = 1;
    readRecord(target, *source);
    const FkMessageBase& login =
        *source->getObjectAccessor(true, R::arrayInfo)->getObjectAccessor(true, I::userPassword);
    if (!target.arrayAdd && login.isSet(Common::UserPasswordFields::password)) target.arrayInfo.passwordChanged = true;
    return 0;
}

// Takes the address of every copy of `Records`, so that each is made here.
template <class... Records>
struct ArrayCopyInstantiations {
    static constexpr auto reads = std::make_tuple(&copyFromXMLToStruct<Records>...);
    static constexpr auto writes = std::make_tuple(&copyFromStructToXML<Records>...);
};

template struct ArrayCopyInstantiations<ArrayMgrId, ArrayInterface, UserPassword, UserGroupEntity, CredentialEntity,
                                        RegionEntity, EntitySecurity, ArrCtrlOptions, ArrayController, SnapConfig,
                                        SnapConfigs, ArrayDG, HostDG, ArrayInfo, ArrayClientDetails>;

long copyFromXMLToStruct(std::vector<ArrayClientDetails>& target, App::AddAllVServerReq* source) {
    if (!source) return 0;
    namespace V = App::vServerFields;
    int32_t number = 1;
    auto* vServers = source->getlistobject<App::vServer>(App::AddAllVServerReqFields::vServers, false);
    if (!vServers) return 0;
    for (App::vServer& vServer : *vServers) {
        ArrayClientDetails entry;
        ArrayInfo& info = entry.arrayInfo;
        readAppIdName(info.client, vServer, V::client);
        readAppIdName(info.vServer, vServer, V::vServer);
        info.uniqueIdentifier = vServer.getstring(V::uniqueIdentifier);
        readAppIdName(info.clusterClient, *source, App::AddAllVServerReqFields::cluster);
        info.arrayType = 8;
        info.nasClientType = 2;
        info.array.id = 0;
        info.vendor.name = "NetApp";
        entry.appId = entry.copyId = entry.flags = 0;
        entry.id = number++;
        appendEntries(info.aliases, vServer, V::aliases);
        const std::string arrayName = vServer.getstring(V::arrayName);
        info.array.name = !arrayName.empty()
                              ? arrayName
                              : vServer.getObjectAccessor(true, V::vServer)->getstring(App::IdNameFields::name);
        if (info.client.name.empty()) info.client.name = vServer.getstring(V::clientName);
        std::tie(info.arrayType, info.nasClientType) = nasTypesOfCode(vServer.getint64(V::typeCode));
        target.push_back(std::move(entry));
    }
    return 0;
}

long copyFromStructToXML(App::AddAllVServerResp& target, std::vector<ArrayClientDetails>* source) {
    if (!source) return 0;
    namespace V = App::vServerFields;
    std::vector<App::vServer> vServers;
    for (const ArrayClientDetails& entry : *source) {
        const ArrayInfo& info = entry.arrayInfo;
        App::vServer vServer;
        vServer.setint64(V::status, info.vServerStatus != 0 ? 1 : 0);
        target.setObjectAccessor(App::AddAllVServerRespFields::cluster, appIdName(info.clusterClient));
        vServer.setObjectAccessor(V::client, appIdName(info.client));
        vServer.setObjectAccessor(V::array, appIdName(info.array));
        vServer.setObjectAccessor(V::vServer, appIdName(info.vServer));
        vServers.push_back(std::move(vServer));
    }
    target.setlistobject(App::AddAllVServerRespFields::vServers, vServers);
    return 0;
}
