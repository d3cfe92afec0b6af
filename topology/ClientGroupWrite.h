#pragma once
// The HTML-description mark of a client group (component property 3311).

class DBtran;

// Replaces the mark: 0, or the database status.
int setIsHtmlDescriptionOption(int groupId, bool isHtml, DBtran* tran);
// Removes the mark: the delete's status, or 100 when there was none.
int deleteIsHtmlDescriptionOption(int groupId, DBtran* tran);
