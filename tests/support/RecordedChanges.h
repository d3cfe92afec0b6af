#pragma once
// What the handlers recorded of their changes, read back from the server
// database: the alert comments.

#include <string>
#include <vector>

// The comments of the alerts raised, in order: the comment id in hexadecimal
// and its non-empty text arguments, each after a blank.
std::vector<std::string> recordedAlertComments();
