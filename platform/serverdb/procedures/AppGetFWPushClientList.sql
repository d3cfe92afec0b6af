-- ?1 client group: the clients its firewall configuration is pushed to, in
-- id order: its members, and the clients (or members of the groups) whose
-- firewall rules name the group.
SELECT x.id AS o_clientId
FROM (SELECT clientId AS id FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1
      UNION
      SELECT clientId FROM APP_Firewall WHERE ?1 > 0 AND forClientGroupId = ?1
      UNION
      SELECT a.clientId FROM APP_Firewall f JOIN APP_ClientGroupAssoc a ON a.clientGroupId = f.clientGroupId
      WHERE ?1 > 0 AND f.forClientGroupId = ?1 AND f.clientGroupId > 0) x
WHERE x.id > 0
ORDER BY x.id;
