#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace addin::pdf {

// The data as FlateDecode takes it.
std::string deflated(std::string_view data);

// Compresses data that comes in pieces, to the same bytes as `deflated` gives for all of it, so that a long stream
// need not be held whole.
class Deflation {
public:
    Deflation();
    Deflation(const Deflation&) = delete;
    Deflation& operator=(const Deflation&) = delete;
    ~Deflation();

    void add(std::string_view data);
    // What came of all the pieces. Nothing can be added afterwards.
    std::string finish();

private:
    class Deflater;
    // Setting zlib up costs more than compressing a page does, so the deflaters are kept. A form's stream is
    // compressed while the page that holds it is, so more than one may be in use.
    static std::vector<std::unique_ptr<Deflater>>& idleDeflaters();

    std::unique_ptr<Deflater> fDeflater;
    std::string fResult;
};

}  // namespace addin::pdf
