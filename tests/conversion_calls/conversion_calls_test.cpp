// What the suite's libraries receive while the engine converts a tagged Word document with colour conversion, each proc
// registered under the names and the signature that the library documents, and passing the call on to the stand-in.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "tests/binding/pinned.h"
#include "tests/conversion_support/conversion.h"

namespace vorn::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;

using Release = void (*)(void* client);
using Report = void (*)(void* client, VUSKContainer condition, VUSKContainer detail);
using Resolve = std::uint32_t (*)(void* client, VUSKContainer condition, VUSKContainer detail);

// The PDF port.
using NewResources = Pinned<"TORLSolluxResourcesInterface", "NewSolluxResources", "TORLSolluxResourcesNewProc",
                            VUSKContainer(VUSKContainer settings)>;
using NewResourcesV2 = Pinned<"TORLSolluxResourcesInterface", "NewSolluxResourcesV2", "TORLSolluxResourcesNewProcV2",
                              VUSKContainer(VUSKContainer settings)>;
using NewResourcesV3 = Pinned<"TORLSolluxResourcesInterface", "NewSolluxResourcesV3", "TORLSolluxResourcesNewProcV3",
                              VUSKContainer(VUSKContainer settings)>;
using NewResourcesV4 = Pinned<"TORLSolluxResourcesInterface", "NewSolluxResourcesV4", "TORLSolluxResourcesNewProcV4",
                              VUSKContainer(VUSKContainer settings)>;
using RegisterBlending = Pinned<"TORLSolluxResourcesInterface", "RegisterDefaultBlendingColorSpace",
                                "TORLSolluxResourcesRegisterDefaultBlendingColorSpaceProc",
                                VUSKErrorRef(VUSKContainer resources, VUSKContainer space)>;
using Commit = Pinned<"TORLSolluxResourcesInterface", "Commit", "TORLSolluxResourcesCommitProc",
                      VUSKErrorRef(VUSKContainer resources)>;
using NewPort = Pinned<"TORLPDFNewPortInterface", "NewPort", "TORLSolluxNewPortProc",
                       VUSKContainer(VUSKContainer resources, void* content)>;
using BeginContent = Pinned<"TORLPDFNewPortInterface", "BeginHostContent", "TORLSolluxBeginHostContentProc",
                            VUSKErrorRef(VUSKContainer port)>;
using EndContent = Pinned<"TORLPDFNewPortInterface", "EndHostContent", "TORLSolluxEndHostContentProc",
                          VUSKErrorRef(VUSKContainer port, void** ended)>;
using NewStrategist = Pinned<"TORLSolluxErrorStrategistInterface", "NewTORLSolluxErrorStrategist",
                             "TORLSolluxErrorStrategistNewProc", VUSKContainer(VUSKContainer resolver)>;
using AttachObserver =
    Pinned<"TORLSolluxErrorStrategistInterface", "AttachObserver", "TORLSolluxErrorStrategistAttachObserver",
           VUSKErrorRef(VUSKContainer strategist, VUSKContainer observer, std::uint64_t, std::uint64_t)>;
using NewObserver = Pinned<"NewTORLSolluxErrorObserverInterface", "NewExternalTORLSolluxErrorObserver",
                           "NewExternalTORLSolluxErrorObserverProc",
                           VUSKContainer(void* client, Release release, Report warning, Report fatalError)>;
using NewResolver =
    Pinned<"NewTORLSolluxErrorResolverInterface", "NewExternalTORLSolluxErrorResolver",
           "NewExternalTORLSolluxErrorResolverProc", VUSKContainer(void* client, Release release, Resolve resolve)>;

// The job options.
using NewBuffer = Pinned<"VUSKSharedBuffInterface", "NewBuffer", "VUSKSharedBuffNewBufferV3Proc",
                         VUSKSharedBuffer(std::uint64_t size, void* data, Release deleter, void*, void*)>;
using NewBufferStream =
    Pinned<"VUSKStreamFactoryInterface", "NewPositionableBufferStream", "VUSKNewPositionableBufferStreamProc",
           VUSKErrorRef(VUSKContainer* stream, VUSKSharedBuffer buffer)>;
