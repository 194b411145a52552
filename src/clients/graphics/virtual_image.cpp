#include "clients/graphics/virtual_image.h"

namespace vorn {
namespace {

using Iterator = ClientTORLVirtualImageIterator;
using Producer = ClientTORLVirtualImageProducer;

VUSKErrorRef noClient() { return CVUSKError("virtual image callback without a client", "").handOver(); }

template <class Client, CVUSKError (Client::*Operation)(VUSKContainerBaseGeneric&)>
VUSKErrorRef objectCallback(void* client, VUSKContainer* out) {
    *out = nullptr;
    if (!client) return noClient();
    VUSKContainerBaseGeneric answer;
    CVUSKError error = (static_cast<Client*>(client)->*Operation)(answer);
    *out = std::move(answer).handOver();
    return std::move(error).handOver();
}

VUSKErrorRef TORLVirtualImageProducerCallback1(void* client, VUSKContainer* imageSlot, std::uint32_t number,
                                               std::uint64_t word1, std::uint64_t word2, std::uint64_t word3,
                                               VUSKContainer* iteratorSlot, std::uint64_t word4,
                                               std::uint32_t* answer) {
    *answer = 0;
    *iteratorSlot = nullptr;
    if (!client) return noClient();
    CTORLImage image(std::exchange(*imageSlot, nullptr));
    CTORLVirtualImageIterator iterator;
    CVUSKError error =
        static_cast<Producer*>(client)->Produce(image, number, word1, word2, word3, iterator, word4, answer);
    *imageSlot = std::move(image).handOver();
    *iteratorSlot = std::move(iterator).handOver();
    return std::move(error).handOver();
}

VUSKErrorRef TORLVirtualImageProducerCallback3(void* client, TORLFlag* out) {
    *out = 0;
    if (!client) return noClient();
    bool answer = false;
    CVUSKError error = static_cast<Producer*>(client)->Request3(answer);
    *out = answer;
    return std::move(error).handOver();
}

constexpr auto TORLVirtualImageProducerCallback2 = objectCallback<Producer, &Producer::Request2>;
constexpr auto TORLVirtualImageProducerCallback4 = objectCallback<Producer, &Producer::Request4>;
constexpr auto TORLVirtualImageProducerReleaseCallback = releaseClient<Producer>;
constexpr auto TORLVirtualImageIteratorCallback1 = objectCallback<Iterator, &Iterator::Next>;
constexpr auto TORLVirtualImageIteratorReleaseCallback = releaseClient<Iterator>;

}  // namespace

CTORLVirtualImageTile CTORLVirtualImageIterator::GetTile(std::uint64_t word1, std::uint64_t word2) const {
    return CTORLVirtualImageTile(resultOf(methods().GetTile, *this, kOut, word1, word2, 0));
}

CTORLImage CTORLVirtualImageIterator::GetTileImage() const {
    return CTORLImage(resultOf(methods().GetTileImage, *this, kOut));
}

CTORLVirtualImageIterator TORLNewVirtualImage::NewVirtualImageIterator(std::unique_ptr<Iterator> client) {
    return giveToLibrary(std::move(client), [](Iterator* iterator) {
        return kMake<CTORLVirtualImageIterator, &_t_TORLNewVirtualImageInterface::NewVirtualImageIterator>(
            iterator, TORLVirtualImageIteratorCallback1, TORLVirtualImageIteratorReleaseCallback);
    });
}

CTORLVirtualImageProducer TORLNewVirtualImage::NewVirtualImageProducer(std::unique_ptr<Producer> client) {
    return giveToLibrary(std::move(client), [](Producer* producer) {
        return kMake<CTORLVirtualImageProducer, &_t_TORLNewVirtualImageInterface::NewVirtualImageProducer>(
            producer, TORLVirtualImageProducerCallback1, TORLVirtualImageProducerCallback2,
            TORLVirtualImageProducerCallback4, TORLVirtualImageProducerReleaseCallback,
            TORLVirtualImageProducerCallback3);
    });
}

}  // namespace vorn
