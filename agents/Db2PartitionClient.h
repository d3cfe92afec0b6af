#pragma once
// The partitioned Db2 instance (103): its pseudo client, made with its
// owner and instance on create and removed after the instance on delete,
// and the partition list the walk gathers; and the command-line subclient
// every new Db2 instance gets.

#include <cstddef>
#include <cstdint>
#include <string>

class ApplicationId;
class DB2Instance;

namespace dbinstance {

class InstanceSetterCall;

// "(command line)" beside the new instance's default subclient `app`; any
// creation failure (an existing one too) ends the create with its pending message.
bool createDb2CommandLineSubclient(InstanceSetterCall& call, ApplicationId& app);

// The create of 103: the pseudo client named by item 9004 with its owner,
// the instance on it, `app` bound to its default subclient, and its
// command-line subclient. False: the setter ends with 0.
bool createPartitionClient(InstanceSetterCall& call, bool pureScale, ApplicationId& app);

// The delete of 103: the pseudo client named by item 9004, when it is a
// partitioned client the caller may manage, loses the instance, then goes.
// The setter's result.
long deletePartitionClient(InstanceSetterCall& call);

// The partition entries of item 13017, stored at the end item.
class PartitionList {
public:
    // One entry {client id, partition number}; with pureScale the instance
    // and the header's client are marked.
    void add(InstanceSetterCall& call, DB2Instance& instance, const char* value, unsigned length, bool pureScale);
    // False (logged) when the list or its count was not stored; true without entries.
    bool store(InstanceSetterCall& call, DB2Instance& instance) const;

private:
    bool m_seen = false;
    std::string m_text;
    int m_count = 0;
};

}  // namespace dbinstance
