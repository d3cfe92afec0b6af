#pragma once
// The storage spaces of an Oracle or Informix instance as the server keeps
// them: OracleTableSpaces, the instance's objects in OracleObjects (type 5 a
// space held by a subclient), and the pluggable databases an Oracle
// subclient holds whole (APP_OraSubclientContent without a table space).

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

// One table-space row.
struct OraTblGetProp_t {
    int32_t int1 = 0;
    char tableSpaceName[2048] = {};
    int32_t int2 = 0;
    int64_t value1 = 0;
    int64_t value2 = 0;
    char shortText[32] = {};
    int32_t int3 = 0;
};

// One pluggable database.
struct OraclePDBGetProp_t {
    std::string pdbName;
    int64_t value = 0;
    std::string text2;
    std::string text3;
};

class DBtran;

class OraTableSpace {
public:
    // The lists do not depend on `containerState`; the removals take the
    // backup set's records only when `backupSetId` is not 0.
    OraTableSpace(unsigned long instanceId, unsigned long backupSetId, int containerState);

    // The pluggable databases subclient `subclientId` holds whole, by name.
    // `filter` and `kind` are the callers'. 0, or an error with getErrorString().
    int FindPDBs(const std::string& filter, std::list<OraclePDBGetProp_t>& databases, unsigned long subclientId,
                 int kind);
    // Reads the instance's spaces that are not deleted, by name; getNext hands
    // them out one by one and answers non-zero after the last.
    int StartList();
    int getNext(OraTblGetProp_t& space);
    // 0 when subclient `subclientId` holds the space `name` of the instance,
    // 1 when it does not, else the database's error.
    int CheckBackup(const std::string& name, unsigned long subclientId);
    // Marks the space `name` of the instance as backed up by `subclientId`:
    // 0, kNoSpace when the instance has no such space, or the database code.
    static constexpr int kNoSpace = 100;
    int SetBackup(const std::string& name, unsigned long subclientId, void* tran = nullptr);

    const std::string& getErrorString() const { return m_error; }

    // The browse error code an Oracle agent of release 16 or later means by
    // its short return code; a code that is no short code comes back as it is.
    static int GetBrowseErrorCodeFromShortCode(int shortCode);
    // The text of browse error `code` into `text` (at most `size` bytes with
    // its NUL): 0, or non-zero when the table has none (OraGetLastError says why).
    int GetOraBrowseErr(int code, char* text, size_t size);
    // The last failure of this object: its code, and its text when `text` is given.
    void OraGetLastError(int& code, char* text = nullptr, size_t size = 0) const;

    // Removes the subclient's table-space records; 0 on success.
    int DeleteBySubclientId(unsigned long subclientId, DBtran* tran);
    // Removes the table-space records of every subclient of the backup set.
    int DeleteByBackupsetId(DBtran* tran);
    // Removes the table-space records of the instance's subclients on the client.
    int DeleteByInstanceId(unsigned long clientId, DBtran* tran);

private:
    unsigned long m_instanceId, m_backupSetId;
    std::vector<std::string> m_spaces;
    size_t m_next = 0;
    std::string m_error;
    int m_lastError = 0;
};
