// Checks a metafile, and plays it into a port that keeps its state but paints nothing.
#include <algorithm>
#include <numeric>

#include "standins/suite/krv/play/player.h"
#include "standins/suite/torl/gstate_port.h"

namespace {

class BlindPort final : public torl::GStatePort {
public:
    BlindPort() : GStatePort(objectClass()) {}

    void Show(vorn::VUSKContainer, std::uint32_t, std::uint64_t) override {}

private:
    static const vusk::Class& objectClass() {
        static const vusk::Class portClass("BlindPort", portMethods(), stateMethods());
        return portClass;
    }

    void paintFill(torl::Outline, torl::FillRule) override {}
    void paintStroke(torl::Outline) override {}
    void paintImage(torl::Image&, const torl::Matrix&) override {}
    void paintShading(torl::Paint&, const torl::Matrix&) override {}
    // Reads every byte, so that a comment whose bytes are gone does not pass unseen.
    void addComment(const void* record, std::uint32_t size) override {
        const auto* bytes = static_cast<const std::uint8_t*>(record);
        fCommentSum = std::accumulate(bytes, bytes + size, fCommentSum);
    }
    void settle() override {}

    std::uint8_t fCommentSum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small enough that most inputs are read in pieces, and some of their records on their own.
    constexpr krv::Reading kSmallPieces{.keptSize = 2048, .pieceSize = 256};
    try {
        const auto read = [=](std::uint64_t offset, std::span<std::uint8_t> into) {
            const std::size_t count = std::min<std::size_t>(into.size(), size - offset);
            std::copy_n(data + offset, count, into.begin());
            return count;
        };
        const krv::Page page(size, read, kSmallPieces);
        const krv::PlayOptions options{{0, 0, 612, 792}, {96, 96}, false, true};
        krv::Warnings warnings;
        krv::play(page, options, *vusk::make<BlindPort>(), *vusk::make<qw::FontSet>(), warnings);
    } catch (const krv::Refusal&) {
    }
    return 0;
}
