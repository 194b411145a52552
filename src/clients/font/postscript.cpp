/*
 * Makes PostScript emitters and font generators through their two factory tables and hands the
 * results back bare, for the caller to manage.
 */
#include "clients/font/postscript.h"

namespace vorn {

VUSKContainer QWNewPSEmitter::NewPSEmitter(AnyHandle a1) {
    return resultOf(procs<_t_QWNewPSEmitterInterface>().NewPSEmitter, kOut, a1);
}

QWObject QWPSFontGenerator::NewPSFontGenerator(AnyHandle a1, AnyHandle a2, std::uint32_t a3, AnyHandle a4,
                                               std::uint32_t a5, QWWord a6, QWWord a7, std::uint32_t a8,
                                               const QWInfoRecord& info) {
    // The library takes the record as three separate arguments, in this order and at the end.
    return resultOf(procs<_t_QWPSFontGeneratorInterface>().NewPSFontGenerator, kOut, a1, a2, a3, a4, a5, a6, a7, a8,
                    info.first, info.second, info.third);
}

}  // namespace vorn
