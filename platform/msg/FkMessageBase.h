#pragma once
// The base of every message class: its (set, class) pair and all its fields,
// kept by number with their position and kind. Non-virtual; every message
// class derives from it alone and adds nothing, so a slot handed out as an
// FkMessageBase is used directly as the concrete class. Copies are deep; a
// move takes the fields and leaves the source empty, of the same pair.

#include "platform/msg/FkField.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class BinaryBuffer;
class KzXMLContextInfo;
class FkMessageData;

// Result codes of the message library (0 is success).
namespace FkError {
constexpr int InitializeFailed = 0x7F01;
constexpr int MalformedXml = 0x7F02;
constexpr int WrongClass = 0x7F03;
constexpr int BadFieldValue = 0x7F04;
constexpr int SerializeFailed = 0x7F05;
constexpr int BadBinary = 0x7F06;
constexpr int UnknownClass = 0x7F07;
}  // namespace FkError

class FkMessageBase {
public:
    FkMessageBase(int set, int cls) : set_(set), cls_(cls) {}
    FkMessageBase(const FkMessageBase& other);
    FkMessageBase& operator=(const FkMessageBase& other);
    FkMessageBase(FkMessageBase&& other) noexcept = default;
    FkMessageBase& operator=(FkMessageBase&& other) noexcept = default;
    ~FkMessageBase() = default;

    // Prepares the class registry; 0 or an FkError code.
    static int Initialize();

    int getSetNumber() const { return set_; }
    int getClassNumber() const { return cls_; }
    // The class key; 0 for a pair the registry does not know.
    uint32_t getTagID() const;
    // "Set_Class", or an empty text for a pair the registry does not know.
    std::string getTagName() const;

    // XML text, replacing `out`; omitDeclaration leaves out the XML declaration.
    int serialize(std::string& out, bool omitDeclaration = false) const;
    int serializeUTF8(std::string& out, bool omitDeclaration = false) const;
    std::string getSerializedXMLString(bool omitDeclaration = false) const;
    std::wstring getSerializedXMLStringUnicode() const;
    // The XML text with every password replaced by "********", for logs.
    std::string logXML() const;
    // Replaces the content from XML text whose root names this class; on any
    // failure the message is left as it was.
    int unserialize(const std::string& text, KzXMLContextInfo* context = nullptr);
    int unserialize(const char* text, KzXMLContextInfo* context = nullptr);
    int SerializeBinary(BinaryBuffer& out) const;
    int UnserializeBinary(const BinaryBuffer& in, KzXMLContextInfo* context = nullptr);

