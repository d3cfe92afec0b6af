#pragma once
// Display names of Exchange and SharePoint agent versions, for the pages and
// handlers that report an agent's version.

const char* GetExchangeVersionStr(unsigned long version);
const char* GetSharePointVersionStr(unsigned long version);
