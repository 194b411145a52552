#include "clients/print/ps_resource_info.h"

namespace vorn {
namespace {

using Client = ClientTORLPrintPSResInfoClient;

template <auto Operation>
constexpr auto kReportCallback = [](void* client, auto... words) -> TORLPSResult {
    return client ? (static_cast<Client*>(client)->*Operation)(words...) : kTORLPSNoClient;
};

constexpr TORLPSResourceCallback TORLPrintPSResInfoFontNeededCallback = kReportCallback<&Client::FontNeeded>;
constexpr TORLPSResourceCallback TORLPrintPSResInfoFontSuppliedCallback = kReportCallback<&Client::FontSupplied>;
constexpr TORLPSResourceCallback TORLPrintPSResInfoProcNeededCallback = kReportCallback<&Client::ProcNeeded>;
constexpr TORLPSResourceCallback TORLPrintPSResInfoProcSuppliedCallback = kReportCallback<&Client::ProcSupplied>;
constexpr TORLPSColorCallback TORLPrintPSResInfoInkCallback = kReportCallback<&Client::Ink>;
constexpr TORLPSColorCallback TORLPrintPSResInfoNInkCallback = kReportCallback<&Client::NInk>;
constexpr TORLPSColorCallback TORLPrintPSResInfoRGBColorCallback = kReportCallback<&Client::RGBColor>;
constexpr TORLPSColorCallback TORLPrintPSResInfoCMYKCustomColorCallback = kReportCallback<&Client::CMYKCustomColor>;
constexpr TORLPSColorCallback TORLPrintPSResInfoCMYKProcessColorCallback = kReportCallback<&Client::CMYKProcessColor>;
constexpr TORLReleaseCallback TORLPrintPSResInfoReleaseCallback = releaseClient<Client>;

void TORLPrintPSResInfoProcessColorsUsedCallback(void* client, std::uint8_t* cyan, std::uint8_t* magenta,
                                                 std::uint8_t* yellow, std::uint8_t* black) {
    bool used[4] = {};
    if (client) static_cast<Client*>(client)->ProcessColorsUsed(used[0], used[1], used[2], used[3]);
    std::tie(*cyan, *magenta, *yellow, *black) = std::tuple(used[0], used[1], used[2], used[3]);
}

VUSKContainer newResourceInfo(Client* client) {
    return TORLNewPrintPSResInfo::NewPrintPSResInfoClient(
        client, TORLPrintPSResInfoFontNeededCallback, TORLPrintPSResInfoFontSuppliedCallback,
        TORLPrintPSResInfoProcNeededCallback, TORLPrintPSResInfoProcSuppliedCallback, TORLPrintPSResInfoInkCallback,
        TORLPrintPSResInfoNInkCallback, TORLPrintPSResInfoRGBColorCallback, TORLPrintPSResInfoCMYKCustomColorCallback,
        TORLPrintPSResInfoCMYKProcessColorCallback, TORLPrintPSResInfoProcessColorsUsedCallback,
        TORLPrintPSResInfoReleaseCallback);
}

}  // namespace

CTORLPrintPSResInfoClient::CTORLPrintPSResInfoClient(std::unique_ptr<Client> client)
    : WithOptionalMethods(giveToLibrary(std::move(client), newResourceInfo)) {}

void CTORLPrintPSResInfoClient::ProcessColorsUsed(bool& cyan, bool& magenta, bool& yellow, bool& black) const {
    if (!hasMethods()) return;
    std::uint8_t used[4] = {};
    methods().ProcessColorsUsed(object(), &used[0], &used[1], &used[2], &used[3]);
    std::tie(cyan, magenta, yellow, black) = std::tuple(used[0] != 0, used[1] != 0, used[2] != 0, used[3] != 0);
}

}  // namespace vorn
