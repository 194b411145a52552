// What the binding library sees of the client's start-up and of its core services: the names asked for, in their
// order, and the arguments of the core procs, each written out here as the binding library documents it.
#include <stdexcept>

#include "binding/filter.h"
#include "binding/objects/dict_plus.h"
#include "binding/shared_buffer.h"
#include "binding/stream.h"
#include "tests/binding/lookup_log.h"
#include "tests/binding/pinned.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using BindingStart = LookupLogTest;

// The answers that a test gives in place of the stand-ins', under the names that the library documents.
struct Answer {
    Asked names;
    AnyProc proc;
};
// Global because a lookup is a plain function and can capture nothing. The answers stay until the
// next restartAnswering replaces them.
std::vector<Answer> gAnswers;

// All three names must match for an answer to be used. Any other request goes to loggingLookup, so
// the client still gets the rest of its procs; a request answered here does not reach that
// function.
AnyProc answeringLookup(const char* interfaceName, const char* method, const char* proc) {
    for (const Answer& answer : gAnswers) {
        if (answer.names == Asked{interfaceName, method, proc}) return answer.proc;
    }
    return loggingLookup(interfaceName, method, proc);
}

// Starts the client anew, with these procs in the place of the stand-ins'.
void restartAnswering(std::vector<Answer> answers) {
    // The client is ended first so that the start below looks its procs up again and meets the new
    // answers. A failed ASSERT leaves only this helper, and the calling test runs on.
    TermBindingClient();
    gAnswers = std::move(answers);
    ASSERT_TRUE(InitBindingClient(answeringLookup));
}

template <class Function>
Function original(const char* interfaceName, const char* method, const char* proc) {
    return reinterpret_cast<Function>(vusk::lookup(interfaceName, method, proc));
}

TEST_F(BindingStart, AsksForTheCoreProcsAndTheFourCoreTablesByTheirDocumentedNames) {
    // The client is stopped and the log emptied, so that what follows holds the names of this one
    // start and nothing from before.
    TermBindingClient();
    gAsked.clear();
    ASSERT_TRUE(InitBindingClient(loggingLookup));

    std::vector<Asked> expected;
    // The five core procs are asked for under "VUSK", with the same name as method and as proc.
    for (const char* core : {"VUSKRegisterProcAddress", "VUSKReportError", "VUSKUnregisterInterface",
                             "VUSKGetUnregisterCountAddr", "VUSKIsMultiThreaded"}) {
        expected.push_back({"VUSK", core, core});
    }
    // The order of these appends is part of the expectation: containers, errors, strings, memory.
    const auto append = [&](const std::vector<Asked>& table) {
        expected.insert(expected.end(), table.begin(), table.end());
    };
    append(filled("VUSKContainerInterface", {{"NewFullContainer", "VUSKNewFullContainerV5Proc"},
                                             {"NewContainer", "VUSKNewContainerV2Proc"},
                                             {"CloneContainer", "VUSKCloneContainerProc"},
                                             {"AddRef", "VUSKAddRefContainerV2Proc"},
                                             {"Release", "VUSKReleaseContainerProc"},
                                             {"DecrementWithoutDelete", "VUSKDecrementWithoutDeleteProc"},
                                             {"DeleteUnownedContainer", "VUSKDeleteUnownedContainerProc"},
                                             {"RegisterInterface", "VUSKRegisterInterfaceV2Proc"},
                                             {"RegisterInstance", "VUSKRegisterInstanceV2Proc"},
                                             {"GetMethod", "VUSKGetMethodV3Proc"},
                                             {"GetParentMethod", "VUSKGetParentMethodV2Proc"},
                                             {"GetInstance", "VUSKGetInstanceProc"},
                                             {"NGetInstance", "VUSKNGetInstanceProc"},
                                             {"GetSignature", "VUSKGetSignatureProc"},
                                             {"DebugGetRefCountAddr", "VUSKGetRefCountAddrProc"},
                                             {"GetOffsetToPrimaryInstance", "VUSKGetOffsetToPrimaryInstProc"}}));
    append(filled("VUSKErrorInterface", {{"NewError", "VUSKNewErrorProc"},
                                         {"GetCoreError", "VUSKGetCoreErrorProc"},
                                         {"AddRef", "VUSKErrorAddRefProcV2"},
                                         {"Release", "VUSKErrorReleaseProc"},
                                         {"GetErrorMessage", "VUSKErrorGetMessageProc"},
                                         {"GetComponent", "VUSKErrorGetComponentProc"},
                                         {"GetID", "VUSKErrorGetIDProc"},
                                         {"GetErrorInfo", "VUSKGetErrorInfoProc"}}));
    append(filled("VUSKStringInterface", {{"NewStringAtom", "VUSKNewStringAtomProc"},
                                          {"DeleteStringAtom", "VUSKDeleteStringAtomProc"},
                                          {"GetCString", "VUSKGetCStringProc"},
                                          {"AddRef", "VUSKAddRefStringAtomProc"}}));
    append(filled("VUSKMemoryInterface", {{"Alloc", "VUSKMemAllocProc"},
                                          {"Realloc", "VUSKMemReallocProc"},
                                          {"Free", "VUSKMemFreeProc"},
                                          {"GetBlockSize", "VUSKMemGetBlockSizeProc"}}));
    // ElementsAreArray compares length and order, so an extra, missing or swapped request fails
    // the test.
    EXPECT_THAT(takeAsked(), ElementsAreArray(expected));
}

