#pragma once
// What the replication requests read of a set or pair before they act on it.

#include <string>

class EvAlertEx;
class FileReplicationSubClient;
class ListedReplicationPair;

// Whether `setId` is one of the sets of `clientId`'s agent `agentType`.
bool isReplicationSetOfClient(unsigned long setId, unsigned long clientId, unsigned long agentType);
// The id of the set's default subclient, 0 when it has none.
unsigned long defaultSubclientOf(unsigned long setId);

// The marks that keep a pair out of the set-wide lists and actions.
struct PairMarks {
    bool deleted = false, uninstalled = false, hidden = false, pseudo = false;
    bool visible() const { return !deleted && !uninstalled && !hidden && !pseudo; }
};
PairMarks pairMarksOf(FileReplicationSubClient& pair);
PairMarks pairMarksOf(ListedReplicationPair& pair);

// A refused rights check raised as the replication requests raise it: the
// refusal condition, comment `commentId` with the refusal's text, and the
// alert's message text as its comment.
void alertRefusal(EvAlertEx& alert, unsigned long commentId, const std::string& refusal);
