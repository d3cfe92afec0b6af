#pragma once
// A file-replication log location must not share a volume with a replication
// source path of the client.

#include <list>
#include <string>

// 0 when `location` is free; kEntityVolumeInUse with the source paths on its
// volume in `conflicts` and the status text in `text`; else the database's
// status with its text.
int findReplicationLogConflicts(unsigned long clientId, const std::string& location, std::string& text,
                                std::list<std::string>& conflicts, void* tran);
