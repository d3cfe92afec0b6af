#include "platform/msg/FkMessageBase.h"

#include "platform/base/Utf8Wide.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageData.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/FkXmlCodec.h"

#include <algorithm>

namespace {

const char kTag[] = "FkMessage";
constexpr int kHeaderSet = 18;  // KzEntities::ProcessingInstructionInfo
constexpr int kHeaderClass = 74;

constexpr size_t kMinRoom = 2;  // fields a message has room for before it grows

template <FkFieldKind K>
using KindType = std::variant_alternative_t<static_cast<size_t>(K), FkFieldValue>;

template <FkFieldKind K>
const KindType<K>* valueOf(const FkMessageData* data, int num) {
    if (!data) return nullptr;
    const FkFieldSlot* slot = data->find(num);
    if (!slot || slot->kind() != K) return nullptr;
    return &std::get<static_cast<size_t>(K)>(slot->value);
}

template <FkFieldKind K>
KindType<K>* mutableValueOf(FkMessageData& data, int num) {
    return const_cast<KindType<K>*>(valueOf<K>(&data, num));
}

template <FkFieldKind K>
KindType<K>& put(FkMessageData& data, int pos, int num, const KindType<K>& value) {
    FkFieldSlot& slot = data.put(num, pos, FkFieldValue(std::in_place_index<static_cast<size_t>(K)>, value));
    return std::get<static_cast<size_t>(K)>(slot.value);
}

const std::string kEmptyText;
const FkProtectedText kEmptyPassword;

}  // namespace

FkMessageBase::FkMessageBase(const FkMessageBase& other)
    : set_(other.set_), cls_(other.cls_), data_(other.data_ ? FkMessageData::copyOf(*other.data_) : nullptr) {}

FkMessageBase& FkMessageBase::operator=(const FkMessageBase& other) {
    if (this != &other) {
        set_ = other.set_;
        cls_ = other.cls_;
        data_.reset(other.data_ ? FkMessageData::copyOf(*other.data_) : nullptr);
    }
    return *this;
}

void FkMessageBase::DataRelease::operator()(FkMessageData* data) const { FkMessageData::destroy(data); }

FkMessageData& FkMessageBase::mutableData() {
    if (!data_) {
        const FkClassDef* def = FkMessageRegistry::byPair(set_, cls_);
        const size_t fields =
            std::clamp(def ? static_cast<size_t>(def->fieldCount) : 0, kMinRoom, FkMessageData::kMostFieldsUpFront);
        data_.reset(FkMessageData::create(FkMessageData::threadPool(), fields, 0));
    }
    return *data_;
}

void FkMessageBase::reserveFields(size_t fields, size_t textBytes) {
    if (!data_) data_.reset(FkMessageData::create(FkMessageData::threadPool(), std::max<size_t>(fields, 1), textBytes));
}

int FkMessageBase::Initialize() {
    if (FkMessageTestHooks::initializeFails()) return FkError::InitializeFailed;
    FkMessageRegistry::prepare();
    return 0;
}

uint32_t FkMessageBase::getTagID() const {
    const FkClassDef* def = FkMessageRegistry::byPair(set_, cls_);
    return def ? def->key : 0;
}

std::string FkMessageBase::getTagName() const {
    const FkClassDef* def = FkMessageRegistry::byPair(set_, cls_);
    return def ? def->tagName : "";
}

int FkMessageBase::serialize(std::string& out, bool omitDeclaration) const {
    return fkWriteXml(*this, out, FkXmlWriteOptions{omitDeclaration, false});
}

int FkMessageBase::serializeUTF8(std::string& out, bool omitDeclaration) const {
    return serialize(out, omitDeclaration);
}

std::string FkMessageBase::getSerializedXMLString(bool omitDeclaration) const {
    std::string out;
    serialize(out, omitDeclaration);
    return out;
}

std::wstring FkMessageBase::getSerializedXMLStringUnicode() const { return utf8ToWide(getSerializedXMLString(false)); }

std::string FkMessageBase::logXML() const {
    std::string out;
    fkWriteXml(*this, out, FkXmlWriteOptions{true, true});
    return out;
}

int FkMessageBase::unserialize(const std::string& text, KzXMLContextInfo* context) { return fkReadXml(*this, text); }

int FkMessageBase::unserialize(const char* text, KzXMLContextInfo* context) {
    return fkReadXml(*this, text ? std::string_view(text) : std::string_view());
}

int FkMessageBase::SerializeBinary(BinaryBuffer& out) const { return fkWriteBinary(*this, out); }

int FkMessageBase::UnserializeBinary(const BinaryBuffer& in, KzXMLContextInfo* context) {
    std::string_view xml;
    if (int rc = fkBinaryPayload(in.getBuffer(), in.getBufferSize(), xml)) return rc;
    return fkReadXml(*this, xml);
}

bool FkMessageBase::isSet(int pos, uint32_t classKey, uint32_t fieldKey) const {
    bool found = false;
    if (data_) data_->forEach([&](const FkFieldSlot& slot) { found = found || slot.pos == pos; });
    return found;
}

void FkMessageBase::setint64(int64_t value, int pos, int num, uint32_t, uint32_t) {
    mutableData().assign<static_cast<size_t>(FkFieldKind::Int64)>(num, pos, value);
}

