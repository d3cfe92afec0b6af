// The search-engine request router: a route per request class.

#include "msg/EVGui.h"
#include "platform/msg/FkMessageRegistry.h"
#include "reports/search/ReportsSearchHandlers.h"

namespace {

using SearchEngineHandler = long (ReportsSearchHandlers::*)(MessageInfo*, std::string&);

struct SearchEngineRoute {
    FkMessageBase request;  // of the class the route serves
    SearchEngineHandler handler;

    bool serves(unsigned long messageType) const {
        const FkClassDef* served = FkMessageRegistry::byPair(request.getSetNumber(), request.getClassNumber());
        return served && served->key == messageType;
    }
};

const SearchEngineRoute kRoutes[] = {
    {EVGui::FASTCloudListReq(), &ReportsSearchHandlers::lookupFASTClouds},
    {EVGui::FASTCloudServersReq(), &ReportsSearchHandlers::lookupFASTCloudServers},
    {EVGui::FASTCloudSetPropsReq(), &ReportsSearchHandlers::setFASTCloudProperties},
    {EVGui::FASTCloudGetPropsReq(), &ReportsSearchHandlers::getFASTCloudProperties},
    {EVGui::FASTCloudDeleteReq(), &ReportsSearchHandlers::deleteFASTCloud},
    {EVGui::FASTCloudServerDeleteReq(), &ReportsSearchHandlers::deleteFASTCloudServer},
    {EVGui::FASTCloudServerPropsReq(), &ReportsSearchHandlers::getFASTCloudServerProperties},
    {EVGui::GetFastTestServiceReq(), &ReportsSearchHandlers::testFastCloudNodeService},
    {EVGui::JVMParamsReq(), &ReportsSearchHandlers::getSearchServerJVMParams},
    {EVGui::JVMParamsEditReq(), &ReportsSearchHandlers::setSearchServerJVMParams},
    {EVGui::SolrConfigXMLReq(), &ReportsSearchHandlers::getSolrConfiguration},
    {EVGui::SolrConfigEditedXMLReq(), &ReportsSearchHandlers::setSolrConfiguration},
};

}  // namespace

void ReportsSearchHandlers::onMsgFAST(MessageInfo* info, std::string& xml, unsigned long messageType) {
    for (const SearchEngineRoute& route : kRoutes)
        if (route.serves(messageType)) {
            (this->*route.handler)(info, xml);
            return;
        }
}
