#include "binding/filter.h"

#include "binding/thunk.h"

namespace vorn {
inline namespace VUSK_NT_NMT {
namespace {

using Sink = ClientVUSKDataSink;
using Filter = ClientVUSKFilter;
using JPEGFilter = ClientVUSKJPEGFilter;

const _t_VUSKFilterInterface& filters() { return procs<_t_VUSKFilterInterface>(); }

CVUSKDataSink adopted(VUSKDataSink sink) { return CVUSKDataSink(sink, Reference::Adopt); }

}  // namespace

CVUSKDataSink PeekFilterTarget(const CVUSKFilter& filter) { return CVUSKDataSink(call(filters().PeekTarget, filter)); }

CVUSKDataSink MakeClientDataSink(std::unique_ptr<Sink> client) {
    return adopted(giveToLibrary(std::move(client), [](Sink* sink) {
        return resultOf(filters().NewClientDataSink, kOut, sink, kThunk<&Sink::Write>, releaseClient<Sink>);
    }));
}

CVUSKFilter MakeClientFilter(std::unique_ptr<Filter> client, const CVUSKDataSink& target) {
    return adopted(giveToLibrary(std::move(client), [&](Filter* filter) {
        return resultOf(filters().NewClientFilter, kOut, target, filter, kThunk<&Sink::Write>, kThunk<&Filter::Close>,
                        kThunk<&Filter::GetPostScriptFilter>, releaseClient<Filter>);
    }));
}

CVUSKFilter MakeClientJPEGFilter(std::unique_ptr<JPEGFilter> client, const CVUSKDataSink& target) {
    return adopted(giveToLibrary(std::move(client), [&](JPEGFilter* filter) {
        return resultOf(filters().NewFilterJPEG, kOut, target, filter, kThunk<&Sink::Write>, kThunk<&Filter::Close>,
                        kThunk<&Filter::GetPostScriptFilter>, releaseClient<JPEGFilter>,
                        kThunk<&JPEGFilter::SetImageParameters>, kThunk<&JPEGFilter::SetCompressionParameters>);
    }));
}

}  // namespace VUSK_NT_NMT
}  // namespace vorn
