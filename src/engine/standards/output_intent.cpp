#include "engine/standards/output_intent.h"

#include "engine/standards/icc_color_space.h"
#include "engine/standards/identification.h"
#include "host/frame.h"

namespace vorn {

bool writeOutputIntent(host::ObjectDocument objects, PDFConformance code, const OutputIntentRecord& record) {
    if (!isPdfA(code) && !isPdfX(code)) return true;
    return host::guarded([&] {
        const host::Object catalog = objects.catalog();
        if (!catalog.has("OutputIntents"_atom)) {
            catalog.put("OutputIntents"_atom, objects.newArray(1, host::Storage::Indirect));
        }

        const host::Object intent = objects.newDictionary(7);
        const auto putText = [&](host::Atom key, const std::optional<std::string>& text) {
            if (text) intent.put(key, objects.newString(*text));
        };
        if (const host::Object profile = makeIccProfileStream(objects, record.profile)) {
            intent.put("DestOutputProfile"_atom, profile);
        }
        putText("Info"_atom, record.info);
        putText("OutputCondition"_atom, record.outputCondition);
        putText("OutputConditionIdentifier"_atom, record.outputConditionIdentifier);
        putText("RegistryName"_atom, record.registryName);
        intent.put("S"_atom, objects.newName(isPdfA(code) ? "GTS_PDFA1"_atom : "GTS_PDFX"_atom));
        intent.put("Type"_atom, objects.newName("OutputIntent"_atom));
        catalog.get("OutputIntents"_atom).append(intent);
    });
}

}  // namespace vorn
