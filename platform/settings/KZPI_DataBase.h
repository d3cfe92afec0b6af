#pragma once
// The server database as the local settings describe it.

#include <string>

class KZPI_DataBase {
public:
    // The SQL Server instance that holds the server's own database: the text
    // "sSqlInstance" of the section "Database"; empty when it is not set.
    std::string getInstance() const;
};
