-- ?1 0, ?2 28 (a client group), ?3 the calling user: the media servers that
-- can control the power of cloud media servers, those that are not powered
-- off and on themselves (power-management bit 0x8000 clear), by name.
SELECT h.ClientId AS o_CloudControllerClientId, c.name AS o_CloudControllerClientName
FROM MMHost h JOIN APP_Client c ON c.id = h.ClientId
WHERE (h.Attribute & 32768) = 0
ORDER BY c.name, h.ClientId;
