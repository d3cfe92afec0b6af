#pragma once
// One console operation on a set of replication pairs: the pairs are read
// from the pair store, grouped by the mangled host name of their head proxy
// (heads in byte-wise name order, each head looked up once), and each head
// runs the operation on its pairs over one connection.

#include "platform/base/CYulError.h"
#include "platform/services/BlrCtrl.h"
#include "platform/services/BlrRecords.h"

#include <functional>
#include <list>
#include <map>
#include <string>

enum eBlrOp : unsigned int {
    eBlrOpNop = 0,
    eBlrOpResync = 1,
    eBlrOpPause = 2,
    eBlrOpStop = 3,
    eBlrOpResume = 4,
    eBlrOpStart = 5,
    eBlrOpCancelFailover = 6,
    eBlrOpReset = 7,
};

class BlrVSTasks {
public:
    // Mangled head name to the pairs it drives, ordered byte-wise.
    using HeadToPairs = std::map<std::string, std::list<BlrDB::Pair>>;

    // Asked with the pairs read before any runs; false (its text in the
    // error text) stops the request.
    using PairCheck = std::function<bool(const std::list<BlrDB::Pair>& pairs, std::string& errorText)>;

    virtual ~BlrVSTasks() = default;

    // True when the operation ran on every pair; the error text is written
    // only when a head proxy cannot be reached or `mayRun` refuses.
    bool ExecReq(eBlrOp op, const std::list<int>& pairIds, std::string& errorText, const PairCheck& mayRun = {});
    CYulError RunOp(eBlrOp op, std::string& errorText);
    CYulError BuildHeadToPairMap(const std::list<int>& pairIds);
    CYulError BuildHeadToPairMap(const std::list<BlrDB::Pair>& pairs);
    CYulError ConnectToBlrHost(const std::string& mangledHostName, BlrCtrl& controller);
    bool LookupMangledHostName(unsigned long clientId, std::string& mangledHostName);
    static std::string to_string(eBlrOp op);

    CYulError ResyncPair(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError PausePair(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError StopPair(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError StartPair(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError ResumePair(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError CancelFailover(const BlrDB::Pair& pair, BlrCtrl& controller);
    CYulError ResetPair(const BlrDB::Pair& pair, BlrCtrl& controller);

private:
    HeadToPairs m_headToPairs;
};
