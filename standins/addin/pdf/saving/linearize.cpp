#include "standins/addin/pdf/saving/linearize.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace addin::pdf {

void linearize(std::string_view file, const Sink& sink) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processMemoryFile("the document", file.data(), file.size());

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setLinearization(true);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setNewlineBeforeEndstream(true);
    writer.setDeterministicID(true);
    writer.write();

    const auto buffer = writer.getBufferSharedPointer();
    sink({reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()});
}

}  // namespace addin::pdf
