#include "platform/services/ArchiveManagerOQ.h"

#include "platform/event/EvExternal.h"

int ArchiveManagerOQ::getArchGroupInfoWithoutMM(const GetAgroupInfoArgs_t& args, GetAgroupInfoRet_t& info,
                                                DBtran* tran) {
    char name[1024] = {};
    int error = 0;
    EvExternal(0).getArchiveGroupName(static_cast<int>(args.archGroupId), name, &error, tran);
    if (error != 0) return error == EvExternal::kNameNotFound ? kNotFound : error;
    info.archGroupId = args.archGroupId;
    info.name = name;
    return 0;
}
