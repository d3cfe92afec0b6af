#pragma once
// The types this folder's handler declarations name.

class DBtran;
class EvGuiAudit;
