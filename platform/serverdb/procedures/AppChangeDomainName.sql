-- ?1 Halvorn, ?2 old domain, ?3 new domain: every client of the Halvorn
-- whose host name lies in the old domain moves to the new one; the central
-- server (client 2) keeps its names. Answers the number of clients changed.
UPDATE APP_Client
SET net_hostname = substr(net_hostname, 1, length(net_hostname) - length(?2)) || ?3
WHERE id > 0 AND id <> 2 AND length(?2) > 0
  AND length(net_hostname) > length(?2) + 1
  AND lower(substr(net_hostname, -length(?2))) = lower(?2)
  AND substr(net_hostname, -length(?2) - 1, 1) = '.';
SELECT changes() AS rows;
