-- ?1 the array's control host (?2..?7 are passed as 0 and ''): one row per
-- access node recorded for the array, with the access node's client name.
SELECT c.ArrayControllerId AS o_ArrayControllerId, c.ControlHostId AS o_ControlHostId, c.ClientId AS o_ClientId,
       c.AssocId AS o_AssocId, c.AssocType AS o_AssocType, c.Options AS o_Options, c.Flag AS o_Flag,
       ifnull(cl.name, '') AS o_ClientName, 0 AS o_ErrorCode, '' AS o_ErrorMsg
FROM SMArrayController c LEFT JOIN APP_Client cl ON cl.id = c.ClientId
WHERE c.ControlHostId = ?1
ORDER BY c.ArrayControllerId;
