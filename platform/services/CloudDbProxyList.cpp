#include "platform/services/CloudDbProxyList.h"

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/GenericResponse.h"

#include <vector>

namespace {

long answer(std::string& xml, long code, const std::string& text,
            const std::vector<KzEntities::ClientEntity>& proxies) {
    App::CloudDBProxyListResp response;
    response.setlistobject(App::CloudDBProxyListRespFields::proxies, proxies);
    App::GenericResp generic;
    setGenericResponse(generic, code, text.empty() ? nullptr : &text);
    response.setObjectAccessor(App::CloudDBProxyListRespFields::response, generic);
    xml.clear();
    response.serialize(xml, false);
    return code;
}

}  // namespace

long GetCloudDBProxyList(std::string& xml) {
    App::CloudDBProxyListReq request;
    App::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    if (FkMessageBase::Initialize() != 0 || request.unserialize(xml) != 0)
        return answer(xml, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
                      "The cloud database proxy request could not be decoded.", {});
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT DISTINCT c.id, c.name FROM APP_Client c JOIN APP_JOVName j ON j.clientId = c.id "
                "WHERE j.appTypeId IN (106, 134) AND c.releaseId >= 16 ORDER BY c.name, c.id",
                {}, &rows, &error) != 0)
        return answer(xml, Msg::GUIMSG_GENERIC_FAILURE, error, {});
    std::vector<KzEntities::ClientEntity> proxies;
    for (const DbRow& row : rows) {
        KzEntities::ClientEntity proxy;
        proxy.setint64(KzEntities::ClientEntityFields::clientId, row[0].asInt64());
        proxy.setstring(KzEntities::ClientEntityFields::clientName, row[1].asText());
        proxies.push_back(proxy);
    }
    return answer(xml, 0, std::string(), proxies);
}
