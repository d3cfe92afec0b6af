#pragma once
// Checks of a subclient's new content before its commit writes it, and the
// content look-ups they share.

#include "platform/entity/BackupContent.h"

#include <cstdint>
#include <list>
#include <string>

class DBtran;
struct SubclientContentInfo;

// Whether new NAS content may be saved: it must not overlap the content of
// the backup set's other subclients unless the file server can filter.
// False with the reason in `errorText`.
bool ValidateNasSubclientContent(uint32_t appType, uint32_t operation, uint32_t clientId, uint32_t backupSetId,
                                 uint32_t subclientId, const BackupContent& content, DBtran* tran,
                                 std::string& errorText);
// 0 when new content of a subclient policy is no other subclient's of the
// policy, else the message id of the reason.
uint32_t validateFSSubclinetContent(uint32_t appType, uint32_t operation, uint32_t policyId, uint32_t subclientId,
                                    const BackupContent* content, DBtran* tran);
// The first entry of `content` with `path` that belongs to another subclient
// and carries no marker; null when there is none.
const SubclientContentInfo* FindInAvailableContent(unsigned long subclientId, const std::string& path,
                                                   const std::list<SubclientContentInfo>& content, int ignoreCase);
// Whether a schedule of the subclient's backup set covers it; false when the
// database could not answer.
bool IsSubClientCoveredBySchedule(unsigned long subclientId, bool& covered, DBtran* tran);
// The first line of `content` that begins with `prefix`; empty when none.
void findFilter(const BackupContent& content, const std::string& prefix, std::string& line);
// Whether the Halvorn's console setting `keyName` (a BOOLEAN advanced
// setting) is "true"; false when it is not set.
bool consoleAdvancedSetting(const char* keyName, DBtran* tran);
