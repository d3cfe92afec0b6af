#pragma once
// What the creations of DAG and object-server pseudo clients share: the
// audit record and the entity of the new client in the answer.

#include "msg/KzEntities.h"

#include <string>

struct XmlCall;

// The audit record of a pseudo client created or changed, a row of the
// request's transaction.
void auditPseudoClient(XmlCall& call, const std::string& clientName);

// The new pseudo client as its answer names it.
KzEntities::ClientEntity createdClientEntity(unsigned long long clientId, const std::string& clientName);
