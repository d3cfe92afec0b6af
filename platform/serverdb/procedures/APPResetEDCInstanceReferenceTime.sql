-- ?1 client, ?2 application type: the reference time of the client's
-- instances of that type starts again from 0. Answers a generic response.
UPDATE APP_InstanceName SET refTime = 0
WHERE id IN (SELECT instance FROM APP_Application WHERE clientId = ?1 AND appTypeId = ?2);
SELECT '<KZGui_GenericResp errorCode="0" errorMessage="" />';
