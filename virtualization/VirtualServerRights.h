#pragma once
// The rights checks of the virtual-server requests. Each reads the entity
// from the request's alert (Halvorn, client, agent type, instance, backup
// set, subclient), asks the security manager of the request and, on a
// refusal, logs the manager's text and puts it into `refusalText`, or without
// one answers the requester with a failed status and that text.

#include <string>

class EvAlertEx;
struct MessageInfo;

// May the user manage the backup set (subclient level 0)? A refusal also
// raises the request's alert: condition 12, comment 0x53000118 with
// `operationText` and the refusal text.
bool backupSetSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char* operationText,
                            std::string* refusalText);
// May the user manage the subclient?
bool ValidateSubclientSecurityCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char* operationText,
                                    std::string* refusalText);
// May the user browse the entity live? The live-browse right or the manage
// right grants; a refusal carries the manage question's text.
bool ValidateLiveBrowseCheck(MessageInfo* info, EvAlertEx* alert, const char* logTag, const char* operationText,
                             std::string* refusalText);
// May the caller ask the access node of a VM disk request (its proxy's
// client managed)? The console road asks it before the handler; a refusal
// writes the failure answer (code 1 and the text) into `xml`. Callers without
// a user, and requests the handler will refuse itself, pass.
bool mayDiscoverProxyDisks(MessageInfo* info, std::string& xml);

struct XmlCall;
// The console's manage check on subclient `subclientId` ("Subclient
// Properties"): the caller and the subclient's place in the tree onto
// `alert`, then ValidateSubclientSecurityCheck. 0 when allowed, else the
// call failed (call.fail, code 1): a subclient that does not resolve
// "Subclient id is invalid", a refusal the security manager's text.
long refuseUnmanagedSubclient(XmlCall& call, unsigned long subclientId, EvAlertEx& alert);
// The live-browse check of a console caller on the entity the ids name
// ("Live Browse"); a refusal fails the call with the check's text. Callers
// without a user are not asked. `alertId` 0 leaves the alert's own.
bool consoleMayBrowseLive(XmlCall& call, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                          unsigned long backupSetId = 0, unsigned long subclientId = 0, long alertId = 0,
                          long condition = 0);
