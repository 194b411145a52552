// How the pipeline library reports errors to the program.
#pragma once

#include "binding/handle.h"
#include "interfaces/wx/utilities.h"

namespace vorn {

VORN_LOADER(LoadWXLineErrorHandlerProcs, _t_WXLineErrorHandlerInterface);
VORN_GETTER(GetWXLineErrorHandlerProcs, _t_WXLineErrorHandlerInterface);

class ClientWXLineErrorHandler : public CVUSKClientBase {
public:
    virtual void Error(const CVUSKStringAtom& message, bool flag) = 0;
};

class CWXLineErrorHandler : public TVUSKContainerBase<_t_WXLineErrorHandlerInterface> {
public:
    CWXLineErrorHandler() = default;
    explicit CWXLineErrorHandler(std::unique_ptr<ClientWXLineErrorHandler> client);

    void Error(const CVUSKStringAtom& message, bool flag) const { call(vtab().Error, *this, message, flag, 0); }
};

}  // namespace vorn
