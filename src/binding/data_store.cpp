#include "binding/data_store.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

class ClientDataBlock : public CVUSKClientBase {
public:
    ClientDataBlock(void* data, void* context, DataBlockDeleter deleter)
        : fData(data), fContext(context), fDeleter(deleter) {}

    ~ClientDataBlock() override {
        if (fDeleter) fDeleter(fContext, fData);
    }

    static void reference(void* record, std::int32_t add) {
        auto* block = static_cast<ClientDataBlock*>(record);
        if (!block) return;
        if (add) {
            ++block->fCount;
        } else if (--block->fCount == 0) {
            delete block;
        }
    }

private:
    void* fData;
    void* fContext;
    DataBlockDeleter fDeleter;
    std::uint32_t fCount = 1;
};

}  // namespace

VUSKDataBlock MakeClientDataBlock(void* data, std::uint64_t size, void* context, DataBlockDeleter deleter) {
    return {new ClientDataBlock(data, context, deleter), ClientDataBlock::reference, data, size};
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
