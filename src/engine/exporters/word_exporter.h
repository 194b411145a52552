/*
 * Declares the exporter for Word documents, which overrides the base class's steps and its hooks
 * around the conversion; doExport only wraps exportDocument in log messages.
 */
#pragma once

#include "engine/exporters/doc_exporter.h"

namespace vorn {

class CWordExporter final : public CVornDocExporter {
public:
    explicit CWordExporter(const ExportRequest& request) : CVornDocExporter(VornDocType::Word, request) {}

private:
    HRESULT doExport() override;
    HRESULT readDocumentProperties() override;
    HRESULT afterExport() override;
    HRESULT countPages() override;

    void documentBegun() override;
    void beforeFinishing() override;
    void documentHandedOver() override;

    HRESULT exportDocument();
    // Either option alone turns off the tag work in both documentBegun and documentHandedOver.
    bool refinesTags() const { return !fOptions.noTagRefinement1 && !fOptions.noTagRefinement2; }
};

}  // namespace vorn
