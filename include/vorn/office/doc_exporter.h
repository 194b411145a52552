// The object that an Office application calls during its fixed-format export.
#pragma once

#include <vorn/automation.h>
#include <vorn/office/export_records.h>

#include <cstdint>

struct IMsoCancelQuery {
    // Not zero when the user wants the export stopped.
    virtual std::int32_t IsCancelled() = 0;

protected:
    ~IMsoCancelQuery() = default;
};

// Arguments that the engine does not read are left out, as are the names of the methods that it ignores. On x64 the
// caller removes its own arguments, so the table is the same.
struct IMsoDocExporter : IUnknown {
    static constexpr IID kIid{0x000CDA00, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT HrBeginDocument() = 0;
    virtual void Ignored4() {}
    virtual void Ignored5() {}
    virtual HRESULT HrAddPageFromEmf(HENHMETAFILE page) = 0;
    virtual HRESULT Ignored7() { return S_OK; }
    virtual HRESULT Ignored8() { return S_OK; }
    virtual HRESULT Ignored9() { return S_OK; }
    virtual HRESULT HrAddOutlineEntry(std::int32_t parentId, const OutlineEntry* entry) = 0;
    virtual HRESULT Ignored11() { return S_OK; }
    virtual HRESULT Ignored12() { return S_OK; }
    virtual HRESULT HrEndDocument() = 0;
    virtual HRESULT HrBeginStructNode(std::uint32_t parentId, std::uint32_t order, const StructNodeInfo* node,
                                      std::uint32_t noContent) = 0;
    virtual HRESULT HrEndStructNode() = 0;
    virtual void SetCancelQuery(IMsoCancelQuery* query) = 0;
    virtual void Ignored17() {}
};
