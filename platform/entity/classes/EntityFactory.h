#pragma once
// Builds the entity class that belongs to an application type. A type that
// has no class of its own gets the level's base class and a log line.

#include "platform/entity/classes/EntityClasses.h"

#include <memory>

namespace EntityFactory {

std::unique_ptr<KZApplicationType> makeAgentType(unsigned long clientId, unsigned long appType);
std::unique_ptr<Instance> makeInstance(unsigned long appType, unsigned long instanceId);
std::unique_ptr<BackupSet> makeBackupSet(unsigned long appType, unsigned long backupSetId);
// Subclients with content: SubclientConf or one of its subclasses.
std::unique_ptr<SubclientConf> makeSubclient(unsigned long appType, unsigned long subclientId);

}  // namespace EntityFactory
