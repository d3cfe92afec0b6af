#pragma once
// The job manager's requests of the application manager. The job manager is
// a service reached through the client directory under its service name
// (`[ClientMachines] JobManager = 127.0.0.1:PORT`); without an entry a
// request fails. A synthetic-full submission is one message of type
// kSubmitSyntheticFull: the number of subclients, then each subclient id
// (32 bits each, big-endian), answered by the job manager's status
// (ClientStatusExchange; 0 submitted). The end of a replication pair's job
// is one message of type kCompleteReplicationJob, answered the same way.

#include <list>
#include <string>

class DBtran;

class JMAppMgr {
public:
    static constexpr const char* kServiceHost = "JobManager";
    static constexpr unsigned long kSubmitSyntheticFull = 0x0900D001;
    static constexpr unsigned long kCompleteReplicationJob = 0x0900D003;
    static constexpr int kTimeoutSeconds = 30;

    static unsigned long getDefaultHalvornID();
    // Submits a synthetic full backup of each subclient: 0, else the job
    // manager's status, or -1 when it was not reached (the reason in `error`).
    // Tells the job manager that the continuous job of a deleted replication
    // pair has ended (the pair id, 32 bits): 0, else as above.
    static int completeCDR(unsigned long pairId, std::string* error);
    static int submitSyntheticFullForSCList(const std::list<unsigned long>& subclientIds, DBtran* tran,
                                            std::string* error);
};
