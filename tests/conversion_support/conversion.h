// Real conversions, by the engine as a loaded library:
//
//     const Conversion made = convert(wordDocument({emf::Page().text({72, 90}, u"Hello")}), {.links = false});
//     EXPECT_THAT(pdfText(made.pdf), HasSubstr("Hello"));
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "examples/writer/page.h"
#include "standins/addin/automation/addin.h"
#include "tests/pdf_support/readers.h"

namespace vorn::test {

using Code = VornConvertResultCode;

struct Conversion : addin::Outcome {
    std::filesystem::path pdf;  // In the test's scratch folder. Exists unless there is a failure.
    std::vector<addin::Progress> progress;
};

// These fail the test when the conversion leaves anything alive or a frame pushed. The first two also fail it, with the
// cause, unless a PDF is saved.
Conversion convert(office::Description description, addin::Request request = {});
Conversion convert(office::Application& application, addin::Request request = {});
Conversion tryConvert(office::Description description, addin::Request request = {});
Conversion tryConvert(office::Application& application, addin::Request request = {});

office::Page page(const emf::Page& drawn);
// A page that shows nothing but this text.
office::Page pageSaying(std::u16string_view text);

// A document of these pages; the workbook has them on one sheet, and the presentation one on each slide.
office::Description wordDocument(const std::vector<emf::Page>& pages);
office::Description workbook(const std::vector<emf::Page>& pages);
office::Description presentation(const std::vector<emf::Page>& pages);

// "report", "workbook" or "presentation" of examples/.
office::Description example(std::string_view name);

// "word", "excel" or "powerpoint" of the samples beside the repository. Skip the test unless `haveSamples()`.
bool haveSamples();
office::Description sample(std::string_view name);

// For `Request::jobOptions`: a file with this text, or one of presets/ by its name without extension.
std::filesystem::path jobOptionsFile(std::string_view text);
std::filesystem::path preset(std::string_view name);

// The process's one add-in, and with it the private registry. They are made at the first call.
addin::AddIn& addIn();

// How many there are of each kind of thing that a conversion could leak.
std::map<std::string, long> liveThings();

// Sets a feature switch for as long as it lives.
class FeatureSwitch {
public:
    FeatureSwitch(std::u16string name, bool on);
    FeatureSwitch(const FeatureSwitch&) = delete;
    ~FeatureSwitch();

private:
    std::u16string fName;
};

}  // namespace vorn::test
