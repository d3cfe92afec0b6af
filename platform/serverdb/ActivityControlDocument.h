#pragma once
// The activity control of one entity as an App_EntityActivityControl
// document: the entity (a KzEntities_GenericEntity) at 1/1 and one option
// (activity type 1/1, enabled 2/2) per stored activity type at 2/2.

#include <string>

class FkMessageBase;
class ProcedureCall;

// 0 with the document in `xml`, else the failed read's code (-1: not encoded).
int activityControlDocument(ProcedureCall& call, const FkMessageBase& entity, std::string* xml);
