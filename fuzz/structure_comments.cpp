// Converts pages whose comments, with a little drawing between them, come from the input. Whatever they say, the
// conversion succeeds and its structure tree is sound; only content whose parent never came may be left without owner.
#include "examples/writer/page.h"
#include "fuzz/conversion.h"
#include "tests/pdf_support/tags.h"

namespace {

// `Count` is the divisor that maps a byte to a step: 8 % 7 = 1 gives `BoldText`.
enum class Step { Text, BoldText, ArialText, Fill, NextPage, AskForSecondAttempt, Comment, Count };

class Input {
public:
    explicit Input(std::span<const std::byte> bytes) : fBytes(bytes) {}

    bool atEnd() const { return fBytes.empty(); }
    // Gives 0 once the input has run out, so that any input, however short, makes a full
    // description.
    unsigned byte() { return atEnd() ? 0 : std::to_integer<unsigned>(take(1)[0]); }
    // Hands out fewer bytes than asked for when fewer are left.
    std::span<const std::byte> take(std::size_t count) {
        const auto taken = fBytes.first(std::min(count, fBytes.size()));
        fBytes = fBytes.subspan(taken.size());
        return taken;
    }

private:
    std::span<const std::byte> fBytes;
};

office::Calls readCalls(Input& input) {
    constexpr unsigned kFirstKind = 513, kKinds = 20;
    // One node encloses all the pages; it is closed after the last.
    office::Calls calls = {office::BeginNode{.id = 1, .type = 11, .content = true}};
    emf::Page page;
    while (!input.atEnd()) {
        switch (static_cast<Step>(input.byte() % static_cast<unsigned>(Step::Count))) {
            case Step::Text: page.font({}).text({72, 90}, u"x"); break;
            case Step::BoldText: page.font({.bold = true}).text({72, 90}, u"x"); break;
            case Step::ArialText: page.font({.face = u"Arial"}).text({72, 90}, u"x"); break;
            case Step::Fill: page.fill({0, 0, 9, 9}, 0); break;
            case Step::NextPage: calls.push_back(office::Page{{}, std::exchange(page, emf::Page()).bytes()}); break;
            case Step::AskForSecondAttempt: page.embeddedPostScript({0, 0, 9, 9}); break;
            default: {
                // Kinds 513 to 532. The next byte gives the length, up to 255, and `take` cuts it
                // to what is left.
                emf::Fields comment = emf::structComment(kFirstKind + input.byte() % kKinds);
                page.comment(comment.raw(input.take(input.byte())));
            }
        }
    }
    // The page in hand is added even when nothing was drawn, so there is at least one.
    calls.insert(calls.end(), {office::Page{{}, page.bytes()}, office::EndNode()});
    return calls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path pdf = vorn::test::buildDir() / "structure_comments.pdf";

    Input input(std::as_bytes(std::span(data, size)));
    const unsigned mode = input.byte();
    // The low two bits choose the application: 0 to 3 give kinds 1, 2, 3 and 1.
    office::Description description{.application = static_cast<office::Kind>(1 + mode % 4 % 3)};
    description.calls = readCalls(input);
    // The same calls go in as a sheet and a slide, so that each application has them to convert.
    description.sheets = {{.name = u"Sheet", .calls = description.calls}};
    description.slides = {{.calls = description.calls}};

    const addin::Outcome outcome = fuzz::convert(description, {.refinement = !(mode & 4)}, pdf);
    fuzz::require(!outcome.failure, outcome.failure ? outcome.failure->cause : "");
    for (const std::string& problem : vorn::test::structureProblems(pdf)) {
        // A missing owner is the one problem let through.
        fuzz::require(problem.find("has no owner") != problem.npos, problem);
    }
    return 0;
}
