-- The client groups with network settings of their own (firewall rules,
-- port ranges or options, leaving out the rows of flag 4 that other writers
-- keep) that belong to no firewall topology.
SELECT g.id AS clientGroupId, g.name AS clientGroupName
FROM APP_ClientGroup g
WHERE (EXISTS (SELECT 1 FROM APP_Firewall f WHERE f.clientGroupId = g.id AND f.flag <> 4)
       OR EXISTS (SELECT 1 FROM APP_FWPortRange r WHERE r.clientGroupId = g.id)
       OR EXISTS (SELECT 1 FROM App_FirewallOptions o WHERE o.clientGroupId = g.id AND o.flag <> 4))
  AND NOT EXISTS (SELECT 1 FROM APP_FirewallTopologyAssoc t WHERE t.groupId = g.id)
ORDER BY g.id;