using NewFromStream = Pinned<"SetmoorInterface", "NewFromStream", "SetmoorNewFromStreamProc",
                             VUSKContainer(VUSKContainer stream, const char* schema)>;
using GetSettings =
    Pinned<"SetmoorInterface", "GetSettings", "SetmoorGetSettingsProc", VUSKContainer(VUSKContainer settings)>;
using Put = Pinned<"NUBDictInterface", "Put", "NUBDictPutProc",
                   void(VUSKContainer dictionary, VUSKAtom key, VUSKContainer value)>;
using MakeString = Pinned<"ZYNInterface2", "MakeString", "ZYN_MakeStringProc2",
                          std::uint32_t(void** string, const char* bytes, const char16_t* units)>;
using ProfileFromDescription = Pinned<"ZYNInterface2", "ProfileFromDescription", "ZYN_ProfileFromDescriptionProc2",
                                      std::uint32_t(void** profile, void* description)>;

// The pipeline.
using NewMgr = Pinned<"WXLineMgrInterface", "NewMgr", "WXLineMgrNewProc", VUSKContainer()>;
using AppendSegment = Pinned<"WXLineMgrInterface", "AppendSegment", "WXLineMgrAppendSegment",
                             void(VUSKContainer manager, VUSKContainer segment)>;
using Install = Pinned<"WXLineMgrInterface", "InstallInTORLPort", "WXLineMgrInstallInTORLPort",
                       void(VUSKContainer manager, VUSKContainer port)>;
using u8 = std::uint8_t;
using PatternDecoder = Pinned<"WXLineMgrInterface", "CreatePatternDecoderSegment",
                              "WXLineMgrCreatePatternDecoderSegmentV3", VUSKContainer(u8, u8)>;
using Downsample =
    Pinned<"WXLineMgrInterface", "CreateImageDownsampleSegment", "WXLineMgrCreateImageDownsampleSegment2",
           VUSKContainer(const void* settings, std::uint32_t size)>;
using ProcessConv = Pinned<"WXLineMgrInterface", "CreateProcessConvSegment", "WXLineMgrCreateProcessConvSegmentV2",
                           VUSKContainer(VUSKContainer space, VUSKContainer options, u8, u8, u8, u8, u8, u8, u8)>;
using TagUntag = Pinned<"WXLineMgrInterface", "CreateTagUntagSegment", "WXLineMgrCreateTagUntagSegmentV2",
                        VUSKContainer(VUSKContainer options, u8, u8, u8, u8, u8, VUSKContainer handler)>;
using PatternCollector = Pinned<"WXLineMgrInterface", "CreatePatternCollectorSegment",
                                "WXLineMgrCreatePatternCollectorSegment", VUSKContainer()>;
using NewBasicColorSegment = Pinned<"NewWXLineSegmentInterface", "NewBasicWXColorConvSegment",
                                    "NewBasicWXColorConvSegmentProc", VUSKContainer()>;
using NewExternalColorSegment =
    Pinned<"NewWXLineSegmentInterface", "NewExternalWXColorConvSegment", "NewExternalWXColorConvSegmentProcV4",
           VUSKContainer(void* client, VUSKContainer basic, VUSKContainer options, std::uint32_t first,
                         std::uint32_t second, const void* lineCallbacks, const void* colorCallbacks)>;
using NewConstantServer = Pinned<"TORLNewPaintInterface", "NewConstantServer", "TORLNewConstantServerProcV3",
                                 VUSKErrorRef(VUSKContainer* paint, VUSKContainer space, const float* values)>;

// What reaches the PDF port's own methods, under a layer that the test puts on each new page port.
using PortRect = Pinned<"PinnedPagePort", "Rect", "TORLPortRectProc",
                        VUSKErrorRef(VUSKContainer port, float x0, float y0, float x1, float y1)>;
using PortClip = Pinned<"PinnedPagePort", "Clip", "TORLPortClipProcV2", VUSKErrorRef(VUSKContainer port)>;
// The hooks below capture nothing, so what they note down stands at namespace scope. This one
// holds the port and the method's name for each Rect and Clip, in the order of the calls across
// all page ports.
std::vector<std::pair<VUSKContainer, std::string>> gPortCalls;

