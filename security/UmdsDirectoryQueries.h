#pragma once
// The queries of the batch family, one tag each: EvAppUMDS's
// handle_UMDSDirectoryQuery is instantiated for these alone.

struct ExternalUserLogInHistoryQuery;
struct AssociatedExternalGroupsQuery;
struct ExternalGroupsForLocalGroupQuery;
struct LocalGroupsForExternalGroupQuery;
struct ExternalGroupsForExternalUserQuery;

#include "security/EvAppUMDS.h"

#include <string>

extern template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalUserLogInHistoryQuery>(std::string&, std::string&,
                                                                                         DBtran*);
extern template long EvAppUMDS::handle_UMDSDirectoryQuery<AssociatedExternalGroupsQuery>(std::string&, std::string&,
                                                                                         DBtran*);
extern template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForLocalGroupQuery>(std::string&, std::string&,
                                                                                            DBtran*);
extern template long EvAppUMDS::handle_UMDSDirectoryQuery<LocalGroupsForExternalGroupQuery>(std::string&, std::string&,
                                                                                            DBtran*);
extern template long EvAppUMDS::handle_UMDSDirectoryQuery<ExternalGroupsForExternalUserQuery>(std::string&,
                                                                                              std::string&, DBtran*);
