// What the font library receives from the wrappers of encodings, CMaps, kerning, PostScript generators and the makers
// and methods of texts that no conversion reaches, held against the procs' own signatures.
#include <gmock/gmock.h>

#include "clients/font/postscript.h"
#include "clients/font/text.h"
#include "standins/suite/qw/handles.h"
#include "tests/support/recorded_procs.h"

namespace vorn::test {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Arguments that are 64 bits wide unless a width is given.
using W = std::uint64_t;
using U32 = std::uint32_t;
using Out = QWObject*;
using Made = VUSKContainer*;

class FontBaseCalls : public FakeLibraryTest {
protected:
    // Every interface whose procs a test records needs its fake before the first wrapper is
    // called. Texts have two, one for each version of their makers.
    FontBaseCalls() {
        fake<_t_QWEncodingInterface>();
        fake<_t_QWCMapInterface>();
        fake<_t_QWCustomKernInterface>();
        fake<_t_QWGDICacheInterface>();
        fake<_t_QWPSFontGeneratorInterface>();
        fake<_t_QWNewPSEmitterInterface>();
        fake<_t_QWNewTextInterface>();
        fake<_t_QWNewTextInterfaceV2>();
        fake<_t_QWNewTextListInterface>();
        fake<_t_QWNewTextWithCTMListInterface>();
    }

    // Three different handles, so that two swapped arguments cannot look alike in a recorded call.
    const VUSKContainerBaseGeneric fA = newHandle(), fB = newHandle(), fC = newHandle();
    int fFirstWord = 0, fThirdWord = 0;
    // The two infos use the same two words crosswise and differ in length. A swap inside one info
    // or between the two therefore changes the recorded arguments. Only the addresses count;
    // nothing reads the words.
    const QWInfoRecord fInfo{&fFirstWord, 16, &fThirdWord}, fSecondInfo{&fThirdWord, 17, &fFirstWord};
};

TEST_F(FontBaseCalls, EncodingsCMapsKerningAndGeneratorsPassTheirArgumentsInTheProcsOrder) {
    constexpr const char* kEncodings = "QWEncodingInterface";
    // Nothing uses the array again: making its entries puts the recordings in place, so it has to
    // stand before the first wrapper call. Each signature spells out the widths of the proc's
    // arguments, and the name given to Recording is the one that appears in the recorded call.
    const RecordedProc procs[] = {
        {kEncodings, "NewFromQWCMap", Recording<"QWEncodingNewFromQWCMapProc", VUSKErrorRef(Out, QWObject)>()},
        {kEncodings, "NewFromGlyphNames",
         Recording<"QWEncodingNewFromGlyphNamesProc", VUSKErrorRef(Out, W, std::uint8_t)>()},
        {kEncodings, "NewFromCodePage", Recording<"QWEncodingNewFromCodePageProc", VUSKErrorRef(Out, U32)>()},
        {kEncodings, "NewFromcmap", Recording<"QWEncodingNewFromcmapProc", VUSKErrorRef(Out, U32, U32, U32, U32)>()},
        {kEncodings, "NewEncodingInstance",
         Recording<"QWEncodingNewEncodingInstanceProc", VUSKErrorRef(Out, W, U32, W, U32, U32, U32, U32, U32, U32)>()},
        {kEncodings, "GetCharacterBoundaries",
         Recording<"QWEncodingGetCharacterBoundariesProc", VUSKErrorRef(QWObject, U32*, void*, W, W, W, W, U32)>()},
        {"QWCMapInterface", "NewCMap", Recording<"QWCMapNewCMapProc", VUSKErrorRef(Out, void*, void*)>()},
        {"QWCustomKernInterface", "NewCustomKern",
         Recording<"QWCustomKernNewCustomKernProc", VUSKErrorRef(Out, std::uint16_t)>()},
        {"QWCustomKernInterface", "NewFromStream",
         Recording<"QWCustomKernNewFromStreamProc", VUSKErrorRef(Out, void*)>()},
        {"QWGDICacheInterface", "NewGDICache", Recording<"QWGDICacheNewGDICacheProc", VUSKErrorRef(Out)>()},
        {"QWPSFontGeneratorInterface", "NewPSFontGenerator",
         Recording<"QWPSFontGeneratorNewPSFontGeneratorProcV2",
                   VUSKErrorRef(Out, void*, void*, U32, void*, U32, W, W, U32, void*, U32, void*)>()},
        {"QWNewPSEmitterInterface", "NewPSEmitter",
         Recording<"QWNewPSEmitterNewPSEmitterProc", VUSKErrorRef(Made, void*)>()},
    };
    // GetCharacterBoundaries is a method and needs an object to be called on. The detached
    // reference is adopted, so it is given up when the wrapper goes out of scope.
    const CQWEncoding encoding(qw::handleOf(vusk::make<FakeObject>().detach()), Reference::Adopt);
    // The pointer only has to be recognised in the recorded call, so a handle's address serves as
    // the CMap.
    const QWObject cmap = reinterpret_cast<QWObject>(fC.object());
    QWEncoding::NewFromQWCMap(cmap);
    QWEncoding::NewFromGlyphNames(1, 2);
    QWEncoding::NewFromCodePage(1252);
    QWEncoding::NewFromcmap(1, 2, 3, 4);
    QWEncoding::NewEncodingInstance(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The pointer for the result comes second in the proc, after the object and before the
    // wrapper's own arguments.
    encoding.GetCharacterBoundaries(fA, 2, 3, 4, 5, 6);
    QWCMap::NewCMap(fA, fB);
    // A value that needs more than one byte, to show that all 16 bits arrive.
    QWCustomKern::NewCustomKern(0x1234);
    QWCustomKern::NewFromStream(fA);
    QWGDICache::NewGDICache();
    // The wrapper takes nine arguments and the proc twelve: the place for the result is added in
    // front, and the info is spread into its pointer, length and second pointer. With fC as the
    // fourth argument, the numbers still equal their positions.
    QWPSFontGenerator::NewPSFontGenerator(fA, fB, 3, fC, 5, 6, 7, 8, fInfo);
    QWNewPSEmitter::NewPSEmitter(fA);

    // The calls must match in number and order, not only in content. kGiven stands where the
    // wrapper supplies a pointer the test cannot know, such as the place for a result. It comes
    // first for encodings and fonts, and after the object for a method.
    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("QWEncodingNewFromQWCMapProc", kGiven, cmap),
                                 Call("QWEncodingNewFromGlyphNamesProc", kGiven, 1, 2),
                                 Call("QWEncodingNewFromCodePageProc", kGiven, 1252),
                                 Call("QWEncodingNewFromcmapProc", kGiven, 1, 2, 3, 4),
                                 Call("QWEncodingNewEncodingInstanceProc", kGiven, 1, 2, 3, 4, 5, 6, 7, 8, 9),
                                 Call("QWEncodingGetCharacterBoundariesProc", encoding, kGiven, fA, 2, 3, 4, 5, 6),
                                 Call("QWCMapNewCMapProc", kGiven, fA, fB),
                                 Call("QWCustomKernNewCustomKernProc", kGiven, 0x1234),
                                 Call("QWCustomKernNewFromStreamProc", kGiven, fA),
                                 Call("QWGDICacheNewGDICacheProc", kGiven),
                                 Call("QWPSFontGeneratorNewPSFontGeneratorProcV2", kGiven, fA, fB, 3, fC, 5, 6, 7, 8,
                                      &fFirstWord, 16, &fThirdWord),
                                 Call("QWNewPSEmitterNewPSEmitterProc", kGiven, fA),
                             }));
}

