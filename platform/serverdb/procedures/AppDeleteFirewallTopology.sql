-- ?1 topology: removes the topology and its group rows; no result rows.
DELETE FROM APP_FirewallTopologyAssoc WHERE topologyId = ?1;
DELETE FROM APP_FirewallTopology WHERE topologyId = ?1;
