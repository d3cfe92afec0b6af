#include "virtualization/BlrVsTasks.h"

#include "catalogue/messages/Virtualization.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/replication/BlrSvcWorkflow.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/net/MangledHostName.h"

#include <ctime>

namespace {

constexpr const char* kTag = "BlrVSTasks";
constexpr int kConnectAttempts = 4;

using PairMember = CYulError (BlrVSTasks::*)(const BlrDB::Pair&, BlrCtrl&);

PairMember memberOf(eBlrOp op) {
    switch (op) {
    case eBlrOpResync: return &BlrVSTasks::ResyncPair;
    case eBlrOpPause: return &BlrVSTasks::PausePair;
    case eBlrOpStop: return &BlrVSTasks::StopPair;
    case eBlrOpResume: return &BlrVSTasks::ResumePair;
    case eBlrOpStart: return &BlrVSTasks::StartPair;
    case eBlrOpCancelFailover: return &BlrVSTasks::CancelFailover;
    case eBlrOpReset: return &BlrVSTasks::ResetPair;
    default: return nullptr;
    }
}

// The library's failure with this member's location and text added.
CYulError pushed(CYulError error, const FXCodeLocation& location, const std::string& text = std::string()) {
    return error.IsError() ? error.Push(location, text) : error;
}

std::string formatted(const char* format, int value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string BlrVSTasks::to_string(eBlrOp op) {
    switch (op) {
    case eBlrOpNop: return "NOP replication";
    case eBlrOpResync: return "Re-sync replication ";
    case eBlrOpPause: return "Pause replication";
    case eBlrOpStop: return "Stop pair replication";
    case eBlrOpResume: return "Resume replication";
    case eBlrOpStart: return "Start replication";
    case eBlrOpCancelFailover: return "Canceling failover state";
    case eBlrOpReset: return "Reset from failed failback";
    }
    return "Unknown operation id " + std::to_string(static_cast<unsigned int>(op));
}

bool BlrVSTasks::ExecReq(eBlrOp op, const std::list<int>& pairIds, std::string& errorText, const PairCheck& mayRun) {
    if (BuildHeadToPairMap(pairIds).IsError()) return false;
    if (mayRun) {
        std::list<BlrDB::Pair> pairs;
        for (const auto& head : m_headToPairs) pairs.insert(pairs.end(), head.second.begin(), head.second.end());
        if (!mayRun(pairs, errorText)) return false;
    }
    if (RunOp(op, errorText).IsError()) return false;
    EvDebug::Debug(kTag, "Req [%s] executed successfully", to_string(op).c_str());
    return true;
}

CYulError BlrVSTasks::BuildHeadToPairMap(const std::list<int>& pairIds) {
    std::list<BlrDB::Pair> requested, pairs;
    for (const int id : pairIds) requested.emplace_back().pairId = id;
    if (CYulError read = BlrDB().getPairs(requested, pairs); read.IsError()) {
        EvDebug::Error(kTag, "Failed to get pair information from the DB, Err details: %s", read.AsString().c_str());
        return FXErrorUtil::ErrorInt(FX_HERE, -1, "Failed to get pair information from the DB");
    }
    return BuildHeadToPairMap(pairs);
}

CYulError BlrVSTasks::BuildHeadToPairMap(const std::list<BlrDB::Pair>& pairs) {
    std::map<int32_t, std::string> names;
    for (const BlrDB::Pair& pair : pairs) {
        auto known = names.find(pair.headClientId);
        if (known == names.end()) {
            std::string name;
            if (!LookupMangledHostName(static_cast<unsigned long>(static_cast<uint32_t>(pair.headClientId)), name)) {
                EvDebug::Error(kTag, "vsAppMgr::LookupMangledHostName() failed for head client id %u",
                               static_cast<unsigned int>(pair.headClientId));
                return FXErrorUtil::ErrorInt(FX_HERE, -1, "head client id %d not found", pair.headClientId);
            }
            known = names.emplace(pair.headClientId, name).first;
        }
        m_headToPairs[known->second].push_back(pair);
    }
    return CYulError::Success();
}

bool BlrVSTasks::LookupMangledHostName(unsigned long clientId, std::string& mangledHostName) {
    mangledHostName.clear();
    KZClient client(clientId);
    if (int rc = client.lookup()) {
        EvDebug::Error(kTag, "KZClient::lookup() call failed witn code %d, client id [%lu]", rc, clientId);
        return false;
    }
    if (int rc = client.getNetworkHostnameMangled(mangledHostName)) {
        EvDebug::Error(kTag, "KZClient::getNetworkHostnameMangled() call failed, error code [%d], client id [%lu]", rc,
                       clientId);
        return false;
    }
    EvDebug::Debug(kTag, "KZClient::getNetworkHostnameMangled() for client id [%lu] returned [%s]", clientId,
                   mangledHostName.c_str());
    return true;
}

CYulError BlrVSTasks::RunOp(eBlrOp op, std::string& errorText) {
    if (m_headToPairs.empty()) return CYulError::Success();
    const PairMember member = memberOf(op);
    if (!member)
        return FXErrorUtil::ErrorInt(FX_HERE, -1, "Detected unknown operation id [%u]", static_cast<unsigned int>(op));
    const std::string opText = to_string(op);
    std::string completed;
    bool failed = false;
    for (const auto& [head, pairs] : m_headToPairs) {
        EvDebug::DebugLvl(kTag, 2, "connecting to head proxy using mangled host name %s", head.c_str());
        BlrCtrl controller;
        if (CYulError connected = ConnectToBlrHost(head, controller); connected.IsError()) {
            std::string host, client;
            unsigned int firstPort = 0, secondPort = 0;
            DemangleHostName(head, host, client, firstPort, secondPort);
            char text[1024] = {};
            EvEvent event;
            event << client.c_str();
            event.evPrintf(Msg::HeadProxyNotReached, text, sizeof text, 0);
            errorText = text;
            EvDebug::Error(kTag, "BlrVSTasks::ConnectToBlrHost() failed, Reason: %s", connected.AsString().c_str());
            failed = true;
            continue;
        }
        EvDebug::DebugLvl(kTag, 2, "Connected to head proxy %s", head.c_str());
        for (const BlrDB::Pair& pair : pairs) {
            if (CYulError result = (this->*member)(pair, controller); result.IsError()) {
                EvDebug::Error(kTag, "Failed to [%s] pair id [%d] on head proxy [%s], Error info: [%s]", opText.c_str(),
                               pair.pairId, head.c_str(), result.AsString().c_str());
                failed = true;
            } else {
                completed += " " + std::to_string(pair.pairId);
            }
        }
    }
    if (!completed.empty())
        EvDebug::DebugLvl(kTag, 2, "Completed [%s] pair ids: %s", opText.c_str(), completed.c_str());
    if (failed)
        return FXErrorUtil::ErrorInt(FX_HERE, -1, "Operation [%s] failed in at least some of the pairs",
                                     opText.c_str());
    return CYulError::Success();
}

CYulError BlrVSTasks::ConnectToBlrHost(const std::string& mangledHostName, BlrCtrl& controller) {
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        CYulError connected = controller.connect(mangledHostName);
        if (!connected.IsError()) return connected;
        EvDebug::Error(kTag, "Can't connect to head host [%s], Err [%s]", mangledHostName.c_str(),
                       connected.AsString().c_str());
    }
    return FXErrorUtil::ErrorInt(FX_HERE, 1, "no connection to head host [%s]", mangledHostName.c_str());
}

CYulError BlrVSTasks::ResyncPair(const BlrDB::Pair& pair, BlrCtrl& controller) {
    return pushed(controller.resyncPair(pair.pairId, false), FX_HERE);
}

CYulError BlrVSTasks::PausePair(const BlrDB::Pair& pair, BlrCtrl& controller) {
    return pushed(controller.pausePair(pair.pairId), FX_HERE);
}

CYulError BlrVSTasks::StopPair(const BlrDB::Pair& pair, BlrCtrl& controller) {
    return pushed(controller.stopPair(pair.pairId), FX_HERE);
}

CYulError BlrVSTasks::StartPair(const BlrDB::Pair& pair, BlrCtrl& controller) {
    const std::string now = std::to_string(static_cast<long long>(std::time(nullptr)));
    if (CYulError stored = BlrDB().setPairProp(pair.pairId, BlrDB::PairProps::USER_START_TIME, now); stored.IsError())
        return pushed(stored, FX_HERE, formatted("Failed to set the pair userStartTime, pair id: [%d]", pair.pairId));
    return pushed(controller.startPair(pair.pairId), FX_HERE);
}

CYulError BlrVSTasks::ResumePair(const BlrDB::Pair& pair, BlrCtrl& controller) {
    constexpr int32_t kStopped = 6, kFailedOver = 15, kFailingOver = 16;
    if (pair.state == kStopped) {
        EvDebug::Debug(kTag, "Pair id %u is in a stop state, starting replication instead of resuming it",
                       static_cast<unsigned int>(pair.pairId));
        return pushed(StartPair(pair, controller), FX_HERE, formatted("Pair id [%d] can't be started", pair.pairId));
    }
    if (pair.state == kFailedOver || pair.state == kFailingOver)
        if (CYulError cancelled = CancelFailover(pair, controller); cancelled.IsError())
            return pushed(
                cancelled, FX_HERE,
                formatted("Couldn't resume pair id=%d due to errors during cancelFailover operation.", pair.pairId));
    return pushed(controller.resumePair(pair.pairId), FX_HERE, formatted("Couldn't resume pair id=%d", pair.pairId));
}

CYulError BlrVSTasks::CancelFailover(const BlrDB::Pair& pair, BlrCtrl&) {
    return pushed(BlrSvcWorkflow(pair.pairId).cancelFailover(false), FX_HERE);
}

CYulError BlrVSTasks::ResetPair(const BlrDB::Pair& pair, BlrCtrl&) {
    return pushed(BlrSvcWorkflow(pair.pairId).resetAfterFailback(), FX_HERE);
}
