/*
 * Column values keep a typed value beside a NULL flag, an update status and a text form, all but
 * the typed value held in the common base. A value arrives as raw bytes through setData or typed
 * through setValue, and leaves typed through getData or as text through setString and toString.
 * Copies go through clone for the base part, and the derived class then copies its own value.
 * DB_DATETIME stands apart from this hierarchy and holds a plain timestamp with its own NULL flag.
 */
#pragma once
// Column value objects of row descriptions and bound inputs, and the plain
// date-time value of generated records.

#include "platform/base/TimestampStructs.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

// External linkage gives each pointer one address in the whole program, so the template types
// below that take it as an argument are the same type in every source file.
extern const char* const KZDB_int_format;
extern const char* const KZDB___int64_format;
extern const char* const KZDB_float_format;

enum UpdatedStatus : int32_t { NotUpdated = 0, UpdatedOnce = 1, UpdatedAgain = 2 };

class KZDBDataTypeBase {
public:
    KZDBDataTypeBase() = default;
    virtual bool setData(const char* bytes, int offset, int length, bool flag) = 0;
    // The default keeps the stored value, so a number set to NULL can still be read with rawValue;
    // the string type overrides this and empties itself.
    virtual void clearMemoryOnNULL() {}
    // Stores the text form in the mutable m_text. getStr returns what was stored last and does not
    // format anew, so call this first after a change of value.
    virtual void setString() const = 0;
    virtual std::string getStr() const { return m_text; }
    virtual ~KZDBDataTypeBase() = default;
    virtual int getDataType() const = 0;
    // The value as SQL text, as the database library writes it into a statement.
    virtual std::string toString(int) const = 0;

    bool isNull() const { return m_null; }
    // The clearing hook runs only on the change from a value to NULL; setting the same state again
    // does nothing and leaves the text mark as it was.
    void setInternalNull(bool null) {
        if (m_null == null) return;
        m_textCurrent = false;
        m_null = null;
        if (null) clearMemoryOnNULL();
    }
    void setUpdated(UpdatedStatus status) { m_status = status; }
    UpdatedStatus getUpdated() const { return m_status; }
    // Counts no further than two: NotUpdated becomes UpdatedOnce, and each later change gives
    // UpdatedAgain.
    void updateChanges() {
        if (m_status == NotUpdated)
            m_status = UpdatedOnce;
        else
            m_status = UpdatedAgain;
    }
    // Takes over the NULL flag and text but not the other object's status: the copy counts as a
    // change of this object. The typed value is not reachable from here, so each caller must copy
    // m_value itself.
    void clone(const KZDBDataTypeBase* other) {
        m_null = other->m_null;
        m_text = other->m_text;
        m_textCurrent = other->m_textCurrent;
        updateChanges();
        m_copy = other->m_copy;
    }

protected:
    // Protected, so that code outside the hierarchy cannot copy through a base reference and lose
    // the derived value.
    KZDBDataTypeBase(const KZDBDataTypeBase&) = default;
    KZDBDataTypeBase& operator=(const KZDBDataTypeBase&) = default;
    void markValueChanged() { m_textCurrent = false; }
    void storeText(std::string text) const { m_text = std::move(text); }

    bool m_null = true;
    UpdatedStatus m_status = NotUpdated;
    bool m_copy = false;
    mutable std::string m_text;
    std::string m_secondText;
    bool m_textCurrent = false;
    int64_t m_reserved = 0;
};

// Format is the address of the format pointer, read at each formatting, and Code is what
// getDataType reports. The format must suit T as printf receives it, which for a float is a
// double.
template <class T, const char* const* Format, int Code>
class KZDBPrimitiveType : public KZDBDataTypeBase {
public:
    KZDBPrimitiveType() = default;
    explicit KZDBPrimitiveType(T value) : m_value(value) {
        m_null = false;
        m_status = UpdatedOnce;
    }
    KZDBPrimitiveType(const KZDBPrimitiveType& other) : KZDBDataTypeBase() {
        // clone then advances this to UpdatedAgain, whereas a copied KZDB_string starts at
        // NotUpdated and ends at UpdatedOnce.
        m_status = UpdatedOnce;
        clone(&other);
        m_value = other.m_value;
    }
    KZDBPrimitiveType& operator=(const KZDBPrimitiveType& other) {
        clone(&other);
        m_value = other.m_value;
        return *this;
    }

