#include "platform/entity/classes/EntityFactory.h"

#include "platform/log/EvDebug.h"

#include <initializer_list>

namespace {

const std::initializer_list<unsigned long> kFileSystems = {1,  11, 17, 18, 19, 20, 21, 29,
                                                           33, 34, 36, 38, 42, 43, 63, 74};

template <class Base>
struct Maker {
    std::initializer_list<unsigned long> types;
    std::unique_ptr<Base> (*make)(unsigned long, unsigned long);
};

template <class Base, class Derived>
std::unique_ptr<Base> make(unsigned long first, unsigned long second) {
    if constexpr (std::is_constructible_v<Derived, unsigned long, unsigned long>)
        return std::make_unique<Derived>(first, second);
    else
        return std::make_unique<Derived>(second);
}

bool listed(std::initializer_list<unsigned long> types, unsigned long type) {
    for (unsigned long t : types)
        if (t == type) return true;
    return false;
}

// The class of `appType` from `makers`; the base class, with a log line,
// unless the type is one of `plain` (types that use the base class itself).
template <class Base>
std::unique_ptr<Base> build(std::initializer_list<Maker<Base>> makers, std::initializer_list<unsigned long> plain,
                            const char* level, unsigned long appType, unsigned long first, unsigned long second) {
    for (const Maker<Base>& maker : makers)
        if (listed(maker.types, appType)) return maker.make(first, second);
    if (!listed(plain, appType))
        EvDebug::DebugLvl("EntityFactory", 3, "no %s class for application type %lu; using the base class", level,
                          appType);
    return make<Base, Base>(first, second);
}

}  // namespace

namespace EntityFactory {

std::unique_ptr<KZApplicationType> makeAgentType(unsigned long clientId, unsigned long appType) {
    using B = KZApplicationType;
    return build<B>({{kFileSystems, &make<B, ApplicationTypeFS>},
                     {{12}, &make<B, ApplicationTypeNetwareFS>},
                     {{13}, &make<B, ApplicationTypeNASFS>},
                     {{88}, &make<B, ApplicationTypeCenteraFS>},
                     {{41}, &make<B, ApplicationTypeGranAD>},
                     {{71}, &make<B, ApplicationTypeGroupwise>},
                     {{53}, &make<B, ApplicationTypeDunvaryDB>},
                     {{81}, &make<B, ApplicationTypeMSSQL>},
                     {{22, 61, 80, 135}, &make<B, ApplicationTypeOracle>},
                     {{37, 62, 103}, &make<B, ApplicationTypeDB2>},
                     {{106}, &make<B, ApplicationTypeVirtualServer>}},
                    {}, "agent", appType, clientId, appType);
}

std::unique_ptr<Instance> makeInstance(unsigned long appType, unsigned long instanceId) {
    using B = Instance;
    return build<B>({{{106}, &make<B, InstanceTypeVirtualServer>},
                     {{64}, &make<B, DistributedClusterInstance>},
                     {{134}, &make<B, CloudAppsInstance>},
                     {{22, 80, 135}, &make<B, OracleInstance>},
                     {{61, 79}, &make<B, SAPInstance>},
                     {{3}, &make<B, InformixInstance>},
                     {{37, 62, 103}, &make<B, DB2Instance>},
                     {{81}, &make<B, MsSqlInstance>},
                     {{5}, &make<B, SybaseInstance>},
                     {{126}, &make<B, SybaseIQInstance>},
                     {{104}, &make<B, MySqlInstance>},
                     {{125}, &make<B, PostgreSQLInstance>},
                     {{127}, &make<B, EDCInstance>},
                     {{128}, &make<B, DocumentumInstance>}},
                    kFileSystems, "instance", appType, appType, instanceId);
}

std::unique_ptr<BackupSet> makeBackupSet(unsigned long appType, unsigned long backupSetId) {
    using B = BackupSet;
    return build<B>({{kFileSystems, &make<B, FsBackupSet>},
                     {{8, 14, 54, 105, 137}, &make<B, ExchangeMBoxBackupSet>},
                     {{78}, &make<B, SharePointDocBackupSet>},
                     {{106}, &make<B, VirtualServerBackupSet>},
                     {{125}, &make<B, PostgreSQLBackupSet>},
                     {{134}, &make<B, CloudAppsBackupSet>}},
                    {}, "backup set", appType, appType, backupSetId);
}

std::unique_ptr<SubclientConf> makeSubclient(unsigned long appType, unsigned long subclientId) {
    using B = SubclientConf;
    // Types whose subclients use the common interface only.
    static const std::initializer_list<unsigned long> common = {1,  10, 12, 17, 19,  21,  29, 36,  38,
                                                                63, 64, 74, 86, 124, 131, 41, 139, 301};
    return build<B>({{{13, 88}, &make<B, NASFsSubclientConfiguration>},
                     {{67, 68}, &make<B, MsXchgArchiverSubclient>},
                     {{89}, &make<B, MsSharePointDMSubclient>},
                     {{45, 54, 56, 57, 82}, &make<B, MsXchg2KMBoxDataMigratorSubclient>},
                     {{73}, &make<B, NTAPDataMigratorSubclientConfiguration>},
                     {{58, 66, 83, 85}, &make<B, WinFSDataMigratorSubclientConfiguration>},
                     {{8, 9, 14, 15, 27, 31, 32, 53, 69, 78, 105, 137, 35, 44, 46, 55}, &make<B, MsExchangeSubclient>},
                     {{106}, &make<B, VirtualServerSubclientConfiguration>},
                     {{6, 7, 51, 52, 59, 60, 77}, &make<B, LotusNotesSubclient>},
                     {{90}, &make<B, LotusNotesDMSubclient>},
                     {{47, 50}, &make<B, ReplicationSubclientConfiguration>},
                     {{127}, &make<B, EDCSubclient>},
                     {{128}, &make<B, DocumentumSubclient>},
                     {{134}, &make<B, CloudAppsSubclient>},
                     {{71}, &make<B, GroupwiseSubclient>},
                     {{11, 33, 34, 42, 43, 91, 93, 130, 1030}, &make<B, Win2KFsSubclientConfiguration>},
                     {{22, 61, 79, 80, 135}, &make<B, OracleBackpack>},
                     {{37, 62, 103}, &make<B, DB2Backpack>},
                     {{81}, &make<B, MsSqlBackpack>},
                     {{3}, &make<B, InformixBackpack>},
                     {{5}, &make<B, SybaseSubclient>},
                     {{126}, &make<B, SybaseIQBackpack>},
                     {{104}, &make<B, MySqlSubclient>},
                     {{125}, &make<B, PostgreSQLSubclient>},
                     {{128}, &make<B, DocumentumSubclient>},
                     {{65, 75}, &make<B, ImageWinFSSubclient>},
                     {{25, 76}, &make<B, ProxyHostSubclientConfiguration>},
                     {{40, 87}, &make<B, UnixProxyHostSubclientConfiguration>},
                     {{24}, &make<B, SANVolWin2KSubclientConfiguration>},
                     {{48}, &make<B, SANVolUnixSubclientConfiguration>},
                     {{600, 601, 602, 604, 605, 606, 607}, &make<B, SRMAgentSubClientConfiguration>}},
                    common, "subclient", appType, appType, subclientId);
}

}  // namespace EntityFactory
