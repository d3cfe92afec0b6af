#pragma once
// The restore-contents audit: when the Halvorn's "bAuditRestoreContents" is
// 1, a restore task that the task manager accepted is recorded with the
// user, the entity names, the restored paths and the impersonated user
// (EvAppTaskMgr::handleAuditRestoreContents).

#include <string>
#include <vector>

class EvMessageContainer;

// Whether the audit is on: the parameter reads as 1.
bool isAuditRestoreContentsKeySet();
// Writes the type-7 record of subclient `subclientId` for user `userId`:
// the client, agent, backup set and subclient names and the first paths,
// then the second paths and the impersonated user when not empty.
void sendMessageForAuditReport(int subclientId, int userId, std::string clientName, std::string agentName,
                               std::string backupSetName, std::string subclientName, std::string paths,
                               std::string otherPaths, std::string impersonatedUser);
// Makes `container` message `messageId` with `text` as its one argument.
void addParamParameters(EvMessageContainer& container, std::string text, int messageId);
// Appends the paths to `text`, joined by ", ".
void appendFilePaths(std::vector<std::string>* paths, std::string& text);