// The replacements are captureless lambdas, as a plain function pointer requires, so what they see
// is kept in globals like this one.
std::vector<std::uint32_t> gCoreErrors;
std::vector<std::tuple<std::string, std::string, std::uint32_t>> gMethodsAsked;

TEST_F(BindingStart, TakesCoreErrorsZeroAndOneAndAsksForMethodsWithTheMethodNameBeforeTheProcName) {
    using GetCoreError = VUSKErrorRef (*)(std::uint32_t n);
    using GetMethod =
        VUSKErrorRef (*)(AnyProc * out, VUSKContainer container, VUSKAtom method, VUSKAtom proc, std::uint32_t flag);
    // The unary plus turns each lambda into a function pointer, which reinterpret_cast can take; a
    // closure object it could not. Both replacements note their arguments and then call the
    // original, so the client works as usual.
    restartAnswering({
        {{"VUSKErrorInterface", "GetCoreError", "VUSKGetCoreErrorProc"},
         reinterpret_cast<AnyProc>(+[](std::uint32_t n) {
             gCoreErrors.push_back(n);
             return original<GetCoreError>("VUSKErrorInterface", "GetCoreError", "VUSKGetCoreErrorProc")(n);
         })},
        {{"VUSKContainerInterface", "GetMethod", "VUSKGetMethodV3Proc"},
         reinterpret_cast<AnyProc>(
             +[](AnyProc* out, VUSKContainer container, VUSKAtom method, VUSKAtom proc, std::uint32_t flag) {
                 // The atoms are stored as text, so that the expectation can be written in plain
                 // names.
                 gMethodsAsked.emplace_back(vusk::textOf(method), vusk::textOf(proc), flag);
                 return original<GetMethod>("VUSKContainerInterface", "GetMethod", "VUSKGetMethodV3Proc")(
                     out, container, method, proc, flag);
             })},
    });
    // Checked before any other use of the client, so both requests, first 0 and then 1, were made
    // by the start itself.
    EXPECT_THAT(gCoreErrors, ElementsAre(0u, 1u));

    // The method-table cache asks with flag 0: every method of the class must be there.
    EXPECT_EQ(CNUBNumber(2.5).Get(), 2.5);
    // Making the number and reading it back asks for exactly these three methods, in this order.
    // If method and proc were swapped in the call, the first two members of each tuple would
    // change places.
    EXPECT_THAT(gMethodsAsked, ElementsAre(std::tuple("Clone", "NUBObjectCloneProc", 0u),
                                           std::tuple("IsEqual", "NUBObjectIsEqualProc", 0u),
                                           std::tuple("GetType", "NUBObjectGetTypeProc", 0u)));
}

// What one call of NewError received. The texts are copied, since the caller's characters need not
// outlive the call.
struct MadeError {
    std::string message;
    std::string component;
    std::uint32_t id;
    const void* first;
    const void* second;

    bool operator==(const MadeError&) const = default;
    // GoogleTest prints values through this operator when an expectation fails, so a mismatch
    // shows its texts and not raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const MadeError& made) {
        return out << '"' << made.message << "\" \"" << made.component << "\" " << made.id << ' ' << made.first << ' '
                   << made.second;
    }
};
std::vector<MadeError> gMadeErrors;