TEST_F(FontBaseCalls, TheOtherTextMakersUseTheSecondVersionOnlyBesideTheFirst) {
    using I = void*;
    // Both versions offer each maker under the same selector, so only the recorded proc name tells
    // which one was called. The later signature takes a second info, three more arguments before
    // the place for the result.
    const RecordedProc procs[] = {
        {"QWNewTextInterface", "NewCPText",
         Recording<"QWNewTextCPProcV2", VUSKErrorRef(W, W, W, W, W, W, W, W, W, I, U32, I, Made)>()},
        {"QWNewTextInterfaceV2", "NewCPText",
         Recording<"QWNewTextCPProcV3", VUSKErrorRef(W, W, W, W, W, W, W, W, W, I, U32, I, I, U32, I, Made)>()},
        {"QWNewTextInterface", "NewFontInstText",
         Recording<"QWNewTextFontInstanceProcV3", VUSKErrorRef(W, W, W, W, W, W, I, U32, I, Made)>()},
        {"QWNewTextInterfaceV2", "NewFontInstText",
         Recording<"QWNewTextFontInstanceProcV4", VUSKErrorRef(W, W, W, W, W, W, I, U32, I, I, U32, I, Made)>()},
        {"QWNewTextInterface", "NewFontInstCPText",
         Recording<"QWNewTextFontInstanceCPProcV2", VUSKErrorRef(W, W, W, W, W, I, U32, I, Made)>()},
        {"QWNewTextInterfaceV2", "NewFontInstCPText",
         Recording<"QWNewTextFontInstanceCPProcV3", VUSKErrorRef(W, W, W, W, W, I, U32, I, I, U32, I, Made)>()},
    };
    // The same three calls run in each of the three states below, so any difference comes from the
    // procs that are hidden.
    const auto callEach = [&] {
        QWNewText::NewCPText(1, 2, 3, 4, 5, 6, 7, 8, 9, fInfo, fSecondInfo);
        QWNewText::NewFontInstText(1, 2, 3, 4, 5, 6, fInfo, fSecondInfo);
        QWNewText::NewFontInstCPText(1, 2, 3, 4, 5, fInfo, fSecondInfo);
    };
    // The second info has these two addresses the other way round, which is why the expected calls
    // read first, 16, third and then third, 17, first.
    const auto first = &fFirstWord, third = &fThirdWord;

    // With nothing hidden, every maker takes the later version and passes both infos.
    callEach();
    EXPECT_THAT(takeCalls(),
                ElementsAreArray({
                    Call("QWNewTextCPProcV3", 1, 2, 3, 4, 5, 6, 7, 8, 9, first, 16, third, third, 17, first, kGiven),
                    Call("QWNewTextFontInstanceProcV4", 1, 2, 3, 4, 5, 6, first, 16, third, third, 17, first, kGiven),
                    Call("QWNewTextFontInstanceCPProcV3", 1, 2, 3, 4, 5, first, 16, third, third, 17, first, kGiven),
                }));

    // None of these three makers calls the hidden proc, yet all of them fall back: a version
    // counts only as a whole. The earlier procs have no place for the second info, so it is
    // dropped.
    vusk::controls().hideProc("QWNewTextProcV4");  // Of the second version alone.
    callEach();
    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("QWNewTextCPProcV2", 1, 2, 3, 4, 5, 6, 7, 8, 9, first, 16, third, kGiven),
                                 Call("QWNewTextFontInstanceProcV3", 1, 2, 3, 4, 5, 6, first, 16, third, kGiven),
                                 Call("QWNewTextFontInstanceCPProcV2", 1, 2, 3, 4, 5, first, 16, third, kGiven),
                             }));

    // Now neither version is complete. The makers must return without calling anything, although
    // their own procs are still there.
    vusk::controls().hideProc("QWNewTextProcV3");  // Of the first version alone.
    callEach();
    // An empty list also shows that takeCalls had already handed over the earlier calls.
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(FontBaseCalls, TextListsAndTheMethodsOfTextsPassTheirArgumentsInTheProcsOrder) {
    // The methods are recorded under a layer name made for this test, which answerUnder then ties
    // to the object. The makers stay under the names of their interfaces.
    const std::string layer = freshLayerName("RecordedText");
    const RecordedProc procs[] = {
        {"QWNewTextListInterface", "NewTextList", Recording<"QWNewTextListProc", VUSKErrorRef(VUSKContainer, Made)>()},
        {"QWNewTextWithCTMListInterface", "NewTextList",
         Recording<"QWNewTextWithCTMListProcV2", VUSKErrorRef(W, W, U32, Made)>()},
        {layer.c_str(), "GetNthType3GlyphDesc",
         Recording<"QWTextGetNthType3GlyphDesc", VUSKErrorRef(VUSKContainer, W, W, W, W, Made, U32*)>()},
        {layer.c_str(), "GetNthType3GlyphDescV2",
         Recording<"QWTextGetNthType3GlyphDescV2", VUSKErrorRef(VUSKContainer, W, W, Made, U32*)>()},
        {layer.c_str(), "AddText", Recording<"QWTextListAddTextProc", VUSKErrorRef(VUSKContainer, VUSKContainer)>()},
        {layer.c_str(), "GetTextImage",
         Recording<"QWTextListGetTextImageV2", VUSKErrorRef(VUSKContainer, W, W, W, Made, U32*)>()},
    };
    // A text and a list whose other methods fail.
    static const vusk::Class anyText("AnyText", _t_QWTextInterface(), _t_QWTextListInterface());
    const VUSKContainer object = newObject(anyText);
    // Needed before the methods are called, because the object's own class answers them with a
    // failure.
    answerUnder(object, layer.c_str());
    // One object serves as text and as list, since its class has both interfaces. These wrappers
    // do not adopt it, so the test keeps its own reference and releases it at the end.
    const CQWText text(object);
    const CQWTextList list(object);
    QWNewTextList::NewTextList(object);
    QWNewTextWithCTMList::NewTextList(1, 2, 3);
    std::uint32_t word = 0;
    // The proc has two places for results, the made container and then the word, so the recorded
    // call ends in kGiven twice.
    text.GetNthType3GlyphDesc(1, 2, 3, 4, word);
    text.GetNthType3GlyphDescV2(1, 2, word);
    bool flag = false;
    // The proc takes a pointer to 32 bits where the wrapper takes a bool, so the expected call has
    // kGiven there and not the flag's address.
    list.GetTextImage(1, 2, 3, flag);
    // A second object, so that the recorded call shows which is the list and which the text added
    // to it. It is only passed on, and so needs no layer.
    const VUSKContainer otherObject = newObject(anyText);
    const CQWText other(otherObject);
    list.AddText(other);
    // The two references from newObject are the test's own, and are given back once the last call
    // is made.
    vusk::cast(object)->release();
    vusk::cast(otherObject)->release();

    // The order is that of the calls above, not of the procs array, so AddText comes last.
    EXPECT_THAT(takeCalls(), ElementsAreArray({
                                 Call("QWNewTextListProc", object, kGiven),
                                 Call("QWNewTextWithCTMListProcV2", 1, 2, 3, kGiven),
                                 Call("QWTextGetNthType3GlyphDesc", object, 1, 2, 3, 4, kGiven, kGiven),
                                 Call("QWTextGetNthType3GlyphDescV2", object, 1, 2, kGiven, kGiven),
                                 Call("QWTextListGetTextImageV2", object, 1, 2, 3, kGiven, kGiven),
                                 Call("QWTextListAddTextProc", object, other),
                             }));
}

}  // namespace
}  // namespace vorn::test
