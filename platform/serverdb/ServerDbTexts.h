#pragma once
// The SQL of the server database, compiled into the library: the build
// generates these from schema/*.sql and procedures/*.sql (codegen/sqlgen), so
// nothing of this folder is read at run time.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct ServerDbText {
    std::string_view name;  // schema: the file name; procedures: the procedure name
    std::string_view text;
};

struct ServerDbTexts {
    const ServerDbText* first;
    size_t count;
    const ServerDbText* begin() const { return first; }
    const ServerDbText* end() const { return first + count; }
};

// The schema files by file name, the order in which they apply.
ServerDbTexts embeddedSchemaFiles();
// The procedure bodies by name.
ServerDbTexts embeddedProcedures();
// The version a database of this schema is stamped with, computed by the
// build as ServerDatabase computes it from a definitions folder.
int32_t embeddedSchemaVersion();
