#pragma once
// How the SAP setters find the instance of a modify: by the name in the
// buffer, whatever the header's id says, with its stored version logged.

#include "platform/entity/classes/EntityClasses.h"

#include <memory>

namespace dbinstance {

class InstanceSetterCall;

// The client's instance of the request's name and agent type, looked up, its
// number in the header; null after the log line.
std::unique_ptr<SAPInstance> findSapInstance(InstanceSetterCall& call);

}  // namespace dbinstance
