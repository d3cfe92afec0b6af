-- ?1 the snapshot-engine request, ?2 the "EnableNativeSnapEngine" setting:
-- the engines offered to the console, by name; hidden engines (flag bit 1)
-- never, the native engine (1) only while the setting is on.
SELECT SnapShotEngineId AS engineId, SnapEngineName AS engineName
FROM SMSnapShotEngine
WHERE (SnapShotEngineFlags & 1) = 0 AND (SnapShotEngineId <> 1 OR ?2 <> 0)
ORDER BY SnapEngineName, SnapShotEngineId;
