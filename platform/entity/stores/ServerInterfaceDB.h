#pragma once
// The server's store of job-controller filters (APP_JobCtrlFilter): each a
// name, a flag (the console table it belongs to), its owner and its
// definition; and the repairs the request library asks for after a failed
// edit.

#include <cstdint>
#include <list>
#include <string>

// One filter: values are the filter id, the owner user id, the console's
// number and the flag; text1 is the name, text2 the definition.
struct JobCtrlFilterInfo {
    int64_t values[4] = {};
    std::string text1;
    std::string text2;
};

class ServerInterfaceDB {
public:
    // Adds the filter when its id is 0, else updates the filter of that id;
    // `storedId` gets the id. 0, or an error code with `errorText`.
    int setJobCtrlFilter(const JobCtrlFilterInfo& filter, std::string& errorText, int& storedId, void* tran);
    // Removes the filter of `filterId`. 0, or an error code with `errorText`
    // (also when no filter has that id).
    int removeTableFilter(int filterId, unsigned long userId, std::string& errorText, void* tran);
    // Every stored filter, in id order.
    int getJobCtrlFilterlList(std::list<JobCtrlFilterInfo>& filters, std::string& errorText, void* tran);
    // The user's filters of kind `flag` (only `filterId` when not 0) as the
    // XML of an Api::GetTableFiltersResponse: one Api::TableFilter each, by
    // id, with its id and name, flag, definition and owner. 0, or the
    // database's code with `errorText`.
    int getTableFiltersList(int filterId, int flag, int userId, std::string& xml, std::string& errorText, void* tran);
    // Removes the filters of the ids of `filters`, all or none. 0, or an error
    // code with `errorText` (also when one of the ids names no filter).
    int removeJobCtrlFilterlList(const std::list<JobCtrlFilterInfo>& filters, std::string& errorText, void* tran);

    // Removes the stored content whose subclient no longer exists, so that no
    // backup set lists content of a subclient that a rolled-back request
    // created. 0, or the database's code with its text in `text`.
    int sanitizeSubclientContent(std::string& text, void* tran = nullptr);

    // Stores `releaseId` as the client's release: 0, or the database's code
    // (-1 when no client has that id).
    int SetClientRelease(unsigned long clientId, unsigned long releaseId, void* tran = nullptr);

    // Creates the replication set `name` of `clientId`'s agent `appTypeId`
    // from the workstation policy `policyId`, tied to that policy, all or
    // nothing on `tran` (its own transaction when null): 0 with the set's id
    // in `repSetId`; else the failure's code with its text in `errorText` (an
    // unknown client, a name the agent's sets already hold). `secondResult`
    // and `flags` are the callers' and mean nothing here.
    int createRepsetFromPolicy(unsigned long& policyId, unsigned long& clientId, unsigned long& appTypeId,
                               const std::string& name, unsigned long& repSetId, unsigned long& secondResult,
                               std::string& errorText, void* tran, int flags);

    // The clients with an Exchange archiver agent, by client name, each once
    // with the agent's type, the instance and backup set of its first live
    // subclient; the caller keeps those in the user's view. 0, or the failed
    // read's code with its text in `text`.
    int getExchangeArchiveClients(unsigned long userId, std::list<unsigned long>& clientIds,
                                  std::list<std::string>& clientNames, std::list<unsigned long>& appTypeIds,
                                  std::list<unsigned long>& instanceIds, std::list<unsigned long>& backupSetIds,
                                  std::string& text, void* tran = nullptr);
};
