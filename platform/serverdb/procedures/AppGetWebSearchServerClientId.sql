-- The web search server that serves index server ?1: the client named by the
-- index server's current property "Web Search Server Client Id". No row when
-- none is named or the named client does not exist. ?2 and ?3 select nothing.
SELECT C.id AS o_webSearchServerClientId
FROM APP_ClientProp P
JOIN APP_Client C ON C.id = CAST(P.attrVal AS INTEGER)
WHERE P.componentNameId = ?1 AND P.attrName = 'Web Search Server Client Id' AND P.modified = 0
  AND C.id <> 0
ORDER BY P.id
LIMIT 1;