// Makes errors in four ways: raising one directly, converting a C++ exception, raising one through
// NUBHelpers, and a failing downcast. Message and component are both strings, so swapping them
// would compile unnoticed; only the recorded values tell them apart.
TEST_F(BindingStart, ErrorsAreMadeWithTheMessageFirstAndTheComponentSecond) {
    using NewError =
        VUSKErrorRef (*)(const char* message, const char* component, std::uint32_t id, void* first, void* second);
    restartAnswering({{{"VUSKErrorInterface", "NewError", "VUSKNewErrorProc"},
                       reinterpret_cast<AnyProc>(+[](const char* message, const char* component, std::uint32_t id,
                                                     void* first, void* second) {
                           gMadeErrors.push_back({message, component, id, first, second});
                           return original<NewError>("VUSKErrorInterface", "NewError", "VUSKNewErrorProc")(
                               message, component, id, first, second);
                       })}});

    RaiseClientError("went wrong");
    // The error is thrown away; only the call that made it matters here. The same holds for the
    // downcast below.
    static_cast<void>(CVUSKError::FromException(std::runtime_error("boom")));
    NUBHelpers::RaiseError("Number was not an integer");
    // A number is not a dictionary, so the conversion fails and makes an error of its own.
    static_cast<void>(CNUBDict(CNUBNumber(1.0)));
    // Only the error raised through NUBHelpers is also reported; the other three are made without
    // a report.
    EXPECT_THAT(takeReports(), ElementsAre("Number was not an integer"));
    // The order is that of the four statements above. A component that the client does not name
    // arrives as an empty string, and the id and both pointers are zero throughout.
    EXPECT_THAT(
        gMadeErrors,
        ElementsAre(MadeError{"went wrong", "", 0, nullptr, nullptr}, MadeError{"boom", "KVX", 0, nullptr, nullptr},
                    MadeError{"Number was not an integer", "NUBHelpers", 0, nullptr, nullptr},
                    MadeError{"downcast from CNUBObject to CNUBDict failed", "", 0, nullptr, nullptr}));
}

// What one call of NewBuffer received. The addresses are kept only to be compared and printed.
struct MadeBuffer {
    std::uint64_t size;
    void* data;
    VUSKReleaseProc deleter;
    void* first;
    void* second;

    bool operator==(const MadeBuffer&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const MadeBuffer& made) {
        // The deleter is cast because a stream would print a function pointer as a bool, and every
        // deleter would read as 1.
        return out << made.size << ' ' << made.data << ' ' << reinterpret_cast<void*>(made.deleter) << ' ' << made.first
                   << ' ' << made.second;
    }
};
std::vector<MadeBuffer> gMadeBuffers;
// For each stream, whether a place for the result was given, and the buffer that was passed.
std::vector<std::pair<bool, VUSKSharedBuffer>> gBufferStreams;

// Covers both forms of NewSharedBuffer, with a size alone and with data of the caller's, and then
// a stream over the first buffer. Each replacement records its arguments and passes them on, so
// real buffers and a real stream come back.
TEST_F(BindingStart, ABufferIsAskedForItsSizeFirstAndAStreamIsMadeOverTheBufferItself) {
    using NewBuffer = VUSKSharedBuffer (*)(std::uint64_t size, void* data, VUSKReleaseProc deleter, void*, void*);
    using NewBufferStream = VUSKErrorRef (*)(VUSKContainer * out, VUSKSharedBuffer buffer);
    restartAnswering({
        {{"VUSKSharedBuffInterface", "NewBuffer", "VUSKSharedBuffNewBufferV3Proc"},
         reinterpret_cast<AnyProc>(
             +[](std::uint64_t size, void* data, VUSKReleaseProc deleter, void* first, void* second) {
                 gMadeBuffers.push_back({size, data, deleter, first, second});
                 return original<NewBuffer>("VUSKSharedBuffInterface", "NewBuffer", "VUSKSharedBuffNewBufferV3Proc")(
                     size, data, deleter, first, second);
             })},
        {{"VUSKStreamFactoryInterface", "NewPositionableBufferStream", "VUSKNewPositionableBufferStreamProc"},
         reinterpret_cast<AnyProc>(+[](VUSKContainer* out, VUSKSharedBuffer buffer) {
             gBufferStreams.emplace_back(out != nullptr, buffer);
             return original<NewBufferStream>("VUSKStreamFactoryInterface", "NewPositionableBufferStream",
                                              "VUSKNewPositionableBufferStreamProc")(out, buffer);
         })},
    });

    // With a size alone, the client passes null for both the data and the deleter.
    const CVUSKSharedBuffer buffer = NewSharedBuffer(5000);
    ASSERT_TRUE(buffer);
    std::uint32_t data = 0;
    // The data is a local variable, so there is nothing to free. The deleter is there for its
    // address, which must arrive unchanged.
    const VUSKReleaseProc deleter = [](void*) {};
    // The number must be declared before this buffer and outlive it, since the buffer is made over
    // the variable's own address.
    EXPECT_TRUE(NewSharedBuffer(sizeof data, &data, deleter));
    EXPECT_THAT(gMadeBuffers, ElementsAre(MadeBuffer{5000, nullptr, nullptr, nullptr, nullptr},
                                          MadeBuffer{sizeof data, &data, deleter, nullptr, nullptr}));

    EXPECT_TRUE(NewPositionableBufferStream(buffer));
    // The recorded handle must be the very one that the buffer wrapper holds.
    EXPECT_THAT(gBufferStreams, ElementsAre(std::pair(true, buffer.object())));
}

