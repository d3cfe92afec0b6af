-- The client groups that belong to any firewall topology, once each.
SELECT DISTINCT groupId AS o_clientGroupId FROM APP_FirewallTopologyAssoc ORDER BY groupId;
