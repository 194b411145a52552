// The settings library's entry points and its one working interface.
#include "interfaces/setmoor/setmoor.h"
#include "standins/suite/setmoor/job_options.h"
#include "standins/suite/setmoor/schema.h"
#include "standins/suite/vusk/buffer.h"

namespace setmoor {
namespace {

using vusk::VUSKContainer;

// The schema is interpreted only when someone asks for the violations.
struct Settings : vusk::Object {
    // A null schema becomes an empty string, because a std::string must not be built from a null
    // pointer.
    Settings(nub::Dict* values, const char* schemaText) : dictionary(values), schema(schemaText ? schemaText : "") {}

    // Holding a reference keeps the dictionary alive once newFromStream's parse result has gone
    // out of scope.
    const vusk::Ref<nub::Dict> dictionary;
    const std::string schema;
};

// Always gives null, so that a caller can report the cause and fail in one statement.
VUSKContainer refuse(const std::string& cause) {
    vusk::report(vusk::Severity::Failure, std::string(vusk::kAboutJobOptions) + cause);
    return nullptr;
}

// An object that is not a dictionary gives null without a report. On success, disown() passes the
// new object's reference to the caller.
VUSKContainer newFromDict(VUSKContainer dictionary, const char* schema) {
    auto* values = vusk::cast<nub::Dict>(dictionary);
    return values ? vusk::make<Settings>(values, schema).disown() : nullptr;
}

VUSKContainer newFromStream(VUSKContainer stream, const char* schema) {
    const std::optional<std::string> text = vusk::readAll(stream);
    if (!text) return refuse("cannot be read");

    const nub::Parsed parsed = parseJobOptions(*text);
    if (!parsed.value) return refuse("line " + std::to_string(parsed.line) + ": " + parsed.problem);
    return newFromDict(parsed.value.get(), schema);
}

// Unlike the makers above, this hands out the pointer without disowning anything: the settings
// object keeps its reference.
VUSKContainer getSettings(VUSKContainer object) {
    const auto* settings = vusk::cast<Settings>(object);
    return settings ? settings->dictionary.get() : nullptr;
}

// Null means that the object is no settings object, while an empty array means that no violation
// was found. A schema that cannot be read shows up as an entry of the array.
VUSKContainer isSetmoorValid(VUSKContainer object) {
    const auto* settings = vusk::cast<Settings>(object);
    if (!settings) return nullptr;

    auto problems = vusk::make<nub::Array>();
    for (std::string& violation : findViolations(*settings->dictionary, settings->schema)) {
        problems->value.emplace_back(vusk::make<nub::String>(std::move(violation)));
    }
    return problems.disown();
}

}  // namespace
}  // namespace setmoor

std::int32_t vorn::SetmoorInitialize(VUSKGetProcAddress lookup) {
    if (!lookup) return 0;

    _t_SetmoorInterface procs;
    procs.NewFromStream = setmoor::newFromStream;
    procs.NewFromDict = setmoor::newFromDict;
    procs.GetSettings = setmoor::getSettings;
    procs.IsSetmoorValid = setmoor::isSetmoorValid;
    vusk::offer(procs);
    vusk::offer<_t_SetmoorStatics>();
    return 1;
}

// Undoes what SetmoorInitialize offered, by the names of the same two interfaces.
void vorn::SetmoorTerminate() {
    vusk::withdraw(_t_SetmoorInterface::kName);
    vusk::withdraw(_t_SetmoorStatics::kName);
}
