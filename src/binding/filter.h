#pragma once

#include "binding/call.h"
#include "binding/client_base.h"
#include "binding/proc_table.h"
#include "interfaces/vusk/filter.h"

namespace vorn {
inline namespace VUSK_NT_NMT {

VORN_LOADER(LoadVUSKFilterProcs, _t_VUSKFilterInterface);
VORN_GETTER(GetVUSKFilterProcs, _t_VUSKFilterInterface);

struct DataSinkCounting {
    static bool addRef(VUSKDataSink sink) { return call(procs<_t_VUSKFilterInterface>().AddRef, sink); }
    static void release(VUSKDataSink sink) { procs<_t_VUSKFilterInterface>().Release(sink); }
};

using CVUSKDataSink = Counted<VUSKDataSink, DataSinkCounting>;
using CVUSKFilter = CVUSKDataSink;

CVUSKDataSink PeekFilterTarget(const CVUSKFilter& filter);

// Sinks and filters that the program implements. The untyped words pass between the library and the client unread.

class ClientVUSKDataSink : public CVUSKClientBase {
public:
    virtual CVUSKError Write(const void* bytes, std::uint64_t count) = 0;
};

class ClientVUSKFilter : public ClientVUSKDataSink {
public:
    virtual void* Close(void*, void*, void*) = 0;
    virtual void* GetPostScriptFilter(void*, void*, void*) = 0;
};

class ClientVUSKJPEGFilter : public ClientVUSKFilter {
public:
    virtual void* SetImageParameters(void*, void*, void*) = 0;
    virtual void* SetCompressionParameters(void*, void*, void*) = 0;
};

CVUSKDataSink MakeClientDataSink(std::unique_ptr<ClientVUSKDataSink> client);
CVUSKFilter MakeClientFilter(std::unique_ptr<ClientVUSKFilter> client, const CVUSKDataSink& target);
CVUSKFilter MakeClientJPEGFilter(std::unique_ptr<ClientVUSKJPEGFilter> client, const CVUSKDataSink& target);

}  // namespace VUSK_NT_NMT
}  // namespace vorn
