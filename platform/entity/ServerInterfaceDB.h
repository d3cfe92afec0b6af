#pragma once
// Repairs of the server database that the request library asks for after a
// failed edit.

#include <string>

class ServerInterfaceDB {
public:
    // Removes the stored content whose subclient no longer exists, so that no
    // backup set lists content of a subclient that a rolled-back request
    // created. 0, or the database's code with its text in `text`.
    int sanitizeSubclientContent(std::string& text, void* tran = nullptr);
};
