/*
 * Runs conversions through the one add-in of the process and builds the documents that the tests
 * feed to it. Every conversion ends up in the `tryConvert` that takes an application: it counts
 * the live objects before and after, and checks that a PDF exists exactly when there is no
 * failure. `convert` adds a test failure with the cause if the conversion failed. The add-in is
 * made on first use and kept until all tests have run, so its state carries over from one
 * conversion to the next.
 */
#include "tests/conversion_support/conversion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/live_objects.h"
#include "standins/addin/pdf/testing.h"
#include "standins/office/description_file.h"
#include "tests/support/folders.h"

namespace vorn::test {
namespace {

// The add-in is built from the installation, so the installation is declared first, and for the
// same reason destroyed last.
struct Product {
    addin::Installation installation{buildDir()};
    addin::AddIn addIn{installation};
};

std::unique_ptr<Product> gProduct;

// The engine is unloaded after the last test, while the libraries' own statics still stand.
struct Unloader : testing::Environment {
    void TearDown() override { gProduct.reset(); }
};
// GoogleTest takes ownership of the environment, so it must not be deleted here. The initialiser
// registers it before `main` begins.
[[maybe_unused]] const auto* const kUnloader = testing::AddGlobalTestEnvironment(new Unloader);

constexpr platform::RegistryKey kFeatureKey{platform::Hive::LocalMachine,
                                            u"Software\\Quennel\\Lumbrel Pellow\\Orv\\FeatureState"};

// Only makes up a name. One count serves all extensions, as in 1.pdf and then 2.joboptions, so no
// name comes twice in a process.
std::filesystem::path newScratchFile(std::string_view extension) {
    static int count = 0;
    return scratchDir() / (std::to_string(++count) + std::string(extension));
}

office::Calls callsOf(const std::vector<emf::Page>& pages) {
    office::Calls calls;
    for (const emf::Page& drawn : pages) calls.push_back(page(drawn));
    return calls;
}

}  // namespace

addin::AddIn& addIn() {
    if (!gProduct) gProduct = std::make_unique<Product>();
    return gProduct->addIn;
}

// Atoms and memory blocks are left out: the engine's caches keep some until it is unloaded.
std::map<std::string, long> liveThings() {
    const vusk::LiveCounts suite = addIn().suiteControls().liveCounts();
    return {
        {"suite objects", suite.objects},
        {"suite errors", suite.errors},
        {"suite buffers", suite.buffers},
        {"host objects", static_cast<long>(addin::pdf::liveCount())},
        {"host frames", static_cast<long>(addin::pdf::openFrameCount())},
        {"automation objects", static_cast<long>(office::Object::liveCount())},
        {"system objects", static_cast<long>(platform::liveSystemObjects().value_or(0))},
    };
}

Conversion tryConvert(office::Application& application, addin::Request request) {
    Conversion made{{}, newScratchFile(".pdf")};
    // The caller's callback moves into the new one, which notes the progress first and then asks
    // the caller's whether to go on. Without a caller's callback the answer is yes.
    request.onProgress = [&made, goOn = std::move(request.onProgress)](const addin::Progress& progress) {
        made.progress.push_back(progress);
        return !goOn || goOn(progress);
    };

    // Taking the count starts the engine if need be, so what it makes at its start is not mistaken
    // for a leak.
    const auto before = liveThings();
    // Assigns only the Outcome part, since `progress` has been filled during the call and `pdf` is
    // already set.
    static_cast<addin::Outcome&>(made) = addIn().convert(application, request, made.pdf);
    EXPECT_EQ(liveThings(), before) << "The conversion leaked.";
    EXPECT_EQ(std::filesystem::exists(made.pdf), !made.failure);
    return made;
}

Conversion tryConvert(office::Description description, addin::Request request) {
    // The temporary application lives until the call returns, so it is in both counts and does not
    // look like a leak.
    return tryConvert(*office::Application::open(std::move(description)), std::move(request));
}

Conversion convert(office::Application& application, addin::Request request) {
    Conversion made = tryConvert(application, std::move(request));
    if (made.failure) {
        ADD_FAILURE() << "Code " << static_cast<unsigned>(made.code) << ", " << made.failure->file << ": "
                      << made.failure->cause;
    }
    return made;
}

Conversion convert(office::Description description, addin::Request request) {
    return convert(*office::Application::open(std::move(description)), std::move(request));
}

office::Page page(const emf::Page& drawn) { return {.bytes = drawn.bytes()}; }

office::Page pageSaying(std::u16string_view text) { return page(emf::Page().font({}).text({72, 90}, text)); }

office::Description wordDocument(const std::vector<emf::Page>& pages) { return {.calls = callsOf(pages)}; }

office::Description workbook(const std::vector<emf::Page>& pages) {
    return {.application = office::Kind::Excel, .sheets = {{.calls = callsOf(pages)}}};
}

office::Description presentation(const std::vector<emf::Page>& pages) {
    office::Description description{.application = office::Kind::PowerPoint};
    for (const emf::Page& drawn : pages) description.slides.push_back({.calls = {page(drawn)}});
    return description;
}

office::Description example(std::string_view name) {
    return office::readDescription(sourceDir() / "examples" / name / "export.json");
}

bool haveSamples() { return std::filesystem::exists(sharedDir() / "samples"); }

office::Description sample(std::string_view name) {
    return office::readDescription(sharedDir() / "samples" / name / "export.json");
}

std::filesystem::path jobOptionsFile(std::string_view text) {
    const std::filesystem::path file = newScratchFile(".joboptions");
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::filesystem::path preset(std::string_view name) {
    return sourceDir() / "presets" / (std::string(name) + ".joboptions");
}

FeatureSwitch::FeatureSwitch(std::u16string name, bool on) : fName(std::move(name)) {
    // The private registry comes with the add-in, so it has to be there before the write.
    addIn();
    kFeatureKey.writeDword(fName, on);
}

// Removes the value instead of restoring an earlier one, so switches of the same name must not be
// nested.
FeatureSwitch::~FeatureSwitch() { kFeatureKey.erase(fName); }

}  // namespace vorn::test
