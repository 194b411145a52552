#include "clients/pipeline/error_handler.h"

#include "binding/thunk.h"

namespace vorn {
namespace {

using Client = ClientWXLineErrorHandler;

constexpr WXErrorReleaseCallback WXLineErrorHandlerReleaseCallback = releaseClient<Client>;
constexpr WXErrorCallback WXLineErrorHandlerErrorCallback = kThunk<&Client::Error>;

VUSKContainer newHandler(Client* client) {
    return procs<_t_WXLineErrorHandlerInterface>().NewWXLineErrorHandler(client, WXLineErrorHandlerReleaseCallback,
                                                                         WXLineErrorHandlerErrorCallback);
}

}  // namespace

CWXLineErrorHandler::CWXLineErrorHandler(std::unique_ptr<Client> client)
    : TVUSKContainerBase(giveToLibrary(std::move(client), newHandler), Reference::Adopt) {}

}  // namespace vorn
