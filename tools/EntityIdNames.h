#pragma once
// The names of the entities whose ids a task request carries, written
// beside them by the server's procedure.

#include <string>

// Replaces `xml` by the procedure's document, read without a transaction;
// false when the procedure failed (logged under `tag`, its text in `error`).
bool nameEntityIds(const char* tag, std::string& xml, std::string& error);
