/*
 * Reads an Office application's version from the CurVer entry of its ProgID in the registry,
 * without starting the application.
 */
#include "structure/tags/office_version.h"

#include <charconv>

#include "platform/registry.h"
#include "platform/text.h"

namespace vorn {

double OfficeAppVersion(VornDocType docType) {
    const std::u16string progId = docType == VornDocType::Excel        ? u"Excel.Application"
                                  : docType == VornDocType::PowerPoint ? u"PowerPoint.Application"
                                                                       : u"Word.Application";
    const std::u16string path = u"SOFTWARE\\Classes\\" + progId + u"\\CurVer";
    const auto current = platform::RegistryKey{platform::Hive::LocalMachine, path}.readText();
    // Also keeps the substr below within the text. "Word.Application.16" is cut after 17
    // characters, leaving "16".
    if (!current || current->size() <= progId.size()) return 0;

    // The value is the ProgID, a dot and the version.
    const std::string number = platform::toAnsi(current->substr(progId.size() + 1));
    double version = 0;
    // Ignores the locale, and leaves version at 0 when no number can be read.
    std::from_chars(number.data(), number.data() + number.size(), version);
    return version;
}

}  // namespace vorn