// The streams themselves: the proc answers with an error and gives the stream through its first
// parameter, so `results` does not have it.
std::vector<VUSKContainer> gMadeStreams;
// The sizes that the line block and the colour block declare, in that order, one pair for each
// external colour segment.
std::vector<std::pair<std::uint32_t, std::uint32_t>> gCallbackSizes;
// The three components of the latest constant only, as each call replaces those of the one before.
std::vector<float> gConstantValues;
// What MakeString put in its out-parameter, kept so that a profile's description can later be
// recognised by its address.
std::vector<void*> gMadeStrings;
// What stood in the caller's place after each EndHostContent, or null if no address was passed.
std::vector<void*> gEndedContents;
// The key as text, with the dictionary that it was put into. The value is not kept here;
// `Put::arguments<2>()` has it.
std::vector<std::pair<std::string, VUSKContainer>> gPuts;

// Each test runs a whole conversion and then reads what the pins recorded. `calls`, `arguments`
// and `results` cover plain parameters and return values; the hooks set in the constructor cover
// what lies behind a pointer, which has to be read while the call is going on. The body of the
// constructor runs after the members are initialised, so the engine is started and the procs are
// pinned before a hook is set.
class ConversionCalls : public testing::Test {
protected:
    // GoogleTest makes a new fixture for every test, but the lists are global, so without clearing
    // them a test would also see the calls of the tests before it.
    ConversionCalls() {
        gMadeStreams.clear();
        gCallbackSizes.clear();
        gConstantValues.clear();
        gMadeStrings.clear();
        gEndedContents.clear();
        gPuts.clear();
        // Read after the call, since the out-parameter has no stream in it until the proc has
        // returned.
        NewBufferStream::after = [](VUSKContainer* stream, VUSKSharedBuffer) { gMadeStreams.push_back(*stream); };
        NewExternalColorSegment::inspect = [](void*, VUSKContainer, VUSKContainer, std::uint32_t, std::uint32_t,
                                              const void* line, const void* color) {
            // Each block begins with its size in bytes.
            gCallbackSizes.emplace_back(*static_cast<const std::uint32_t*>(line),
                                        *static_cast<const std::uint32_t*>(color));
        };
        // The values lie in the caller's array, so they are copied during the call; the recorded
        // pointer may not be good for reading afterwards.
        NewConstantServer::inspect = [](VUSKContainer*, VUSKContainer, const float* values) {
            gConstantValues.assign(values, values + 3);
        };
        MakeString::after = [](void** string, const char*, const char16_t*) { gMadeStrings.push_back(*string); };
        // A null address is noted as a null content, so that the test reports it as a failed
        // expectation instead of crashing here.
        EndContent::after = [](VUSKContainer, void** ended) { gEndedContents.push_back(ended ? *ended : nullptr); };
        Put::inspect = [](VUSKContainer dictionary, VUSKAtom key, VUSKContainer) {
            gPuts.emplace_back(vusk::textOf(key), dictionary);
        };
        gPortCalls.clear();
        // A page port's methods can only be pinned once the port exists. The hook looks up the
        // port's own Rect and Clip, makes them the procs that the pins pass on to, and then lays
        // the pinned interface over the port. The lookup has to come first: under the new layer it
        // could find the pins themselves, which would then call themselves without end.
        NewPort::after = [](VUSKContainer, void*) {
            const VUSKContainer port = NewPort::results.back();
            const vusk::Class& portClass = vusk::cast(port)->currentClass();
            PortRect::before = reinterpret_cast<PortRect::Proc>(portClass.find("Rect", "TORLPortRectProc"));
            PortClip::before = reinterpret_cast<PortClip::Proc>(portClass.find("Clip", "TORLPortClipProcV2"));
            // The name has to be the interface name in PortRect and PortClip, or the layer would
            // not lead to these pins.
            answerUnder(port, "PinnedPagePort");
        };
        // Rect and Clip write to one list because their separate `calls` could not show which of
        // the two came first.
        PortRect::inspect = [](VUSKContainer port, float, float, float, float) {
            gPortCalls.emplace_back(port, "Rect");
        };
        PortClip::inspect = [](VUSKContainer port) { gPortCalls.emplace_back(port, "Clip"); };
    }