    // True when the field at `pos` was set, even to an empty value.
    bool isSet(int pos, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    bool isSet(const FkField& f) const { return isSet(f.pos, f.classKey, f.fieldKey); }

    void setint64(int64_t value, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    int64_t getint64(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    void setstring(std::string_view value, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    std::string getstring(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    // The text where the message keeps it (NUL-terminated), valid while the
    // field is neither set again nor gone.
    std::string_view getstringByRef(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    void setbstring(const std::string& bytes, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    std::string getbstring(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    void setpstringobject(const FkProtectedText& value, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    FkProtectedText getpstringobject(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;
    const FkProtectedText& getpstringobjectByRef(int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) const;

    // The slot of a nested message, made (with the class its definition
    // names) when `create` is true; null when absent and not created.
    FkMessageBase* getObjectAccessor(bool create, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    template <class T>
    T* getObjectAccessor(bool create, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) {
        checkMessageClass<T>();
        return static_cast<T*>(objectSlot(create, pos, num, classKey, fieldKey, T()));
    }
    // Copies `child` into the field.
    void setObjectAccessor(const FkMessageBase& child, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);

    std::vector<FkMessageBase>* getlistobject(int pos, int num, uint32_t classKey, uint32_t fieldKey, bool create);
    template <class T>
    std::vector<T>* getlistobject(int pos, int num, uint32_t classKey, uint32_t fieldKey, bool create) {
        checkMessageClass<T>();
        return reinterpret_cast<std::vector<T>*>(getlistobject(pos, num, classKey, fieldKey, create));
    }
    // Copies `list` into the field.
    template <class T>
    void setlistobject(const std::vector<T>& list, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0) {
        checkMessageClass<T>();
        setMessageList(reinterpret_cast<const std::vector<FkMessageBase>&>(list), pos, num, classKey, fieldKey);
    }

    std::vector<int64_t>* getlistint64(int pos, int num, uint32_t classKey, uint32_t fieldKey, bool create);
    void setlistint64(const std::vector<int64_t>& list, int pos, int num, uint32_t classKey = 0, uint32_t fieldKey = 0);
    std::vector<std::string>* getliststring(int pos, int num, uint32_t classKey, uint32_t fieldKey, bool create);
    void setliststring(const std::vector<std::string>& list, int pos, int num, uint32_t classKey = 0,
                       uint32_t fieldKey = 0);

    // The same accessors by field descriptor.
    void setint64(const FkField& f, int64_t value) { setint64(value, f.pos, f.num, f.classKey, f.fieldKey); }
    int64_t getint64(const FkField& f) const { return getint64(f.pos, f.num, f.classKey, f.fieldKey); }
    void setstring(const FkField& f, std::string_view v) { setstring(v, f.pos, f.num, f.classKey, f.fieldKey); }
    std::string getstring(const FkField& f) const { return getstring(f.pos, f.num, f.classKey, f.fieldKey); }
    std::string_view getstringByRef(const FkField& f) const {
        return getstringByRef(f.pos, f.num, f.classKey, f.fieldKey);
    }
    void setbstring(const FkField& f, const std::string& v) { setbstring(v, f.pos, f.num, f.classKey, f.fieldKey); }
    std::string getbstring(const FkField& f) const { return getbstring(f.pos, f.num, f.classKey, f.fieldKey); }
    void setpstringobject(const FkField& f, const FkProtectedText& v) {
        setpstringobject(v, f.pos, f.num, f.classKey, f.fieldKey);
    }
    const FkProtectedText& getpstringobjectByRef(const FkField& f) const {
        return getpstringobjectByRef(f.pos, f.num, f.classKey, f.fieldKey);
    }
    FkMessageBase* getObjectAccessor(bool create, const FkField& f) {
        return getObjectAccessor(create, f.pos, f.num, f.classKey, f.fieldKey);
    }
    template <class T>
    T* getObjectAccessor(bool create, const FkField& f) {
        return getObjectAccessor<T>(create, f.pos, f.num, f.classKey, f.fieldKey);
    }
    void setObjectAccessor(const FkField& f, const FkMessageBase& child) {
        setObjectAccessor(child, f.pos, f.num, f.classKey, f.fieldKey);
    }
    template <class T>
    std::vector<T>* getlistobject(const FkField& f, bool create) {
        return getlistobject<T>(f.pos, f.num, f.classKey, f.fieldKey, create);
    }
    template <class T>
    void setlistobject(const FkField& f, const std::vector<T>& list) {
        setlistobject(list, f.pos, f.num, f.classKey, f.fieldKey);
    }
    std::vector<int64_t>* getlistint64(const FkField& f, bool create) {
        return getlistint64(f.pos, f.num, f.classKey, f.fieldKey, create);
    }
    void setlistint64(const FkField& f, const std::vector<int64_t>& l) {
        setlistint64(l, f.pos, f.num, f.classKey, f.fieldKey);
    }
    std::vector<std::string>* getliststring(const FkField& f, bool create) {
        return getliststring(f.pos, f.num, f.classKey, f.fieldKey, create);
    }
    void setliststring(const FkField& f, const std::vector<std::string>& l) {
        setliststring(l, f.pos, f.num, f.classKey, f.fieldKey);
    }

    // Makes room for `fields` fields and `textBytes` bytes of texts (their
    // NULs included) in one block, for a message that holds no fields yet:
    // a list's entry so made is as small as a copy, without the copy.
    void reserveFields(size_t fields, size_t textBytes);

    // The request header (KzEntities::ProcessingInstructionInfo at 0#0).
    FkMessageBase* getProcessinginstructioninfo(bool create);

    // Same pair and the same fields with equal values, nested content included.
    bool operator==(const FkMessageBase& other) const;
    bool operator!=(const FkMessageBase& other) const { return !(*this == other); }

    // For the encoder and decoder: the fields, null while none was set; made
    // with room for as many as the class defines.
    const FkMessageData* data() const { return data_.get(); }
    FkMessageData& mutableData();
    // For the decoder: takes `data`, made by FkMessageData::create(), as the
    // fields of a message that holds none.
    void setFields(FkMessageData* data) { data_.reset(data); }
    // For the decoder: exchanges the fields of the two messages.
    void swapFields(FkMessageBase& other) { data_.swap(other.data_); }

private:
    friend class FkMessageData;  // frees nested messages' fields without a look at the thread per message

    template <class T>
    static void checkMessageClass() {
        static_assert(std::is_base_of<FkMessageBase, T>::value && sizeof(T) == sizeof(FkMessageBase),
                      "message classes derive from FkMessageBase and add nothing");
    }
    FkMessageBase* objectSlot(bool create, int pos, int num, uint32_t classKey, uint32_t fieldKey,
                              const FkMessageBase& prototype);
    void setMessageList(const std::vector<FkMessageBase>& list, int pos, int num, uint32_t classKey, uint32_t fieldKey);

    // Frees fields through FkMessageData::destroy, which keeps their block.
    struct DataRelease {
        void operator()(FkMessageData* data) const;
    };

    int set_;
    int cls_;
    std::unique_ptr<FkMessageData, DataRelease> data_;
};
