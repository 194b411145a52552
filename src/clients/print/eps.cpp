#include "clients/print/eps.h"

#include "binding/thunk.h"

namespace vorn {
namespace {

using Client = ClientTORLEPSClient;

VUSKErrorRef failure(const char* text) { return CVUSKError(text, "").handOver(); }

// Leaves the answer of one of the client's operations with the library.
template <auto Operation, class Out, class... Words>
VUSKErrorRef answer(const char* badParameters, void* client, Out* out, Words... requiredWords) {
    if (out) *out = {};
    if (!client || !out || (... || !requiredWords)) return failure(badParameters);
    *out = detail::invokeForLibrary<Out, Operation>(client, requiredWords...);
    return nullptr;
}

template <class Port>
VUSKErrorRef playCallback(void* client, VUSKContainer port) {
    return client && static_cast<Client*>(client)->PlayEPS(Port(port)) ? nullptr : failure("client playEPS failed");
}

constexpr auto TORLEPSClientPlayEPSPortCallback = playCallback<CTORLPort>;
constexpr auto TORLEPSClientPlayEPSGStatePortCallback = playCallback<CTORLGStatePort>;
constexpr auto TORLEPSClientReleaseCallback = releaseClient<Client>;

VUSKErrorRef TORLEPSClientGetTypeCallback(void* client, std::uint32_t* type) {
    return answer<&Client::GetType>("client getType bad params", client, type);
}

VUSKErrorRef TORLEPSClientExamineArtworkCallback(void* client, TORLFlag* result) {
    return answer<&Client::ExamineArtwork>("client ExamineArtwork bad params", client, result);
}

VUSKErrorRef TORLEPSClientGetInjectionTypeCallback(void* client, std::uint32_t* type) {
    return answer<&Client::GetInjectionType>("client GetInjectionType bad params", client, type);
}

VUSKErrorRef TORLEPSClientGetEPSResourceServerCallback(void* client, VUSKContainer* server) {
    return answer<&Client::GetEPSResourceServer>("client GetEPSResourceServer bad params", client, server);
}

VUSKErrorRef TORLEPSClientGetOPICallback(void* client, VUSKContainer* opi) {
    return answer<&Client::GetOPI>("client GetOPI bad params", client, opi);
}

VUSKErrorRef TORLEPSClientGetFontPSStreamCallback(void* client, std::uint64_t font, VUSKContainer* stream) {
    return answer<&Client::GetFontPSStream>("client GetFontPSStream bad params", client, stream, font);
}

VUSKErrorRef TORLEPSClientInjectEPSContentCallback(void* client, VUSKContainer stream, std::uint64_t word) {
    if (!client || !stream || !word) return failure("client InjectEPSContent bad params");
    static_cast<Client*>(client)->InjectEPSContent(CVUSKSimpleStream(stream), word);
    return nullptr;
}

VUSKContainer newEPSContainer(Client* client) {
    return TORLNewEPSClient::NewEPSClient(
        client, TORLEPSClientGetTypeCallback, TORLEPSClientPlayEPSPortCallback, TORLEPSClientGetInjectionTypeCallback,
        TORLEPSClientGetEPSResourceServerCallback, TORLEPSClientGetOPICallback, TORLEPSClientGetFontPSStreamCallback,
        TORLEPSClientInjectEPSContentCallback, TORLEPSClientPlayEPSGStatePortCallback,
        TORLEPSClientExamineArtworkCallback, TORLEPSClientReleaseCallback);
}

// What a method leaves in its last parameter, unless it fails.
template <class Out, class Method, class... Arguments>
Out resultOr(Out fallback, const Method& method, const Arguments&... arguments) {
    Out out{};
    return call(method, arguments..., &out) ? out : fallback;
}

}  // namespace

CTORLEPSClient::CTORLEPSClient(std::unique_ptr<Client> client)
    : WithOptionalMethods(giveToLibrary(std::move(client), newEPSContainer)) {}

bool CTORLEPSClient::PlayArtwork(std::uint64_t word1, std::uint64_t word2, std::uint64_t word3) const {
    return call(methods().PlayArtwork, *this, word1, word2, word3);
}

bool CTORLEPSClient::PlayEPS(std::uint64_t word1, std::uint64_t word2, std::uint64_t word3) const {
    return call(methods().PlayEPS, *this, word1, word2, word3);
}

std::uint32_t CTORLEPSClient::GetType() const { return resultOr<std::uint32_t>(0, methods().GetType, *this); }

std::uint32_t CTORLEPSClient::GetInjectionType() const {
    return resultOr(kUnknownInjectionType, methods().GetInjectionType, *this);
}

CTORLPrintPSResInfoClient CTORLEPSClient::GetEPSResourceServer() const {
    return CTORLPrintPSResInfoClient(resultOr<VUSKContainer>(nullptr, methods().GetEPSResourceServer, *this));
}

CTORLOPI CTORLEPSClient::GetOPI() const { return CTORLOPI(resultOr<VUSKContainer>(nullptr, methods().GetOPI, *this)); }

CVUSKSimpleStream CTORLEPSClient::GetFontPSStream(std::uint64_t font) const {
    return CVUSKSimpleStream(resultOr<VUSKContainer>(nullptr, methods().GetFontPSStream, *this, font));
}

void CTORLEPSClient::InjectEPSContent(const VUSKContainerBaseGeneric& first,
                                      const VUSKContainerBaseGeneric& second) const {
    call(methods().InjectEPSContent, *this, first, second);
}

bool CTORLEPSClient::ExamineArtwork() const { return resultOr<TORLFlag>(0, methods().ExamineArtwork, *this) != 0; }

std::uint32_t CTORLEPSClient::ReleaseObject(std::uint64_t, VUSKContainerBaseGeneric& handle) {
    handle.reset();
    return 0;
}

}  // namespace vorn
