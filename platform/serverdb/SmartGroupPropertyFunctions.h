#pragma once
// The database functions that evaluate the smart-group rule properties
// (App_SCGPropertyCatalogue), registered on every connection of the server
// database with the SQL-idiom functions.

struct sqlite3;

void registerServerFunctions(sqlite3* db);
