#pragma once
// The global filters of the company that owns a client, put into field 5 of
// a global filters response. Every failure only logs (or not) and leaves the
// field unset.

namespace Api {
class GetGlobalFiltersResp;
}
class EvEvent;

enum class CompanyFilterText {
    Encoded,  // the legacy read: the stored text is decoded first
    Plain,    // the XML read: parsed as stored
};

void readCompanyGlobalFilters(EvEvent& event, const char* tag, unsigned long clientId,
                              Api::GetGlobalFiltersResp& response, CompanyFilterText form);
