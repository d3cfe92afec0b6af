#pragma once
// The data-freed-up prediction of a storage policy: for each of its copies,
// the data of the jobs whose retention ends within the days asked.

#include <string>

// `request`: an EVGui_SPDataFreedupPredictionReq document (storagePolicyId,
// days from now); `response`: the EVGui_SPDataFreedupPredictionResp document,
// empty for a storage policy that does not exist. 0, 9400 for a request that
// is no XML document, or the database's code.
int generateDataFreedupPredictionRpt(std::string request, std::string& response);