    // A tagged document of three pages, the last of which has a gray fill in RGB; converted to sRGB.
    static Conversion convertReport() {
        // The example brings two pages and the call below adds the third. In 0x808080 all three
        // channels are 0x80, or 128, which is what the test of the constant gray relies on.
        office::Description report = example("report");
        report.calls.push_back(page(emf::Page().fill({72, 72, 200, 100}, 0x808080)));
        return convert(std::move(report), {.jobOptions = jobOptions()});
    }

    // Shared by the conversion and by the test that looks for a buffer of this file's size, so
    // both speak of the same file.
    static std::filesystem::path jobOptions() { return preset("smallest"); }

private:
    // Sollux registers its interfaces when the engine starts it, so the engine is started first.
    const bool fStarted = (addIn(), true);
    // Must stay below `fStarted`: members are initialised in the order of their declaration, and
    // the procs can only be pinned once they are registered. A proc that is missing from this list
    // is not recorded, so a new alias above needs its place here too.
    const Pins<NewResources, NewResourcesV2, NewResourcesV3, NewResourcesV4, RegisterBlending, Commit, NewPort,
               BeginContent, EndContent, NewStrategist, AttachObserver, NewObserver, NewResolver, NewBuffer,
               NewBufferStream, NewFromStream, GetSettings, Put, MakeString, ProfileFromDescription, NewMgr,
               AppendSegment, Install, PatternDecoder, Downsample, ProcessConv, TagUntag, PatternCollector,
               NewBasicColorSegment, NewExternalColorSegment, NewConstantServer, PortRect, PortClip>
        fPins;
};

// Follows the one resources object: from the settings that it is made of, through the blending
// space, to the commit.
TEST_F(ConversionCalls, TheResourcesAreMadeByTheSecondVersionAndTheBlendingSpaceAndCommitFollowThem) {
    convertReport();
    EXPECT_EQ(NewResources::count() + NewResourcesV3::count() + NewResourcesV4::count(), 0u);
    ASSERT_EQ(NewResourcesV2::count(), 1u);
    ASSERT_EQ(GetSettings::count(), 1u);
    // The settings are the ones that GetSettings returned, not the container that NewFromStream
    // made and that GetSettings was given.
    EXPECT_EQ(NewResourcesV2::argument<0>(), GetSettings::results.at(0));

    const VUSKContainer resources = NewResourcesV2::results.at(0);
    ASSERT_EQ(RegisterBlending::count(), 1u);
    EXPECT_EQ(RegisterBlending::argument<0>(), resources);
    // No pin records where the space comes from, so the test can only tell that there is one and
    // that the resources were not passed twice.
    EXPECT_NE(RegisterBlending::argument<1>(), nullptr);
    EXPECT_NE(RegisterBlending::argument<1>(), resources);
    // ElementsAre also fixes the number of calls: a second commit would fail, even of the same
    // resources.
    EXPECT_THAT(Commit::arguments<0>(), ElementsAre(resources));
}

// Follows the job options link by link: the buffer, the stream over it, the container read from
// the stream, and the settings taken from that. Every link is checked by handing the result of one
// call to the next.
TEST_F(ConversionCalls, TheSettingsComeFromABufferStreamOfTheWholeFileAndTheSchema) {
    convertReport();
    const auto size = std::filesystem::file_size(jobOptions());
    const auto sizes = NewBuffer::arguments<0>();
    // Other buffers may be made during a conversion, so the right one is found by its size. Its
    // position in `sizes` is also its position in `calls` and `results`, since all three follow
    // the order of the calls.
    const auto file = std::ranges::find(sizes, size);
    ASSERT_NE(file, sizes.end());
    const auto made = static_cast<std::size_t>(file - sizes.begin());
    // Only the size is given. With no data and no deleter, the file's bytes are not handed over by
    // this call.
    EXPECT_EQ(NewBuffer::calls.at(made), std::tuple(size, nullptr, nullptr, nullptr, nullptr));

    ASSERT_EQ(NewBufferStream::count(), 1u);
    EXPECT_EQ(NewBufferStream::argument<1>(), NewBuffer::results.at(made));
    ASSERT_EQ(NewFromStream::count(), 1u);
    EXPECT_EQ(NewFromStream::argument<0>(), gMadeStreams.at(0));
    // The schema, not the default settings: it defines types, among them these three.
    const std::string_view schema = NewFromStream::argument<1>();
    // The schema is read through the recorded pointer after the conversion has ended, so its text
    // has to outlive the conversion.
    for (const char* type : {"LocalizedMarksDict", "MarksOffsetType", "MarkWeightType"})
        EXPECT_NE(schema.find(type), std::string_view::npos) << type;
    EXPECT_THAT(GetSettings::arguments<0>(), ElementsAre(NewFromStream::results.at(0)));

    // The engine's own keys go into the settings themselves.
    for (const char* key : {"HostDoc", "ErrorStrategist", "AddCommentCallBack"}) {
        // Contains, because other keys are put as well. Comparing the pair ties the key to the
        // dictionary: the same key in another dictionary would not do.
        EXPECT_THAT(gPuts, testing::Contains(std::pair(std::string(key), GetSettings::results.at(0)))) << key;
    }
    // The settings are what keys are put into and never a value themselves, which also catches a
    // call with the two swapped.
    const auto putValues = Put::arguments<2>();
    EXPECT_THAT(putValues, Each(testing::Ne(GetSettings::results.at(0))));
}

