// The two font tables that the font library reads by itself; HarfBuzz reads the rest.
#include "standins/suite/qw/cff_charset.h"
#include "standins/suite/qw/substitutions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qw::TableReader table(std::as_bytes(std::span(data, size)));
    qw::readSubstitutions(table);
    qw::readCids(table, 100);
    return 0;
}
