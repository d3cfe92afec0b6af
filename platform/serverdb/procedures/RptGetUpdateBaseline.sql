-- One row per application type on client ?1: the baseline bits and the
-- service-pack and update differences of the newest active install of the
-- package that serves the type on the client's operating system (0 and none
-- without one).
SELECT ifnull(P.Node, '') AS o_node, J.appTypeId AS o_appTypeId, ifnull(T.name, '') AS o_appTypeName,
       ifnull(P.Baseline, 0) AS o_status, P.BaselineDeltaSP AS o_baselineDeltaSP,
       P.BaselineDeltaUpdate AS o_baselineDeltaUpdate, ifnull(P.Node, '') AS o_nodeDisplayName
FROM (SELECT DISTINCT appTypeId FROM APP_JOVName WHERE clientId = ?1) J
LEFT JOIN APP_jOVType T ON T.type = J.appTypeId
LEFT JOIN simInstalledPackages P ON P.id = (
    SELECT I.id FROM simInstalledPackages I JOIN simPackageAppType A ON A.simPackageID = I.simPackageID
    WHERE I.ClientId = ?1 AND I.IsActive = 1 AND A.appTypeId = J.appTypeId
      AND A.simOperatingSystemId = ifnull((SELECT simOperatingSystemId FROM APP_Client WHERE id = ?1), 0)
    ORDER BY I.id DESC LIMIT 1)
ORDER BY J.appTypeId;