// The resolver goes in when the strategist is made, while the observer is attached by a call of
// its own afterwards.
TEST_F(ConversionCalls, TheStrategistHoldsTheResolverAndIsToldOfTheObserver) {
    convertReport();
    ASSERT_EQ(NewResolver::count(), 1u);
    ASSERT_EQ(NewObserver::count(), 1u);
    const auto [resolverClient, resolverRelease, resolve] = NewResolver::calls.at(0);
    EXPECT_TRUE(resolverClient && resolverRelease && resolve);
    const auto [observerClient, observerRelease, warning, fatalError] = NewObserver::calls.at(0);
    EXPECT_TRUE(observerClient && observerRelease && warning && fatalError);
    // Both callbacks have the same type, so the compiler would accept one function passed for
    // both.
    EXPECT_NE(warning, fatalError);

    EXPECT_THAT(NewStrategist::arguments<0>(), ElementsAre(NewResolver::results.at(0)));
    ASSERT_EQ(AttachObserver::count(), 1u);
    // The strategist comes before the observer. Both are containers, so a swap would compile and
    // only show here. The two numbers after them are zero.
    EXPECT_EQ(AttachObserver::calls.at(0), std::tuple(NewStrategist::results.at(0), NewObserver::results.at(0), 0, 0));
}

// Matches calls by their position: the call number `page` of every proc that makes a part belongs
// to that page. This holds as long as the engine makes each part once for each page and in the
// order of the pages.
TEST_F(ConversionCalls, EachPageHasAPortOfTheResourcesAndAPipelineOfSixSegmentsInstalledInIt) {
    const Conversion made = convertReport();
    const std::size_t pages = 3;
    ASSERT_EQ(NewPort::count(), pages);
    ASSERT_EQ(NewMgr::count(), pages);
    ASSERT_EQ(Install::count(), pages);
    // For three pages that makes 18 calls, which the index `6 * page + segment` below runs through
    // from 0 to 17.
    ASSERT_EQ(AppendSegment::count(), 6 * pages);
    ASSERT_EQ(NewExternalColorSegment::count(), pages);
    const VUSKContainer resources = NewResourcesV2::results.at(0);
    for (std::size_t page = 0; page < pages; ++page) {
        const auto [portResources, content] = NewPort::calls.at(page);
        EXPECT_EQ(portResources, resources);
        // Content and resources are both plain pointers here, so the test makes sure that the
        // resources were not passed in both places.
        EXPECT_TRUE(content && content != resources);
        EXPECT_EQ(Install::calls.at(page), std::tuple(NewMgr::results.at(page), NewPort::results.at(page)));

        // The order of this list is the order in which the segments must be appended, whatever the
        // order in which they were made.
        const std::vector<VUSKContainer> segments = {
            PatternDecoder::results.at(page), NewExternalColorSegment::results.at(page),
            Downsample::results.at(page),     ProcessConv::results.at(page),
            TagUntag::results.at(page),       PatternCollector::results.at(page)};
        for (std::size_t segment = 0; segment < segments.size(); ++segment) {
            // For page 1 and segment 2 this is call 8, which must append the second page's
            // downsample segment to the second page's manager.
            EXPECT_EQ(AppendSegment::calls.at(6 * page + segment),
                      std::tuple(NewMgr::results.at(page), segments[segment]))
                << "page " << page << ", segment " << segment;
        }
    }

    // The arguments that the engine documents for each segment.
    EXPECT_THAT(PatternDecoder::calls, Each(std::tuple(u8{1}, u8{0})));
    // The size that goes with the settings block, which must be the same for every page.
    EXPECT_THAT(Downsample::arguments<1>(), Each(60u));
    EXPECT_THAT(Downsample::arguments<0>(), Each(testing::NotNull()));
    // The options of the first page serve as the measure: the process and the tag segments of all
    // pages must be given this same container.
    const VUSKContainer options = TagUntag::argument<0>();
    ASSERT_NE(options, nullptr);
    for (const auto& [space, spaceOptions, a, b, c, d, e, f, g] : ProcessConv::calls) {
        EXPECT_NE(space, nullptr);
        EXPECT_EQ(spaceOptions, options);
        // The seven bytes all have one type, so only their order tells them apart; a changed order
        // would compile without a word.
        EXPECT_EQ(std::tuple(a, b, c, d, e, f, g), std::tuple(0, 0, 1, 1, 0, 1, 0));
    }
    // Five zero bytes and no handler, on every page.
    EXPECT_THAT(TagUntag::calls, Each(std::tuple(options, 0, 0, 0, 0, 0, nullptr)));
}

