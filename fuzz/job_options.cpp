// Job options, from the bytes of the file through upgrade and merge to validation with its repairs.
#include <cstdlib>

#include "binding/objects/setmoor.h"
#include "settings/accessor/common_settings_helper.h"
#include "settings/schema.h"
#include "settings/settings_atoms.h"
#include "settings/validation/warnings.h"
#include "standins/suite/vusk/registry.h"

namespace {

using namespace vorn;
using namespace vorn::NUBHelpers;

// Kept apart from the entry point so that the file, settings and helper are destroyed before that
// terminates the libraries and counts live objects.
void use(std::span<const std::byte> bytes) {
    const CVUSKSharedBuffer buffer = NewSharedBuffer(bytes.size());
    std::ranges::copy(bytes, buffer.bytes().begin());
    const CSetmoor file = CSetmoor::NewFromStream(NewPositionableBufferStream(buffer), JobOptionsSchemaText);
    // Bytes that yield no job options are an ordinary outcome, not a failure.
    if (!file) return;

    const CNUBDict settings(file.GetSettings());
    CommonSettingsHelper helper(settings, settings.Get("sRGBProfile"), settings.Get("CalGrayProfile"),
                                settings.Get("CalRGBProfile"), settings.Get("CalCMYKProfile"), kClientEngine);
    helper.GetDescription(1);
    helper.GetColorImageCompression();
    helper.GetMonoImageCompression();
    for (const std::uint32_t pass : {kSchemaPass, kCatastrophicPass, kOverridePass, kIgnorePass}) {
        // Each pass stands alone as both pass arguments; an odd or even input size varies the
        // first.
        helper.Validate(bytes.size() % 2, kCMYKDocument, false, kClientTwo, pass, pass, nullptr);
    }
}

}  // namespace

// Sets the bindings up and tears them down again for each input. The do-nothing reporter stays
// until teardown is done; any object alive after that aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vusk::controls().setReporter([](vusk::Severity, std::string_view) {});
    if (!InitBindingClient(vusk::lookup) || !SetmoorInitialize(vusk::lookup)) std::abort();
    use(std::as_bytes(std::span(data, size)));
    SetmoorTerminate();
    ReleaseSettingsAtoms();
    TermBindingClient();
    vusk::controls().setReporter({});
    if (vusk::controls().liveCounts().objects != 0) std::abort();
    return 0;
}
