-- ?1 a cloud (0: every cloud), ?2 1 to list the log-monitoring analytics
-- clouds too, ?3 selects nothing: the live search clouds of the content-index
-- engine's rows, by id. status is 1 while the cloud has a node, isMultiNode
-- its number of nodes when it has more than one (else 0), engineType and
-- indexType the numbers it was added with.
SELECT c.id AS cloudId, c.stringVal AS cloudName,
       CASE WHEN n.nodes > 0 THEN 1 ELSE 0 END AS status,
       ifnull((SELECT longVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = c.id
               AND propertyTypeId = 1005 AND modified = 0), 0) AS indexType,
       CASE WHEN n.nodes > 1 THEN n.nodes ELSE 0 END AS isMultiNode,
       ifnull((SELECT longVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = c.id
               AND propertyTypeId = 1004 AND modified = 0), 0) AS engineType
FROM APP_ComponentProp c
JOIN (SELECT c2.id AS cloudId,
             (SELECT count(*) FROM APP_ComponentProp p WHERE p.componentType = 2 AND p.componentId = c2.id
              AND p.propertyTypeId = 1008 AND p.modified = 0) AS nodes
      FROM APP_ComponentProp c2
      WHERE c2.componentType = 1 AND c2.componentId = 2 AND c2.propertyTypeId = 1 AND c2.modified = 0) n
  ON n.cloudId = c.id
WHERE c.componentType = 1 AND c.componentId = 2 AND c.propertyTypeId = 1 AND c.modified = 0
  AND (?1 = 0 OR c.id = ?1)
  AND (?2 != 0 OR NOT EXISTS (SELECT 1 FROM APP_ComponentProp m WHERE m.componentType = 2 AND m.componentId = c.id
                              AND m.propertyTypeId = 1014 AND m.stringVal = 'LM 1.0' AND m.modified = 0))
ORDER BY c.id;