// The external segment is the engine's own colour conversion and gets a basic segment to stand on.
// Each page has its own pair of them.
TEST_F(ConversionCalls, TheColourSegmentIsMadeAroundABasicOneWithTheOptionsOneAndZeroAndBothBlocks) {
    convertReport();
    ASSERT_EQ(NewExternalColorSegment::count(), 3u);
    ASSERT_EQ(NewBasicColorSegment::count(), 3u);
    for (std::size_t page = 0; page < 3; ++page) {
        const auto [client, basic, options, first, second, line, color] = NewExternalColorSegment::calls.at(page);
        EXPECT_NE(client, nullptr);
        EXPECT_EQ(basic, NewBasicColorSegment::results.at(page));
        // The argument of the call for this page, not of the first call, as the parameter in the
        // parentheses counts the calls.
        EXPECT_EQ(options, TagUntag::argument<0>(page));
        EXPECT_EQ(std::pair(first, second), std::pair(1u, 0u));
    }
    // 480 for the line block and 96 for the colour block, as each block itself declares. A
    // callback added to or dropped from a block changes its size and shows here.
    EXPECT_THAT(gCallbackSizes, Each(std::pair(480u, 96u)));
}

// The fill of the last page has the level 128 of 255 in each channel, so each of the three noted
// components must be 128 / 255, or about 0.502.
TEST_F(ConversionCalls, AnEqualRGBFillBecomesAConstantGrayOfTheSameLevel) {
    convertReport();
    // Each holds for an empty list, so without this check the last expectation would pass even if
    // no constant had been made.
    ASSERT_GE(NewConstantServer::count(), 1u);
    EXPECT_NE(NewConstantServer::argument<0>(), nullptr);
    EXPECT_NE(NewConstantServer::argument<1>(), nullptr);
    EXPECT_THAT(gConstantValues, Each(FloatEq(128 / 255.0f)));
}

// Checks that every piece of content that is begun is also ended, on one of the page ports, and
// with an address to end through.
TEST_F(ConversionCalls, MarkedContentEndsThroughTheAddressOfItsPlace) {
    convertReport();
    ASSERT_GE(BeginContent::count(), 1u);
    ASSERT_EQ(EndContent::count(), BeginContent::count());
    // Every port that the conversion made. Marked content on anything else, such as the resources,
    // is an error.
    const std::set<VUSKContainer> ports(NewPort::results.begin(), NewPort::results.end());
    for (const auto& [port] : BeginContent::calls) EXPECT_TRUE(ports.contains(port));
    for (const auto& [port, ended] : EndContent::calls) {
        EXPECT_TRUE(ports.contains(port));
        EXPECT_NE(ended, nullptr);
    }
    // Not only the address but also what stands there after the call must be something.
    EXPECT_THAT(gEndedContents, Each(testing::NotNull()));
}

