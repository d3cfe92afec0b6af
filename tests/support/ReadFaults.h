#pragma once
// A table whose rows fail as they are read, for the tests that check what a
// list answers when its read breaks off:
//
//   FailingRead broken("APP_JobCtrlFilter", 3);  // rows below rowid 3 read, the next fails
//
// While it lives, the table is moved aside and a view under its name shows
// its rows to every connection; reading a row whose rowid is `fromRowid` or
// above raises "integer overflow". With `fromRowid` kNoTable no view takes
// its place: a statement that names the table does not start.

#include <string>

class FailingRead {
public:
    static constexpr long long kNoTable = -1;

    FailingRead(const std::string& table, long long fromRowid);
    ~FailingRead();
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

private:
    std::string m_table;
    bool m_view = false;
};
