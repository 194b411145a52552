/*
 * Gives the settings tests their fixture, short ways to write settings as text, and comparisons by
 * printed form. Text passes through settingsOf into a dictionary, which Job completes and opens to
 * the typed accessors, and show turns results back into text. The atoms and the Setmoor binding
 * must be set up before any of this, which the fixture does for each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "interfaces/setmoor/setmoor.h"
#include "settings/accessor/common_settings_helper.h"
#include "settings/defaults.h"
#include "settings/namespaces.h"
#include "settings/settings_atoms.h"
#include "settings/text_codecs.h"
#include "standins/suite/setmoor/job_options.h"
#include "tests/support/bound_client.h"

namespace vorn::test {

using namespace NUBHelpers;

class SettingsTest : public BoundClientTest {
public:
    SettingsTest() {
        InitSettingsAtoms();
        SetmoorInitialize(vusk::lookup);
    }
    ~SettingsTest() override {
        // Teardown runs in the reverse order of the constructor.
        SetmoorTerminate();
        ReleaseSettingsAtoms();
    }
};

// The entries of a job-options file, without the outer brackets.
inline CNUBDictPlus settingsOf(const std::string& entries) {
    // A parse problem is recorded as a failure but does not stop the test, since a function that
    // returns a value cannot use the ASSERT macros.
    const nub::Parsed parsed = setmoor::parseJobOptions("<" + entries + ">");
    EXPECT_EQ(parsed.problem, "") << entries;
    return CNUBDictPlus(CNUBObject(parsed.value.get()));
}

inline CNUBObject valueOf(const std::string& text) { return settingsOf("value " + text).Get("value"); }

// Equal values give equal texts.
inline std::string show(const CNUBObject& value) {
    return value ? nub::toText(*vusk::cast<nub::Value>(value.object())) : "nothing";
}

// A decoded text setting, of either kind.
inline std::string textOf(const CNUBObject& text) {
    const std::string shown = show(text);
    // A value that does not convert to a CNUBString falls back on its printed form, where an empty
    // string shows as "()".
    return CNUBString(text, kNoError) ? CNUBString(text).Get() : shown == "()" ? "" : shown;
}

inline void expectEntries(const CNUBDict& dict, const std::string& entries) {
    const CNUBDict expected = settingsOf(entries);
    // Keys that the expectation does not name are ignored, and an empty expectation checks
    // nothing.
    for (const CVUSKStringAtom& key : expected.Keys())
        EXPECT_EQ(show(dict.Get(key)), show(expected.Get(key))) << key.view();
}

// An "OtherNamespaces" entry with one element.
inline std::string halvorumWith(const std::string& entries) {
    return " OtherNamespaces [< Namespace [(Quennel) (Halvorum) (2.0)] " + entries + ">] ";
}

// Settings with an accessor over them, initialised as the converter does it.
struct Job : CommonSettingsHelper {
    explicit Job(const std::string& entries) : Job(settingsOf(entries)) {}
    // The base class is initialised before root, so it takes its arguments from the parameter and
    // not from the member.
    explicit Job(const CNUBDictPlus& dict)
        : CommonSettingsHelper(dict, dict.Get("sRGBProfile"), dict.Get("CalGrayProfile"), dict.Get("CalRGBProfile"),
                               dict.Get("CalCMYKProfile"), kClientEngine),
          root(dict) {}

    CNUBDict shared() const { return findNamespace(root, "Halvorum"); }

    const CNUBDictPlus root;
};

}  // namespace vorn::test
