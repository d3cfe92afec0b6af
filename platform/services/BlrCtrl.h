#pragma once
// The replication service of a head proxy: one session to the head, reached
// by its mangled host name through the client directory, kept open until the
// controller is destroyed. Each operation is one request on the session,
// answered by the service's status (0 done) and a text:
//
//   kPairOperation  pair id, operation (32 bits each, big-endian)
//   kApplyConfig    the source GUID (text), the number of pairs (32 bits),
//                   then per pair its id, state, flags and RP store id
//                   (32 bits each) and its destination GUID (text)
//   kWorkflow       pair id, workflow step, flag (32 bits each)
//
// Texts end with a NUL. Every wait is limited (kTimeoutSeconds, scaled like
// every network wait): a silent head fails the operation.

#include "platform/base/CYulError.h"
#include "platform/net/CKzNetwork.h"
#include "platform/services/BlrRecords.h"

#include <cstdint>
#include <list>
#include <string>

class BlrCtrl {
public:
    static constexpr unsigned long kPairOperation = 0x0900E001;
    static constexpr unsigned long kApplyConfig = 0x0900E003;
    static constexpr unsigned long kWorkflow = 0x0900E005;
    static constexpr int kTimeoutSeconds = 20;

    enum PairOp : int32_t {
        PAIR_OP_RESYNC = 1,
        PAIR_OP_FULL_RESYNC = 2,
        PAIR_OP_PAUSE = 3,
        PAIR_OP_RESUME = 4,
        PAIR_OP_STOP = 5,
        PAIR_OP_START = 6,
    };
    enum WorkflowStep : int32_t {
        WORKFLOW_CANCEL_FAILOVER = 1,
        WORKFLOW_RESET_AFTER_FAILBACK = 2,
    };

    CYulError connect(const std::string& mangledHostName);
    CYulError pairOp(int32_t pairId, PairOp operation);
    CYulError startPair(int32_t pairId) { return pairOp(pairId, PAIR_OP_START); }
    CYulError stopPair(int32_t pairId) { return pairOp(pairId, PAIR_OP_STOP); }
    CYulError pausePair(int32_t pairId) { return pairOp(pairId, PAIR_OP_PAUSE); }
    CYulError resumePair(int32_t pairId) { return pairOp(pairId, PAIR_OP_RESUME); }
    CYulError resyncPair(int32_t pairId, bool full) {
        return pairOp(pairId, full ? PAIR_OP_FULL_RESYNC : PAIR_OP_RESYNC);
    }
    CYulError applyRepCfg(const BlrUUID& sourceGuid, const std::list<BlrDB::Pair>& pairs);
    CYulError runWorkflow(int32_t pairId, WorkflowStep step, bool flag);

private:
    CYulError ask(unsigned long requestType, std::string message, const char* what);

    CKzNetwork m_session;
    std::string m_host;
};
