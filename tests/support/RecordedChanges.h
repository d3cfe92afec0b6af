#pragma once
// What the handlers recorded of their changes, read back from the server
// database: the first column of a query, and the alert comments.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

// The first column of every row of `query`, as texts.
std::vector<std::string> queryColumn(const std::string& query, const std::vector<DbValue>& params = {});
// The comments of the alerts raised, in order: the comment id in hexadecimal
// and its non-empty text arguments, each after a blank.
std::vector<std::string> recordedAlertComments();
