// The EDC instance page: one EDC instance property record with its generic
// instance properties, account and associated client group, sent as XML in
// one item.

#include "catalogue/items/Common.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "msg/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLEncoder.h"

namespace {

constexpr const char* kTag = "lookupEDCInstanceProperties";
// The code of the instance types that the console shows as "other".
constexpr int64_t kOtherEdcType = 17;

// Which generic fields an EDC instance type carries.
enum class EdcPaths { None, MasterServer, AllPaths };

EdcPaths pathsOf(unsigned long type) {
    switch (type) {
    case 1:
    case 2:
    case 8:
    case 16: return EdcPaths::MasterServer;
    case 9:
    case 10:
    case 11: return EdcPaths::AllPaths;
    default: return EdcPaths::None;
    }
}

bool keepsOwnCode(unsigned long type) {
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16: return true;
    default: return false;
    }
}

// The getter's text into `field`, left unset when it fails.
void optionalText(Jov::GenericInstanceProperties& generic, const FkField& field, EDCInstance& instance,
                  int (EDCInstance::*getter)(std::string&, void*), const char* name, unsigned long instanceId) {
    std::string text;
    if (int rc = (instance.*getter)(text, nullptr))
        EvDebug::Error(kTag, "Error [%d] returned from %s for Instance[%lu]", rc, name, instanceId);
    else
        generic.setstring(field, text);
}

}  // namespace

bool EntityBrowseHandlers::lookupEDCInstanceProperties(MessageInfo*, unsigned long, unsigned long, unsigned long,
                                                       unsigned long instanceId) {
    namespace G = Jov::GenericInstancePropertiesFields;
    Jov::RegisterSubsystem();
    Jov::EDCInstanceProperty root;
    Jov::GenericInstanceProperties generic;
    Common::UserPassword account;
    EDCInstance instance(instanceId);
    EvDebug::DebugLvl(kTag, 3, "Processing instance properties for EDC instance[%lu]", instanceId);
    if (instance.lookup() != 0) {
        EvDebug::Error(kTag, "failed to lookup instance %lu", instanceId);
        return false;
    }
    std::string name;
    if (int rc = instance.getInstanceName(name))
        EvDebug::Error(kTag, "Error [%d] returned from getInstanceName for Instance[%lu]", rc, instanceId);
    generic.setint64(G::instanceId, static_cast<int64_t>(instanceId));
    generic.setstring(G::instanceName, name);

    unsigned long type = 0;
    if (int rc = instance.getInstanceType(type))
        EvDebug::Error(kTag, "Error [%d] returned from getInstanceType for Instance[%lu]", rc, instanceId);
    root.setint64(Jov::EDCInstancePropertyFields::edcType, keepsOwnCode(type) ? type : kOtherEdcType);
    const EdcPaths paths = pathsOf(type);
    if (paths != EdcPaths::None)
        optionalText(generic, G::masterServerName, instance, &EDCInstance::getNBUMasterServerName,
                     "getNBUMasterServerName", instanceId);
    if (paths == EdcPaths::AllPaths) {
        optionalText(generic, G::stagingPath, instance, &EDCInstance::getNBUStagingPath, "getNBUStagingPath",
                     instanceId);
        optionalText(generic, G::dataHomePath, instance, &EDCInstance::getDataHomePath, "getDataHomePath", instanceId);
        optionalText(generic, G::exeLocationPath, instance, &EDCInstance::getEXELocationPath, "getEXELocationPath",
                     instanceId);
    }

    std::string user;
    if (int rc = instance.getUserName(user))
        EvDebug::Error(kTag, "Error [%d] returned from getUserName for Instance[%lu]", rc, instanceId);
    else
        account.setstring(Common::UserPasswordFields::userName, user);
    generic.setObjectAccessor(G::userAccount, account);
    root.setObjectAccessor(Jov::EDCInstancePropertyFields::genericProperties, generic);

    unsigned long groupId = 0;
    std::string groupName;
    if (int rc = instance.getAssociatdClientGroupId(groupId)) {
        EvDebug::Error(kTag, "Error [%d] returned from getAssociatdClientGroupId for Instance[%lu]", rc, instanceId);
        groupId = 0;
    } else if (int rc = KZClientGroup(groupId).getName(groupName)) {
        EvDebug::Error(kTag, "Error [%d] returned from getAssociatdClientGroupName for Instance[%lu]", rc, instanceId);
        groupName.clear();
    }
    KzEntities::ClientGroupEntity group;
    group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, static_cast<int64_t>(groupId & 0xFFFFFFFFu));
    group.setstring(KzEntities::ClientGroupEntityFields::clientGroupName, groupName);
    root.setObjectAccessor(Jov::EDCInstancePropertyFields::clientGroup, group);

    std::string xml;
    if (int rc = XMLEncoder().serialize(root, xml, false)) {
        EvDebug::Error(kTag, "XML Serialization failed with Error[%d].", rc);
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "Instance Property XML TO GUI [%s]", root.logXML().c_str());
    LegacyItems(*this).addText(Item::XmlText, xml);
    return true;
}
