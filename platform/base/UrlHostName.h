#pragma once

#include <string>

// Replaces the host of `url` (between "://" and the port, path, query or
// fragment) by `newHost` when it is `oldHost` (without case when
// `ignoreCase`). True when it replaced it.
bool ReplaceHostNameInURL(std::string& url, const std::string& oldHost, const std::string& newHost, bool ignoreCase);
