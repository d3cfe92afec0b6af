#pragma once
// What the generator states about one database object; the shared base
// classes run the scheme from it.

#include <cstddef>

struct DbColumnDesc {
    const char* name;
    char letter;      // i b x f t s u
    unsigned width;   // text width with the terminator; 0 for a heap text or a number
    unsigned offset;  // field offset in the record
};

struct DbForeignKeyDesc {
    const char* table;
    const char* column;
    const char* refColumn;
};

struct DbObjectDesc {
    int headerType;  // 1 table, 2 procedure, 3 query
    const char* dbName;
    const char* className;
    const char* headerPath;
    const char* label;
    const char* revision;  // tables; null otherwise
    const char* orderBy;   // tables; null otherwise
    const char* columnList;
    const char* schema;
    const DbColumnDesc* columns;
    const unsigned short* columnOrder;  // column positions in name order
    int columnCount;
    const char* const* primaryKey;
    int primaryKeyCount;
    const char* serialColumn;             // row description's serial column, null when none
    const char* keyName;                  // key column handed to the library: tables "" when none, others null
    int keyOffset;                        // its field's offset in the record, -1 when none
    const DbForeignKeyDesc* foreignKeys;  // the generator already let later declarations replace earlier ones
    int foreignKeyCount;
    const char* tag;            // procedures; null when none
    const char* paramKinds;     // one letter per parameter: i int32, b int64, s text, n national text
    const char* valuesFormat;   // procedures: "%d,N'%s'"
    const char* queryTemplate;  // queries: the batch with printf places, null when only its length is known
    int templateLength;         // queries: the batch's length; 0 otherwise
    int logLine;                // line of the registration failure log
};
