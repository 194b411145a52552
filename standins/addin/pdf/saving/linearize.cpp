/*
 * Has qpdf read the finished file from memory and write it again linearized, also into memory, so
 * the sink gets the result in one piece.
 */
#include "standins/addin/pdf/saving/linearize.h"

// The C++ headers of qpdf 11 do not compile as C++20 with Clang.
#include <qpdf/qpdf-c.h>

#include <memory>

#include "standins/addin/pdf/error.h"

namespace addin::pdf {

namespace {

struct CleanUp {
    void operator()(qpdf_data pdf) const { qpdf_cleanup(&pdf); }
};

}  // namespace

void linearize(std::string_view file, const Sink& sink) {
    const std::unique_ptr<std::remove_pointer_t<qpdf_data>, CleanUp> owner(qpdf_init());
    const qpdf_data pdf = owner.get();
    const auto check = [pdf](QPDF_ERROR_CODE status) {
        // Warnings alone do not count as failure.
        if (status & QPDF_ERRORS) throw Error(qpdf_get_error_full_text(pdf, qpdf_get_error(pdf)));
    };
    qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
    // A damaged input is to fail here rather than be rebuilt by guesswork.
    qpdf_set_attempt_recovery(pdf, QPDF_FALSE);
    check(qpdf_read_memory(pdf, "the document", file.data(), file.size(), nullptr));

    check(qpdf_init_write_memory(pdf));
    qpdf_set_linearization(pdf, QPDF_TRUE);
    qpdf_set_decode_level(pdf, qpdf_dl_none);
    qpdf_set_newline_before_endstream(pdf, QPDF_TRUE);
    qpdf_set_deterministic_ID(pdf, QPDF_TRUE);
    check(qpdf_write(pdf));
    // The buffer belongs to `pdf`, so the sink must be done with it before `owner` is destroyed.
    sink({reinterpret_cast<const char*>(qpdf_get_buffer(pdf)), qpdf_get_buffer_length(pdf)});
}

}  // namespace addin::pdf
