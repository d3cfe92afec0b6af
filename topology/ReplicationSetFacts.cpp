#include "topology/ReplicationSetFacts.h"

#include "Db/Cursor/GetDefaultSubclient.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/ReplicationPairList.h"
#include "platform/event/EvAlertEx.h"

#include <algorithm>
#include <list>
#include <string>

bool isReplicationSetOfClient(unsigned long setId, unsigned long clientId, unsigned long agentType) {
    std::list<unsigned long> ids, flags;
    std::list<std::string> names;
    return ClientApplicationList::getBackupSetList(ids, names, flags, clientId, agentType, KZ_DEFAULT_INSTANCE_ID,
                                                   nullptr, 1) == 0 &&
           std::find(ids.begin(), ids.end(), setId) != ids.end();
}

unsigned long defaultSubclientOf(unsigned long setId) {
    GetDefaultSubclient query(nullptr);
    query.setValues(static_cast<int>(setId));
    int rows = 0;
    if (getNextRow(&query, &rows, -1, 0) != 0) return 0;
    const unsigned long id = static_cast<unsigned long>(query.getDataPtr()->subclientId);
    query.closeCursor();
    return id;
}

PairMarks pairMarksOf(FileReplicationSubClient& pair) {
    PairMarks marks;
    pair.isDeleted(marks.deleted);
    pair.isUninstalled(marks.uninstalled);
    pair.isHidden(marks.hidden);
    pair.getIsPseudoPair(marks.pseudo);
    return marks;
}

PairMarks pairMarksOf(ListedReplicationPair& pair) {
    PairMarks marks{pair.deleted, pair.uninstalled, pair.hidden};
    pair.getIsPseudoPair(marks.pseudo);
    return marks;
}

void alertRefusal(EvAlertEx& alert, unsigned long commentId, const std::string& refusal) {
    constexpr long kRefusalCondition = 12;
    alert.setCondition(kRefusalCondition);
    alert.SetComments(commentId);
    alert << refusal;
    alert.setComment(alert.getMsgString());
    alert.sendAlert(0, 0, 0);
}
