#pragma once
// The replication manager: the quick-recovery policies' snapshot engines, the
// snapshot engines, the snapshot parameters of content volumes, and what it
// knows of quick-recovery snapshots and of the clients that run them. The
// service is reached through the client directory under its service name
// (`[ClientMachines] ReplicationManager = 127.0.0.1:PORT`); without an entry
// every operation fails with a text saying so. One request message per
// operation, answered by one message:
//   request   the operation's arguments: numbers 32 bits big-endian, texts
//             ending with a NUL, flags one byte
//   answer    response type request type + 1, an XDR message whose body is
//             the service's result (32 bits, 0 done), its error text, then
//             the operation's record laid out as its request is
// Records go in field order (ReplicationRecords.h).

#include "platform/services/ReplicationRecords.h"

#include <string>

class DBtran;

class ReplicationMgr {
public:
    static constexpr const char* kServiceHost = "ReplicationManager";
    static constexpr unsigned long kQueryReplicationPolicy = 0x0900D001;
    static constexpr unsigned long kQuerySnapEngineInfo42 = 0x0900D003;
    static constexpr unsigned long kQuerySnapEngineInfoV3 = 0x0900D005;
    static constexpr unsigned long kQueryVolSnapParams = 0x0900D007;
    static constexpr unsigned long kUpdateVolSnapParam = 0x0900D009;
    static constexpr unsigned long kRemoveVolSnapParam = 0x0900D00B;
    static constexpr unsigned long kCanDeleteQRSnapshot = 0x0900D00D;
    static constexpr unsigned long kQuerySNRVolume = 0x0900D00F;
    static constexpr unsigned long kIsQRInstalled = 0x0900D011;
    // Seconds to connect and to wait for an answer.
    static constexpr int kTimeoutSeconds = 30;
    // The result of a removal that found nothing to remove.
    static constexpr int64_t kNothingToRemove = -3;

    // Each answers true when the service did it; otherwise false with the
    // reason in the result's error text.
    static bool QueryReplicationPolicy(const QueryReplicationPolicyByIdArgs_t& args,
                                       QueryReplicationPolicyByIdRet_t& result);
    static bool QuerySnapEngineInfo(const QuerySnapEngineInfo42Args_t& args, QuerySnapEngineInfo42Ret_t& result);
    static bool QuerySnapEngineInfo(const QuerySnapEngineInfoV3Args_t& args, QuerySnapEngineInfoV3Ret_t& result);
    static bool QueryVolSnapParams(const QueryVolSnapParamsArgs_t& args, QueryVolSnapParamsRet_t& result);
    // The service keeps the parameters itself: `tran` does not hold them.
    static bool UpdateVolSnapParam(const UpdateVolSnapParamsArgs_t& args, UpdateVolSnapParamsRet_t& result,
                                   DBtran* tran);
    // `result.status` is the service's result (kNothingToRemove when the
    // volume had no parameters), `result.text` its error text.
    static bool RemoveVolSnapParam(int volumeId, RemoveVolSnapParam42Ret_t& result, DBtran* tran);
    // Whether the snapshot of a replication volume may be deleted now: the
    // answer's one flag byte (1 may, any other value may not), `result.text`
    // the error text.
    static bool CanDeleteQRSnapshot(const CanDeleteQRSnapshotArgs_t& args, CanDeleteQRSnapshotRet_t& result,
                                    DBtran* tran);
    // A physical volume: its id, state and unique snapshot id.
    static bool QuerySNRVolume(int volumeId, PhysicalVolumeRecord_t& volume, std::string& errorText, DBtran* tran);
    // Whether the quick-recovery software of the snapshot engine type is
    // installed on the client (the answer's one flag byte).
    static bool IsQRInstalled(unsigned long clientId, int engineType, bool& installed, std::string& errorText);
};
