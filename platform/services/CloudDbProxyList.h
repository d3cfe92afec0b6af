#pragma once
// The proxy clients that can serve cloud databases: the clients with the
// virtual-server (106) or cloud-apps (134) agent at release 16 or above.
//
// `xml` holds an App::CloudDBProxyListReq on entry and the
// App::CloudDBProxyListResp on return: the proxies (id and name, by name)
// and its generic response. 0 on success; 0x23000452 when the request does
// not decode, 0x23000507 when the database cannot be read (the answer then
// carries the code and the reason).

#include <string>

long GetCloudDBProxyList(std::string& xml);
