// The objects behind KRV's interfaces.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "interfaces/krv/krv.h"
#include "standins/suite/krv/play/player.h"

namespace krv {

using vorn::KrvResult;

// Starts with the one reference that its maker hands out.
template <class Interface>
class Counted : public Interface, vusk::Tallied {
public:
    KrvResult QueryInterface(const void*, void**) override { return vorn::kKrvNoInterface; }
    std::uint32_t AddRef() override { return ++fReferences; }

    std::uint32_t Release() override {
        const std::uint32_t left = --fReferences;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~Counted() = default;

private:
    std::uint32_t fReferences = 1;
};

// An object that only carries a value from one entry point to another.
template <class Value>
class Carrier final : public Counted<vorn::IwynUnknown> {
public:
    explicit Carrier(Value value) : fValue(std::move(value)) {}

    // Null for an object of another kind.
    static const Value* in(vorn::IwynUnknown* object) {
        const auto* carrier = dynamic_cast<const Carrier*>(object);
        return carrier ? &carrier->fValue : nullptr;
    }

private:
    Value fValue;
};

class Parameters final : public Counted<vorn::IkrvParameters> {
public:
    KrvResult Get(const char* key, std::uint32_t* size, void* buffer) override;
    KrvResult Set(const char* key, std::uint32_t size, const void* data) override;

    bool has(const char* key) const { return fValues.contains(key); }

    // Reads and checks the stream unless it is the one that was read last. Null, with the cause reported, when the
    // page is refused.
    const Page* pageOf(vorn::IkrvServer_Stream& stream);

private:
    std::map<std::string, std::string, std::less<>> fValues;
    const vorn::IkrvServer_Stream* fStream = nullptr;
    std::unique_ptr<Page> fPage;
};

class Parser final : public Counted<vorn::IkrvParser> {
public:
    Parser(vusk::Ref<qw::FontSet> fonts, const Box& page, vusk::Ref<> port)
        : fFonts(std::move(fonts)), fPage(page), fPort(std::move(port)) {}

    KrvResult ReservedSlot3() override { return vorn::kKrvFailed; }
    KrvResult ReservedSlot4() override { return vorn::kKrvFailed; }
    KrvResult SetParameters(vorn::IkrvParameters* parameters) override;
    KrvResult Play(vorn::IkrvParameters* parameters, vorn::IkrvServer_Stream* stream, void* reserved) override;

private:
    vusk::Ref<qw::FontSet> fFonts;
    Box fPage;
    vusk::Ref<> fPort;
};

}  // namespace krv
