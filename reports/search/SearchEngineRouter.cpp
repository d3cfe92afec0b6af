// The search-engine request router: a route per request class.

#include "framework/EvAppMgr.h"
#include "msg/EVGui.h"
#include "platform/msg/FkMessageRegistry.h"

namespace {

using SearchEngineHandler = long (EvAppMgr::*)(MessageInfo*, std::string&);

struct SearchEngineRoute {
    FkMessageBase request;  // of the class the route serves
    SearchEngineHandler handler;

    bool serves(unsigned long messageType) const {
        const FkClassDef* served = FkMessageRegistry::byPair(request.getSetNumber(), request.getClassNumber());
        return served && served->key == messageType;
    }
};

const SearchEngineRoute kRoutes[] = {
    {EVGui::FASTCloudListReq(), &EvAppMgr::lookupFASTClouds},
    {EVGui::FASTCloudServersReq(), &EvAppMgr::lookupFASTCloudServers},
    {EVGui::FASTCloudSetPropsReq(), &EvAppMgr::setFASTCloudProperties},
    {EVGui::FASTCloudGetPropsReq(), &EvAppMgr::getFASTCloudProperties},
    {EVGui::FASTCloudDeleteReq(), &EvAppMgr::deleteFASTCloud},
    {EVGui::FASTCloudServerDeleteReq(), &EvAppMgr::deleteFASTCloudServer},
    {EVGui::FASTCloudServerPropsReq(), &EvAppMgr::getFASTCloudServerProperties},
    {EVGui::GetFastTestServiceReq(), &EvAppMgr::testFastCloudNodeService},
    {EVGui::JVMParamsReq(), &EvAppMgr::getSearchServerJVMParams},
    {EVGui::JVMParamsEditReq(), &EvAppMgr::setSearchServerJVMParams},
    {EVGui::SolrConfigXMLReq(), &EvAppMgr::getSolrConfiguration},
    {EVGui::SolrConfigEditedXMLReq(), &EvAppMgr::setSolrConfiguration},
};

}  // namespace

void EvAppMgr::onMsgFAST(MessageInfo* info, std::string& xml, unsigned long messageType) {
    for (const SearchEngineRoute& route : kRoutes)
        if (route.serves(messageType)) {
            (this->*route.handler)(info, xml);
            return;
        }
}
