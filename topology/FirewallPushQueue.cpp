/*
 * Puts network pushes into the work queue and tells the log and the event list how each one went.
 * Everything goes through queueNetworkItem; the two submit functions add the label, the log line
 * and the event for one target. The list functions call them for each group and then for each
 * client, and sort the ids into queued and failed. The lists are changed in place, so after the
 * call a caller finds only the queued ids in them. The name lookups serve the console's push as
 * well as the lists.
 */
#include "topology/FirewallPushQueue.h"

#include "catalogue/messages/Topology.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <cstddef>
#include <map>

namespace {

constexpr const char* kQueueTag = "EvAppMgr::addWQForPushNWConfig";
// The client-update service's token of a network configuration push.
constexpr int kWorkTokenNetwork = 5;

}  // namespace

std::string firewallClientName(int clientId) {
    std::string name;
    // A lookup that yields nothing leaves the name empty; callers then fall back to a label with
    // the id.
    KZClient(static_cast<unsigned long>(clientId)).getName(name, nullptr);
    return name;
}

std::string firewallGroupName(int groupId) {
    std::string name;
    KZClientGroup(static_cast<unsigned long>(groupId)).getName(name, nullptr);
    return name;
}

// Callers give one of the two ids and 0 for the other, and the last argument tells the queue
// request whether a group is meant. Only a result of exactly 1 counts as queued.
bool queueNetworkItem(int clientId, int groupId, const std::string& data) {
    return CWorkQueueRequest::SubmitWorkQueueRequest(kWorkTokenNetwork, static_cast<unsigned long>(clientId),
                                                     static_cast<unsigned long>(groupId), data, nullptr, false, true,
                                                     groupId != 0) == 1;
}

// `label` is taken by value so that the fallback can replace it; the event and the log lines then
// show the same text.
bool submitPushFirewallForClient(int clientId, std::string label, std::string data) {
    if (label.empty()) label = "ClientId: " + std::to_string(clientId);
    EvEvent event;
    // Streamed once, ahead of the branch, because exactly one of the two events is raised.
    event << label;
    if (!queueNetworkItem(clientId, 0, data)) {
        EvDebug::Error(kQueueTag, "Failed to insert WORK_TOKEN_NETWORK WorkQueue request for client [%s]",
                       label.c_str());
        event.CriticalEvent(Msg::ClientNetworkConfigurationNotPushed, 0, 0);
        return false;
    }
    EvDebug::DebugLvl(kQueueTag, 7, "Submitted WORK_TOKEN_NETWORK Workqueue request for client [%s].", label.c_str());
    event.InfoEvent(Msg::ClientNetworkConfigurationPushed, 0, 0);
    return true;
}

bool submitPushFirewallForClientGroup(int clientGroupId, std::string label, std::string data) {
    if (label.empty()) label = "ClientGroupId: " + std::to_string(clientGroupId);
    EvEvent event;
    // As for a client, this one argument serves whichever event follows.
    event << label;
    if (!queueNetworkItem(0, clientGroupId, data)) {
        EvDebug::Error(kQueueTag, "Failed to insert WORK_TOKEN_NETWORK WorkQueue request for client group [%s].",
                       label.c_str());
        event.CriticalEvent(Msg::ClientGroupNetworkPushNotQueued, 0, 0);
        return false;
    }
    EvDebug::DebugLvl(kQueueTag, 7, "Submitted WORK_TOKEN_NETWORK Workqueue request for client group [%s].",
                      label.c_str());
    event.InfoEvent(Msg::ClientGroupNetworkConfigurationPushed, 0, 0);
    return true;
}

namespace {

// Queues every id of `ids` with `submit`; the ones that fail move to `failed`.
template <class Submit>
void queueEach(std::vector<int>& ids, bool fetchNames, std::string (*nameOf)(int), std::vector<int>& failed,
               std::map<int, std::string>& names, Submit submit) {
    // Each id gets an entry before the first submit, and failureList reads the same map later.
    // Without fetchNames the names stay empty, and the submit functions make their own labels.
    for (int id : ids) names[id] = fetchNames ? nameOf(id) : std::string();
    // The index moves on only after a success, because erasing brings the next id to the same
    // place. With {4, 7, 9} and a failure of 7, the list becomes {4, 9} while k stays 1, so 9 is
    // next and `failed` holds {7}.
    for (size_t k = 0; k < ids.size();) {
        if (submit(ids[k], names[ids[k]])) {
            ++k;
            continue;
        }
        failed.push_back(ids[k]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

std::string failureList(const std::vector<int>& failed, std::map<int, std::string>& names, const char* label) {
    std::string list;
    for (int id : failed) {
        if (!list.empty()) list += ", ";
        // The label brings the opening bracket and the closing one is added here, so client 7
        // without a name appears as "[ClientId : 7]".
        list += names[id].empty() ? label + std::to_string(id) + "]" : names[id];
    }
    return list;
}

}  // namespace

void addWQForPushNWConfig(std::vector<int>& clients, std::vector<int>& groups, bool fetchNames,
                          std::vector<int>& failedClients, std::vector<int>& failedGroups) {
    std::map<int, std::string> clientNames, groupNames;
    // A group that fails does not keep the clients from being queued.
    queueEach(groups, fetchNames, firewallGroupName, failedGroups, groupNames,
              [&](int id, const std::string& name) { return submitPushFirewallForClientGroup(id, name, ""); });
    queueEach(clients, fetchNames, firewallClientName, failedClients, clientNames,
              [&](int id, const std::string& name) { return submitPushFirewallForClient(id, name, ""); });
    if (!failedGroups.empty())
        EvDebug::Error(kQueueTag, "List of client groups on which network workqueue token submission failed : %s.",
                       failureList(failedGroups, groupNames, "[ClientGroupId : ").c_str());
    if (!failedClients.empty())
        EvDebug::Error(kQueueTag, "List of clients on which network workqueue token submission failed : %s.",
                       failureList(failedClients, clientNames, "[ClientId : ").c_str());
}

// For callers that do not need the failed ids: these are still logged and still removed from the
// two lists.
void addWQForPushNWConfig(std::vector<int>& clients, std::vector<int>& groups, bool fetchNames) {
    std::vector<int> failedClients, failedGroups;
    addWQForPushNWConfig(clients, groups, fetchNames, failedClients, failedGroups);
}
