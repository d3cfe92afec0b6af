#include "virtualization/FsBlrRequest.h"

namespace fsblr {

unsigned long clientIdOf(EVGui::SetBlockLevelReplicationRequest& request, const FkField& entity) {
    auto* generic = childOf<KzEntities::GenericEntity>(request, entity);
    auto* client =
        generic ? childOf<KzEntities::ClientEntity>(*generic, KzEntities::GenericEntityFields::client) : nullptr;
    return client ? static_cast<unsigned long>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0;
}

std::vector<Common::BLRFSVolumePair> volumePairs(EVGui::SetBlockLevelReplicationRequest& request) {
    namespace Fields = EVGui::SetBlockLevelReplicationRequestFields;
    if (!request.isSet(Fields::volumePairs)) return {};
    return *request.getlistobject<Common::BLRFSVolumePair>(Fields::volumePairs, true);
}

std::string volumePairsText(EVGui::SetBlockLevelReplicationRequest& request) {
    std::string text;
    for (const Common::BLRFSVolumePair& pair : volumePairs(request)) {
        std::string line;
        pair.serialize(line, true);
        text += line + "\n";
    }
    return text;
}

}  // namespace fsblr
