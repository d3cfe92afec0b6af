-- ?1 control host (?2 is passed as 0): ends the control host's links to its
-- arrays, then the arrays that no live link is left to; configuring the
-- entries again revives both. Nothing to end is no error.
UPDATE SMArrayCtrlHostMap SET DeleteTime = datetime('now') WHERE ControlHostId = ?1 AND DeleteTime IS NULL;
UPDATE SMArray SET DeleteTime = datetime('now')
WHERE DeleteTime IS NULL
  AND Id IN (SELECT ArrayId FROM SMArrayCtrlHostMap WHERE ControlHostId = ?1)
  AND NOT EXISTS (SELECT 1 FROM SMArrayCtrlHostMap m WHERE m.ArrayId = SMArray.Id AND m.DeleteTime IS NULL);
SELECT 0 AS o_ErrorCode, '' AS o_ErrorStr;
