// The node test of the search engines: what a node's service URL answers.

#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/stores/SearchNodeAddresses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CYulLibrary.h"
#include "platform/net/HttpExchange.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <strings.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Req = EVGui::GetFastTestServiceReqFields;
namespace Resp = EVGui::GetFastTestServiceRespFields;

constexpr auto kNodeTest = searchEngineReading("testFastCloudNodeService");
constexpr char kTag[] = "HttpGetCurlWrapper";
constexpr char kClientLibrary[] = "KzCurlWrapper";  // libKzCurlWrapper.so

// The entries of the HTTP client library: a negative result when the URL did not answer.
using HttpGetEntry = int (*)(const std::string& url, std::string& response);

// Whether `url` is an http(s) URL at the host and base port of a stored search node.
bool isSearchNodeUrl(const XmlCall& call, const std::string& url) {
    HttpSite site;
    std::string error;
    if (!parseWebSite(url, site, error)) return false;
    std::vector<SearchNodeAddress> nodes;
    if (int rc = readSearchNodeAddresses(nodes, error)) {
        EvDebug::Error(call.frame.tag, "ErrorCode [%d] returned from reading the search nodes: %s", rc, error.c_str());
        return false;
    }
    const std::string port = std::to_string(site.port);
    return std::any_of(nodes.begin(), nodes.end(), [&](const SearchNodeAddress& node) {
        return strcasecmp(node.host.c_str(), site.host.c_str()) == 0 && node.port == port;
    });
}

}  // namespace

bool ReportsSearchHandlers::HttpGetCurlWrapper(std::string url, std::string& response) {
    CYulLibrary library;
    if (library.Load(kClientLibrary, false).IsError()) {
        EvDebug::Error(kTag, "%s", "Failed to load library: [libKzCurlWrapper.so]");
        return false;
    }
    EvDebug::DebugLvl(kTag, 3, "%s", "KZCurlWrapper library is loaded successfully.");
    if (url.empty()) return true;
    const bool https = url.find("https") != std::string::npos;
    void* entry = nullptr;
    if (library.GetAddress(https ? "HttpsGet" : "HttpGet", entry).IsError()) {
        EvDebug::Error(kTag, "Failed to get address of function: %s().", https ? "HttpsGet" : "HttpGet");
        return false;
    }
    EvDebug::DebugLvl(kTag, 5, "Using %s module to check for the URL[%s]", https ? "Https" : "Http", url.c_str());
    if (reinterpret_cast<HttpGetEntry>(entry)(url, response) < 0) {
        EvDebug::DebugLvl(kTag, -1, "Error receiving HTTP response from URL: %s.", url.c_str());
        return false;
    }
    EvDebug::DebugLvl(kTag, 5, "URL: %s, response [%s] ", url.c_str(), response.c_str());
    return true;
}

long ReportsSearchHandlers::testFastCloudNodeService(MessageInfo* info, std::string& xml) {
    EVGui::GetFastTestServiceReq request;
    return runXmlFrame(kNodeTest, info, xml, &request, [&](XmlCall& call) -> long {
        const std::string url = request.getstring(Req::url);
        std::string answered;
        bool reached = false;
        if (!url.empty() && !isSearchNodeUrl(call, url))
            EvDebug::Error(call.frame.tag, "The URL [%s] is no search node's service; it is not fetched.", url.c_str());
        else
            reached = HttpGetCurlWrapper(url, answered);
        if (!reached) {
            EvDebug::Error(call.frame.tag, "Failed to check the service status.Service URL[%s] is not reachable.",
                           url.c_str());
            call.event.addArgument(url.c_str(), ArgumentInfo::kText);
            return call.fail(Msg::SearchEngineNodeNotReachable);
        }
        EVGui::GetFastTestServiceResp response;
        response.setstring(Resp::text, answered);
        return call.respond(response);
    });
}
