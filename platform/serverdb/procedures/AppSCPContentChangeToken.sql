-- ?1 subclient policy. Queues a subclient-content work item (token 7) for
-- every client with a subclient associated with the policy; one row
-- errorCode, errorString.
INSERT INTO APP_WorkQueue (token, clientId, secondId, details, flags, queued)
SELECT DISTINCT 7, A.clientId, 0, '', 0, CAST(strftime('%s', 'now') AS INTEGER)
FROM APP_Application A JOIN APP_SubClientProp P ON P.componentNameId = A.id
WHERE P.attrName = 'SubclientPolicyId' AND P.modified = 0 AND P.attrVal = CAST(?1 AS TEXT)
  AND (A.subclientStatus & 4) = 0;
SELECT 0, '';