int64_t FkMessageBase::getint64(int, int num, uint32_t, uint32_t) const {
    const int64_t* value = valueOf<FkFieldKind::Int64>(data_.get(), num);
    return value ? *value : 0;
}

void FkMessageBase::setstring(std::string_view value, int pos, int num, uint32_t, uint32_t) {
    mutableData().setText(num, pos, value);
}

std::string FkMessageBase::getstring(int pos, int num, uint32_t classKey, uint32_t fieldKey) const {
    return std::string(getstringByRef(pos, num, classKey, fieldKey));
}

std::string_view FkMessageBase::getstringByRef(int, int num, uint32_t, uint32_t) const {
    const FkText* value = valueOf<FkFieldKind::Text>(data_.get(), num);
    return value ? value->view() : std::string_view("");
}

void FkMessageBase::setbstring(const std::string& bytes, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::Bytes>(mutableData(), pos, num, bytes);
}

std::string FkMessageBase::getbstring(int, int num, uint32_t, uint32_t) const {
    const std::string* value = valueOf<FkFieldKind::Bytes>(data_.get(), num);
    return value ? *value : kEmptyText;
}

void FkMessageBase::setpstringobject(const FkProtectedText& value, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::Password>(mutableData(), pos, num, value);
}

FkProtectedText FkMessageBase::getpstringobject(int pos, int num, uint32_t classKey, uint32_t fieldKey) const {
    return getpstringobjectByRef(pos, num, classKey, fieldKey);
}

const FkProtectedText& FkMessageBase::getpstringobjectByRef(int, int num, uint32_t, uint32_t) const {
    const FkProtectedText* value = valueOf<FkFieldKind::Password>(data_.get(), num);
    return value ? *value : kEmptyPassword;
}

FkMessageBase* FkMessageBase::objectSlot(bool create, int pos, int num, uint32_t, uint32_t,
                                         const FkMessageBase& prototype) {
    if (data_) {
        if (FkMessageBase* slot = mutableValueOf<FkFieldKind::Message>(*data_, num)) return slot;
    }
    return create ? &put<FkFieldKind::Message>(mutableData(), pos, num, prototype) : nullptr;
}

FkMessageBase* FkMessageBase::getObjectAccessor(bool create, int pos, int num, uint32_t classKey, uint32_t fieldKey) {
    if (data_) {
        if (FkMessageBase* slot = mutableValueOf<FkFieldKind::Message>(*data_, num)) return slot;
    }
    if (!create) return nullptr;
    const FkFieldDef* def = FkMessageRegistry::field(FkMessageRegistry::byPair(set_, cls_), num);
    if (!def || def->kind != FkFieldKind::Message) {
        EvDebug::Error(kTag, "no message class is defined for field %d#%d of %s", pos, num, getTagName().c_str());
        return nullptr;
    }
    return objectSlot(true, pos, num, classKey, fieldKey, FkMessageBase(def->childClass->set, def->childClass->cls));
}

void FkMessageBase::setObjectAccessor(const FkMessageBase& child, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::Message>(mutableData(), pos, num, FkMessageBase(child));  // copy first: child may live here
}

std::vector<FkMessageBase>* FkMessageBase::getlistobject(int pos, int num, uint32_t, uint32_t, bool create) {
    if (data_) {
        if (auto* list = mutableValueOf<FkFieldKind::MessageList>(*data_, num)) return list;
    }
    return create ? &put<FkFieldKind::MessageList>(mutableData(), pos, num, {}) : nullptr;
}

void FkMessageBase::setMessageList(const std::vector<FkMessageBase>& list, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::MessageList>(mutableData(), pos, num, std::vector<FkMessageBase>(list));
}

std::vector<int64_t>* FkMessageBase::getlistint64(int pos, int num, uint32_t, uint32_t, bool create) {
    if (data_) {
        if (auto* list = mutableValueOf<FkFieldKind::Int64List>(*data_, num)) return list;
    }
    return create ? &put<FkFieldKind::Int64List>(mutableData(), pos, num, {}) : nullptr;
}

void FkMessageBase::setlistint64(const std::vector<int64_t>& list, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::Int64List>(mutableData(), pos, num, std::vector<int64_t>(list));
}

std::vector<std::string>* FkMessageBase::getliststring(int pos, int num, uint32_t, uint32_t, bool create) {
    if (data_) {
        if (auto* list = mutableValueOf<FkFieldKind::TextList>(*data_, num)) return list;
    }
    return create ? &put<FkFieldKind::TextList>(mutableData(), pos, num, {}) : nullptr;
}

void FkMessageBase::setliststring(const std::vector<std::string>& list, int pos, int num, uint32_t, uint32_t) {
    put<FkFieldKind::TextList>(mutableData(), pos, num, std::vector<std::string>(list));
}

FkMessageBase* FkMessageBase::getProcessinginstructioninfo(bool create) {
    return objectSlot(create, 0, 0, 0, 0, FkMessageBase(kHeaderSet, kHeaderClass));
}

bool FkMessageBase::operator==(const FkMessageBase& other) const {
    if (set_ != other.set_ || cls_ != other.cls_) return false;
    const bool empty = !data_ || data_->size() == 0;
    const bool otherEmpty = !other.data_ || other.data_->size() == 0;
    if (empty || otherEmpty) return empty == otherEmpty;
    return *data_ == *other.data_;
}
