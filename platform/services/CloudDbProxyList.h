#pragma once
// The proxy clients that can serve cloud databases: the clients with the
// virtual-server (106) or cloud-apps (134) agent at release 16 or above.
//
// `xml` holds an App::CloudDBProxyListReq on entry and the
// App::CloudDBProxyListResp on return: the proxies (id and name, by name)
// and its generic response. 0 on success; Msg::RequestNotDecoded when the request does
// not decode, Msg::DatabaseLookupFailed when the database cannot be read (the answer then
// carries the code and the reason).

#include <string>

long GetCloudDBProxyList(std::string& xml);
