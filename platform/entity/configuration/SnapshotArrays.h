#pragma once
// The snapshot arrays of the snapshot library that the request library reads
// and updates: the array entries (control hosts, SMControlHost rows).

#include <string>

class DBtran;
struct SMControlHost_t;

// Each read fills `host`, zeroed first, with the entry's columns (the
// password in its stored form) and answers 0, or the database's code; its
// ControlHostId stays 0 when no entry matches. Names compare exactly.
class SMControlHostDB {
public:
    static int getInfo(int controlHostId, SMControlHost_t& host, DBtran* tran);
    // The entry whose SMArrayId is the array's name or identifier.
    static int getInfoByArrayId(const std::string& arrayName, SMControlHost_t& host, DBtran* tran);
    static int getInfoByArrayIdAndUniqueId(const std::string& arrayName, const std::string& uniqueIdentifier,
                                           SMControlHost_t& host, DBtran* tran);
    static int getInfoByHostName(const std::string& hostName, SMControlHost_t& host, DBtran* tran);
    // The entry of the client that stands for the array.
    static int getInfoByClientId(int clientId, SMControlHost_t& host, DBtran* tran);

    // 0, or the database's code; an entry that does not exist is 100.
    static int updateHostFlags(int controlHostId, int flags, DBtran* tran);
    // The entry's credential association; -1 clears it.
    static int updateCredentialAssocId(int controlHostId, int associationId, DBtran* tran);
    // The user name and the stored password of every entry of the array's
    // name or identifier; none is not an error. The database's text in `error`.
    static int updateLoginByArrayId(const std::string& arrayName, const std::string& userName,
                                    const std::string& storedPassword, DBtran* tran, std::string& error);
};
