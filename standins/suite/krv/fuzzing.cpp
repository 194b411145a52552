#include "standins/suite/krv/fuzzing.h"

namespace krv::fuzzing {
namespace {

constinit Reading gChosen;

}  // namespace

Reading reading() { return gChosen; }

}  // namespace krv::fuzzing

extern "C" {

krv::fuzzing::ReadingProc KRVStandInReading;

void KRVStandInReading(std::uint64_t keptSize, std::uint64_t pieceSize) {
    krv::fuzzing::gChosen = {keptSize, static_cast<std::size_t>(pieceSize)};
}
}
