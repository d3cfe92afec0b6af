#pragma once
// The job error rule manager: the rules of an entity (a serialized
// KzEntities::GenericEntity; an empty text names the local Halvorn) as the
// serialized App::JovLevelJobErrorDecisionRuleList, kept in the server
// database (table JobErrorRules). Results: 0, or one of the codes below.

#include "platform/entity/classes/AdaptersBase.h"

#include <string>

class App_JobErrorControlManager : public AdaptersBase {
public:
    static constexpr int kBadEntity = 1;    // not an entity, or not of type 1, 3 or 28
    static constexpr int kBadRules = 2;     // not a rule list
    static constexpr int kStoreFailed = 3;  // the database failed (logged)

    // An empty text when the entity has no rules.
    int getJobErrorRules(const std::string& entityXml, std::string& rulesXml);
    // An empty rules text removes the entity's rules.
    int setJobErrorRules(const std::string& entityXml, const std::string& rulesXml);
};
