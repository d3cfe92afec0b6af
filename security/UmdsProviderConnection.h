#pragma once
// A directory connection built from one provider's row: the four uses of a
// provider's directory differ only in the row they read, the password's
// form and whether the row's service type and port are set, each use a row
// of data in the builder.

#include "Db/Tbl/UMDSProviders.h"

#include <string>

class DBtran;
class EvAppUMDS;
class KzADuserInfo;

enum class ProviderConnectionUse {
    GroupOperation,     // external-group operation, older set
    ApiGroupOperation,  // external-group operation, Api set
    GroupMembers,       // the members of an external group
    DirectoryUser,      // one directory user by domain and login
    LiveGroups,         // every group the directory holds
};

// Which provider: by domain name when one is given, else by id.
struct ProviderKey {
    std::string domainName;
    long long id = 0;
};

class UmdsProviderConnection {
public:
    UmdsProviderConnection(EvAppUMDS& umds, ProviderConnectionUse use, DBtran* tran);

    // Reads the provider's row (the domain name compared as a bound value):
    // 0, or the database's code (100 for no such provider) with its text in
    // error().
    int read(const ProviderKey& key);
    const UMDSProviders_t& row() { return *m_row.getDataPtr(); }
    const std::string& error() const { return m_error; }

    // Sets `connection` up from the row read and binds: true when
    // initializeAdFetch answered 1; false also when the use needs a password
    // that does not decrypt (then nothing is asked of the directory).
    bool connect(KzADuserInfo& connection);

private:
    EvAppUMDS& m_umds;
    ProviderConnectionUse m_use;
    UMDSProviders m_row;
    std::string m_error;
};
