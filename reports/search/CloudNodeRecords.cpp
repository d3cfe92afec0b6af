// The node record of the index-server and pseudo-client lists.

#include "reports/search/CloudNodeRecords.h"

namespace {

namespace Client = KzEntities::ClientEntityFields;
namespace NameValue = App::NameValueMapFields;

}  // namespace

KzEntities::ClientEntity nodeClient(long long id, const std::string& name, const std::string& hostName,
                                    const std::string& displayName) {
    KzEntities::ClientEntity client;
    client.setint64(Client::clientId, id);
    client.setstring(Client::clientName, name);
    client.setstring(Client::hostName, hostName);
    client.setstring(Client::displayName, displayName);
    return client;
}

const char* flagText(long long flag) { return flag == 1 ? "true" : "false"; }

void setNodeProperties(FkMessageBase& record, const FkField& list, std::initializer_list<NodeProperty> properties) {
    auto* entries = record.getlistobject<App::NameValueMap>(list, true);
    App::NameValueMap entry;
    for (const auto& [name, value] : properties) {
        entry.setstring(NameValue::name, name);
        entry.setstring(NameValue::value, value);
        entries->push_back(entry);
    }
}

App::CloudNodeInfo cloudNode(const KzEntities::ClientEntity& client, std::initializer_list<NodeProperty> properties) {
    App::CloudNodeInfo node;
    node.setObjectAccessor(App::CloudNodeInfoFields::client, client);
    setNodeProperties(node, App::CloudNodeInfoFields::properties, properties);
    return node;
}
