#include "engine/conversion.h"

#include <memory>

#include "binding/error.h"
#include "engine/exporters/excel_exporter.h"
#include "engine/exporters/powerpoint_exporter.h"
#include "engine/exporters/word_exporter.h"
#include "engine/libraries.h"
#include "logging/engine_log.h"
#include "platform/com_error.h"

namespace vorn {
namespace {

using enum VornConvertResultCode;

bool areValid(VornDocType docType, const VornConversionOptions& options, const VornOfficeContext& context,
              const VornConversionResult& result) {
    // The sizes come first, because a shorter record may end before the fields that follow.
    return result.structSize == sizeof result && options.structSize == sizeof options && options.jobOptionsPath &&
           context.application && context.addin && context.outputPath &&
           context.contextFlags <= VornOfficeContext::kValidFlags && options.conformance <= PDFConformance::X3 &&
           docType >= VornDocType::Word && docType <= VornDocType::PowerPoint;
}

CVornDocExporter::Owner makeExporter(VornDocType docType, const ExportRequest& request) {
    if (docType == VornDocType::Word) return CVornDocExporter::Owner(new CWordExporter(request));
    if (docType == VornDocType::Excel) return CVornDocExporter::Owner(new CExcelExporter(request));
    return CVornDocExporter::Owner(new CPPTExporter(request));
}

VornConvertResultCode runExporter(VornDocType docType, const ExportRequest& request) noexcept {
    LogEngineMessage("VornEngineImpI::VornEngineConvertDoc:Doc To Pdf conversion has started.");
    CVornDocExporter::Owner exporter;
    VornConvertResultCode code;
    try {
        exporter = makeExporter(docType, request);
        exporter->init();
        code = exporter->convert();
    } catch (...) {
        // The result codes have none for it, so the library's error reporting is told.
        if (platform::isOutOfMemory(std::current_exception())) ReportOutOfMemory();
        code = exporter && exporter->isCancelled() ? Cancelled : Failed;
    }
    LogEngineMessage(code == Success
                         ? "VornEngineImpI::VornEngineConvertDoc:Doc To Pdf conversion has successfully completed."
                         : "VornEngineImpI::VornEngineConvertDoc:Doc To Pdf conversion failed.");
    return code;
}

}  // namespace

VornConvertResultCode convertDocument(VornDocType docType, const VornConversionOptions* options,
                                      const VornOfficeContext* context, HostDocument* outDocument,
                                      VornConversionResult* result) noexcept {
    LogEngineMessage("VornEngineImpI::VornEngineConvertDoc:VornEngine Workflow has Started...");

    VornConvertResultCode code = BadArguments;
    if (!areEnginesUp()) {
        code = NotInitialized;
    } else if (options && context && outDocument && result && areValid(docType, *options, *context, *result)) {
        code = runExporter(docType, {*options, *context, *outDocument, *result});
    }

    LogEngineMessage("VornEngineImpI::VornEngineConvertDoc:VornEngine Workflow has Completed with return value ",
                     static_cast<int>(code));
    CloseEngineLog();
    return code;
}

}  // namespace vorn
