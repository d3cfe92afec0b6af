// The instance lookup of the instance-property service: the instances of the
// clients an App::GetInstancePropertiesRequest names.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtran.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/entity/rows/InstanceConfigurationRows.h"

#include <string>
#include <vector>

namespace {

constexpr long long kVirtualServerAgent = 106;

App::InstanceProperties instanceOf(const DbRow& row) {
    namespace I = KzEntities::InstanceEntityFields;
    App::InstanceProperties properties;
    auto* entity =
        properties.getObjectAccessor<KzEntities::InstanceEntity>(true, App::InstancePropertiesFields::instance);
    entity->setint64(I::instanceId, row[0].asInt64());
    entity->setstring(I::instanceName, row[1].asText());
    entity->setint64(I::appTypeId, row[2].asInt64());
    entity->setstring(I::appName, row[3].asText());
    entity->setint64(I::clientId, row[4].asInt64());
    entity->setstring(I::clientName, row[5].asText());
    if (row[2].asInt64() == kVirtualServerAgent)
        properties.getObjectAccessor<App::VirtualServerInstance>(true, App::InstancePropertiesFields::virtualServer)
            ->setint64(App::VirtualServerInstanceFields::vendor, 0);
    return properties;
}

}  // namespace

int LibConfigInstanceProp::getInstanceProperties(std::string& xml, BinaryBuffer*) {
    App::GetInstancePropertiesRequest request;
    if (request.unserialize(xml) != 0) return failWith(-1, "the instance lookup cannot be read");
    auto* associations =
        request.getObjectAccessor<App::Associations>(false, App::GetInstancePropertiesRequestFields::associations);
    if (!associations) return failWith(-1, "the instance lookup names no client");
    std::vector<App::InstanceProperties> instances;
    for (const KzEntities::GenericEntity& entity :
         *associations->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, true)) {
        std::vector<DbRow> rows;
        std::string error;
        if (long rc = InstanceConfigurationRows::ofClient(entity.getint64(KzEntities::GenericEntityFields::clientId),
                                                          entity.getint64(KzEntities::GenericEntityFields::appTypeId),
                                                          rows, m_tran, error))
            return failWith(static_cast<int>(rc), error);
        for (const DbRow& row : rows) instances.push_back(instanceOf(row));
    }
    App::GetInstancePropertiesResponse response;
    response.setlistobject(App::GetInstancePropertiesResponseFields::instances, instances);
    std::string answer;
    if (response.serialize(answer) != 0) return failWith(-1, "the instance lookup's answer cannot be written");
    xml = answer;
    return 0;
}
