#pragma once
// The media manager's configuration parameters (MMConfigs rows by name).

#include <string>
#include <utility>

class DBtran;
struct MMConfigs_t;

// The failure of the last read: the database's code (100: no row) and its text.
class MMS2BaseError {
public:
    int getDBError() const { return m_dbError; }
    const std::string& getLastError() const { return m_text; }
    void set(int dbError, std::string text) {
        m_dbError = dbError;
        m_text = std::move(text);
    }

private:
    int m_dbError = 0;
    std::string m_text;
};

class MMConfigsDB {
public:
    // The parameter's value: 0 when it was read, 100 when there is no such
    // parameter, else the database's code.
    static int getConfigParamValue(const std::string& name, int& value, DBtran* tran);
    // The parameter's row: 0 when it was read, else 1 with the database's
    // code (100 when there is no such parameter) and text in `error`.
    static int getValue(const std::string& name, MMConfigs_t& row, DBtran* tran, MMS2BaseError& error);
};
