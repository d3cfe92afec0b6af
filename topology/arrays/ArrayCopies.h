#pragma once
// Copies between the storage-array records and their messages, one pair per
// record: copyFromXMLToStruct(record, &message) and
// copyFromStructToXML(message, &record). A null source changes nothing;
// every copy returns 0.

#include "topology/arrays/ArrayRecords.h"

#include <vector>

namespace App {
class AddAllVServerReq;
class AddAllVServerResp;
class EntitySecurity;
}  // namespace App
namespace Common {
class ArrayInterface;
class UserPassword;
}  // namespace Common
namespace EVGui {
class IdName;
class MMSMArrayDG;
class MMSMArrayInfo;
class MMSMArrCtrlOpts;
class MMSMBrankel;
class MMSMConfig;
class MMSMConfigs;
class MMSMHostDG;
class MMSMSetArrayDetailsReq;
}  // namespace EVGui
namespace KzEntities {
class CredentialEntity;
class RegionEntity;
class UserGroupEntity;
}  // namespace KzEntities

// The message class of each record.
template <class Record>
struct ArrayMessageOf;
template <>
struct ArrayMessageOf<ArrayMgrId> {
    using type = EVGui::IdName;
};
template <>
struct ArrayMessageOf<ArrayInterface> {
    using type = Common::ArrayInterface;
};
template <>
struct ArrayMessageOf<UserPassword> {
    using type = Common::UserPassword;
};
template <>
struct ArrayMessageOf<UserGroupEntity> {
    using type = KzEntities::UserGroupEntity;
};
template <>
struct ArrayMessageOf<CredentialEntity> {
    using type = KzEntities::CredentialEntity;
};
template <>
struct ArrayMessageOf<RegionEntity> {
    using type = KzEntities::RegionEntity;
};
template <>
struct ArrayMessageOf<EntitySecurity> {
    using type = App::EntitySecurity;
};
template <>
struct ArrayMessageOf<ArrCtrlOptions> {
    using type = EVGui::MMSMArrCtrlOpts;
};
template <>
struct ArrayMessageOf<ArrayController> {
    using type = EVGui::MMSMBrankel;
};
template <>
struct ArrayMessageOf<SnapConfig> {
    using type = EVGui::MMSMConfig;
};
template <>
struct ArrayMessageOf<SnapConfigs> {
    using type = EVGui::MMSMConfigs;
};
template <>
struct ArrayMessageOf<ArrayDG> {
    using type = EVGui::MMSMArrayDG;
};
template <>
struct ArrayMessageOf<HostDG> {
    using type = EVGui::MMSMHostDG;
};
template <>
struct ArrayMessageOf<ArrayInfo> {
    using type = EVGui::MMSMArrayInfo;
};
template <>
struct ArrayMessageOf<ArrayClientDetails> {
    using type = EVGui::MMSMSetArrayDetailsReq;
};

// Defined for each record above (ArrayCopies.cpp).
template <class Record>
long copyFromXMLToStruct(Record& target, typename ArrayMessageOf<Record>::type* source);
template <class Record>
long copyFromStructToXML(typename ArrayMessageOf<Record>::type& target, Record* source);
// The set request starts from a cleared record numbered 1; an edit whose
// login carries a password marks it changed.
template <>
long copyFromXMLToStruct<ArrayClientDetails>(ArrayClientDetails& target, EVGui::MMSMSetArrayDetailsReq* source);

// The vServers of an add-all request, appended as new entries numbered from 1.
long copyFromXMLToStruct(std::vector<ArrayClientDetails>& target, App::AddAllVServerReq* source);
// The outcome per vServer; the response's cluster is that of the last entry.
long copyFromStructToXML(App::AddAllVServerResp& target, std::vector<ArrayClientDetails>* source);