// The least a client filter can be: it overrides the three operations and does nothing in them.
// The test needs only its address.
struct NoFilter : ClientVUSKFilter {
    CVUSKError Write(const void*, std::uint64_t) override { return {}; }
    void* Close(void*, void*, void*) override { return nullptr; }
    void* GetPostScriptFilter(void*, void*, void*) override { return nullptr; }
};

using Callback = void (*)();
using NewClientFilter = Pinned<"VUSKFilterInterface", "NewClientFilter", "VUSKFilterNewClientFilterV2Proc",
                               VUSKErrorRef(void** filter, void* target, void* client, Callback write, Callback second,
                                            Callback third, Callback destroy)>;

// Target and client are both plain pointers in the proc's signature, so the compiler would not
// notice an exchange. The test gives them different addresses and looks at where each one arrives.
TEST_F(BindingStart, AClientFilterIsMadeWithItsTargetBeforeTheClient) {
    const Pins<NewClientFilter> pins;
    NewClientFilter::before = nullptr;  // Makes nothing, so the client comes back and is deleted.
    const auto target = reinterpret_cast<VUSKDataSink>(0x1000);  // Only passed on, never used.
    // Adopt makes the handle the owner of a reference that does not exist, so it must give the
    // address up again before it is destroyed.
    CVUSKDataSink targetHandle(target, Reference::Adopt);
    auto client = std::make_unique<NoFilter>();
    // Noted before the move, since the client is deleted inside the call below. From then on the
    // address may only be compared.
    const void* const address = client.get();
    EXPECT_FALSE(MakeClientFilter(std::move(client), targetHandle));
    // Comes before the ASSERT, which would otherwise leave the test on failure and have the handle
    // release an address with no object behind it.
    static_cast<void>(targetHandle.detach());
    ASSERT_EQ(NewClientFilter::count(), 1u);
    // The names follow the order of the pinned signature: place for the result, target, client,
    // then the four callbacks.
    const auto [filter, passedTarget, passedClient, write, second, third, destroy] = NewClientFilter::calls.at(0);
    EXPECT_NE(filter, nullptr);
    EXPECT_EQ(std::pair(passedTarget, passedClient), std::pair(static_cast<void*>(target), const_cast<void*>(address)));
    // The callbacks are the client's own functions, so the test asks only that none of them is
    // null.
    EXPECT_TRUE(write && second && third && destroy);
}

// One entry for each call of the export, with all eleven arguments as plain numbers, so that
// pointers and 32-bit words can be compared together.
std::vector<std::array<std::uintptr_t, 11>> gInitializations;

TEST_F(BindingStart, TheSelfStartingVariantsPlaceTheirArgumentsAsTheBindingLibraryDocuments) {
    // The export's eleven arguments: eight pointers, two 32-bit words, a pointer.
    using Initialize = VUSKGetProcAddress (*)(void*, void*, void*, void*, void*, void*, void*, void*, std::uint32_t,
                                              std::uint32_t, void*);
    const Initialize initialize = [](void* p1, void* p2, void* p3, void* p4, void* p5, void* p6, void* p7, void* p8,
                                     std::uint32_t w9, std::uint32_t w10, void* p11) -> VUSKGetProcAddress {
        const auto word = [](void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
        gInitializations.push_back(
            {word(p1), word(p2), word(p3), word(p4), word(p5), word(p6), word(p7), word(p8), w9, w10, word(p11)});
        return vusk::lookup;
    };
    // Turns small numbers into pointers that are never followed. A different number for each
    // argument shows in which place it ended up.
    const auto at = [](std::uintptr_t address) { return reinterpret_cast<void*>(address); };
    TermBindingClient();
    EXPECT_EQ(InitLibraryAndBindingClient(initialize, at(1), at(2), at(3), at(4), 5, at(6)), vusk::lookup);
    // Ends the client that the first variant started, so that the second variant also begins from
    // a stopped one.
    TermBindingClient();
    EXPECT_EQ(InitLibraryAndBindingClient(initialize, at(11), at(12), at(13), at(14), at(15), at(16), 17, at(18)),
              vusk::lookup);
    // The first variant puts 1 and 2 in the first two places, 3 and 4 in the seventh and eighth, 5
    // in the ninth and 6 in the last. The second leaves the first two null and fills the third to
    // the eighth with 11 to 16, then 17 and 18 go to the ninth and the last. The tenth word, 1 or
    // 2 by variant, is added by the client; the test does not pass it.
    EXPECT_THAT(gInitializations, ElementsAre(std::array<std::uintptr_t, 11>{1, 2, 0, 0, 0, 0, 3, 4, 5, 1, 6},
                                              std::array<std::uintptr_t, 11>{0, 0, 11, 12, 13, 14, 15, 16, 17, 2, 18}));
}

}  // namespace
}  // namespace vorn::test