    bool setData(const char* bytes, int offset, int length, bool) override {
        // The offset counts bytes within the value, so a value may arrive in pieces; offset plus
        // length must stay within sizeof(T). The NULL flag is not touched, so the caller sets it
        // separately.
        std::memcpy(reinterpret_cast<char*>(&m_value) + offset, bytes, length);
        markValueChanged();
        return true;
    }
    void setString() const override {
        char buffer[100];
        if constexpr (std::is_floating_point_v<T>)
            std::snprintf(buffer, sizeof buffer, *Format, static_cast<double>(m_value));
        else
            std::snprintf(buffer, sizeof buffer, *Format, m_value);
        storeText(buffer);
    }
    int getDataType() const override { return Code; }
    std::string toString(int) const override {
        // Returns before setString, so the stored text keeps its former content while the value is
        // NULL.
        if (m_null) return "NULL";
        setString();
        return m_text;
    }
    const char* getFormatString() const { return *Format; }

    static T getNullData() { return T(0); }
    T getData() const { return m_null ? getNullData() : m_value; }
    // A NULL converts silently to 0; where the difference matters, ask isNull first.
    operator T() const { return getData(); }
    // The stored value, also while NULL.
    T rawValue() const { return m_value; }
    void setValue(T value) {
        m_value = value;
        setInternalNull(false);
        // Needed besides setInternalNull, which returns early when the value was not NULL and
        // would leave the old text marked current.
        markValueChanged();
    }

private:
    T m_value = T(0);
};

using KZDBInt = KZDBPrimitiveType<int, &KZDB_int_format, 1>;
using KZDBInt64 = KZDBPrimitiveType<long long, &KZDB___int64_format, 4>;
using KZDBFloat = KZDBPrimitiveType<float, &KZDB_float_format, 2>;

template <class T, int Code>
class KZDBCompositeType : public KZDBDataTypeBase {
public:
    int getDataType() const override { return Code; }

protected:
    T m_value{};
};

class KZDB_string : public KZDBCompositeType<std::string, 6> {
public:
    KZDB_string() = default;
    // A null pointer gives an empty string that is not NULL in the SQL sense.
    explicit KZDB_string(const char* text) { assign(text ? text : ""); }
    explicit KZDB_string(const std::string& text) { assign(text); }
    KZDB_string(const KZDB_string& other) : KZDBCompositeType() {
        clone(&other);
        m_value = other.m_value;
    }
    KZDB_string& operator=(const KZDB_string& other) {
        clone(&other);
        m_value = other.m_value;
        return *this;
    }

    bool setData(const char* bytes, int offset, int length, bool) override;
    void clearMemoryOnNULL() override { m_value.clear(); }
    void setString() const override { storeText(m_value); }
    std::string toString(int) const override;

    const std::string& getData() const { return m_value; }
    operator std::string() const { return m_value; }
    void setValue(const std::string& text) {
        m_value = text;
        setInternalNull(false);
        markValueChanged();
    }

private:
    void assign(const std::string& text) {
        m_value = text;
        m_null = false;
        m_status = UpdatedOnce;
    }
};

// Its 16 bytes hold a tagTIMESTAMP_STRUCT.
class KZDB_datetime : public KZDBCompositeType<KZTIMESTAMP_STRUCT, 5> {
public:
    bool setData(const char* bytes, int offset, int length, bool) override;
    void setString() const override;
    std::string toString(int) const override;
    const KZTIMESTAMP_STRUCT& getData() const { return m_value; }
    void setValue(const KZTIMESTAMP_STRUCT& value) {
        m_value = value;
        setInternalNull(false);
        markValueChanged();
    }
};

// Date and time field of generated records.
struct DB_DATETIME {
    DB_DATETIME() { clear(); }
    void clear() {
        timestamp = tagTIMESTAMP_STRUCT{};
        text[0] = 0;
        isNull = false;
    }
    void setNull() {
        // clear resets isNull to false, so the flag has to be set after it.
        clear();
        isNull = true;
    }
    // Drops the text and the NULL flag, since both belonged to the previous timestamp.
    DB_DATETIME& operator=(const tagTIMESTAMP_STRUCT& value) {
        text[0] = 0;
        isNull = false;
        timestamp = value;
        return *this;
    }
    // The timestamp assignment resets isNull, so the flag is copied after it. The text is not
    // copied and ends up empty.
    DB_DATETIME& operator=(const DB_DATETIME& other) {
        if (this == &other) return *this;
        *this = other.timestamp;
        isNull = other.isNull;
        return *this;
    }
    // Assignment writes all three fields, so it can work on members that have no value yet.
    DB_DATETIME(const DB_DATETIME& other) { *this = other; }

    tagTIMESTAMP_STRUCT timestamp;
    char text[40];
    bool isNull;
};

// "YYYY-MM-DD HH:MM:SS" (with ".fff" when there is a fraction), as stored in the database.
std::string formatTimestamp(const tagTIMESTAMP_STRUCT& value);
// Reads the stored form back: "YYYY-MM-DD", optionally followed by " HH:MM:SS"
// (or "T") and a fraction of a second; false, with `value` untouched, when the
// text is anything else or not a real date and time.
bool parseTimestamp(const char* text, tagTIMESTAMP_STRUCT* value);