// A description is first made as a string from bytes and then used to find a profile, so the test
// joins the two calls by the string's address.
TEST_F(ConversionCalls, ProfilesAreFoundByTheDescriptionsThatTheColourEngineMadeOfByteTexts) {
    convertReport();
    ASSERT_GE(ProfileFromDescription::count(), 3u);
    // The proc takes its text either as bytes or as UTF-16 units, and the engine must leave the
    // second one null in every call.
    for (const auto& [string, bytes, units] : MakeString::calls) {
        EXPECT_NE(string, nullptr);
        EXPECT_NE(bytes, nullptr);
        EXPECT_EQ(units, nullptr);
    }
    for (const auto& [profile, description] : ProfileFromDescription::calls) {
        EXPECT_NE(profile, nullptr);
        // The very object that MakeString gave, not just one with an equal text.
        EXPECT_THAT(gMadeStrings, testing::Contains(description));
    }
}

// The clip has to be set before the content, or what was drawn earlier could reach beyond the
// page. So the first two noted calls on each port must be the box and then the clip.
TEST_F(ConversionCalls, EachPageIsClippedToItsBoxInPointsThroughThePipelineBeforeAnythingIsDrawn) {
    convertReport();
    ASSERT_EQ(NewPort::count(), 3u);
    for (const VUSKContainer port : NewPort::results) {
        std::vector<std::string> first;
        for (const auto& [called, name] : gPortCalls) {
            // The list mixes the calls of all ports, so it is filtered by port. Later rectangles
            // belong to the page's content and are left out.
            if (called == port && first.size() < 2) first.push_back(name);
        }
        EXPECT_THAT(first, ElementsAre("Rect", "Clip"));
        // Finds the first Rect on this port, which the check above has shown to come before its
        // first Clip.
        const auto rect = std::ranges::find(PortRect::calls, port, [](const auto& call) { return std::get<0>(call); });
        ASSERT_NE(rect, PortRect::calls.end());
        const auto [called, x0, y0, x1, y1] = *rect;
        // The page is US Letter: 8.5 by 11 inches at 72 points to the inch gives 612 by 792, with
        // the origin in a corner.
        EXPECT_THAT((std::array{x0, y0, x1, y1}), ElementsAre(FloatEq(0), FloatEq(0), FloatEq(612), FloatEq(792)));
    }
}

using RegisterProc = Pinned<"VUSK", "VUSKRegisterProcAddress", "VUSKRegisterProcAddress",
                            std::int32_t(const char* interfaceName, const char* method, const char* proc, void (*)())>;

// The names are copied as strings, and of the address only whether there was one, since its value
// differs from run to run.
std::vector<std::tuple<std::string, std::string, std::string, bool>> gRegistered;

// The binding client takes the core procs when the engine starts, so this proc is registered before that.
TEST(EngineRegistrations, TheWrapperPortHooksShowAndTextClipUnderItsOwnInterface) {
    RegisterProc::inspect = [](const char* interfaceName, const char* method, const char* proc, void (*address)()) {
        gRegistered.emplace_back(interfaceName, method, proc, address != nullptr);
    };
    const Pins<RegisterProc> pins;
    // The first call for the add-in happens in here, so the engine starts, and registers its
    // procs, under the pin.
    convert(wordDocument({emf::Page().font({}).text({72, 90}, u"Hooked")}));
    std::vector<std::tuple<std::string, std::string, std::string, bool>> hooks;
    for (const auto& registered : gRegistered) {
        // Keeps only the wrapper's interface, as other registrations go through the same proc.
        if (std::get<0>(registered) == "V1_VornEngineTORLWPI") hooks.push_back(registered);
    }
    // Exactly these two, in this order, each with an address. A further hook under this interface
    // has to be added here.
    EXPECT_THAT(hooks, ElementsAre(std::tuple("V1_VornEngineTORLWPI", "Show", "TORLPortShowProcV5", true),
                                   std::tuple("V1_VornEngineTORLWPI", "TextClip", "TORLPortTextListClipProc", true)));
}

}  // namespace
}  // namespace vorn::test
