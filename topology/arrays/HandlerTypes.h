#pragma once
// The types this folder's handler declarations name.

class BinaryBuffer;
class DBtran;
struct XmlCall;
