// Procs that a test registers under names and a C signature that it writes out itself, from what the library documents,
// and that note what they receive.
//
// The engine binds with the tables of src/interfaces/, and the stand-ins register from the same tables. A wrong proc
// name, two arguments of one type in the wrong order, an argument passed by address where the library takes its value,
// or the wrong one of two versions would therefore pass every test that fakes a table, and fail only against the real
// library. A recorded proc does not come from a table: the engine calls it only when its own table asks for the same
// names, and what it notes is what a library with that signature would read.
//
//     fake<_t_QWFamilyInterface>();  // The other slots, so that the interface binds.
//     const RecordedProc nthFont("QWFamilyInterface", "GetNthFont", "QWFamilyGetNthFontProc",
//                                +[](QWObject family, const std::uint64_t* index, QWObject* font) -> VUSKErrorRef {
//                                    record("GetNthFont", family, pointee(index));
//                                    return nullptr;
//                                });
//     family.GetNthFont(7);
//     EXPECT_THAT(takeCalls(), ElementsAre(Call("GetNthFont", family.object(), 7)));
//
// Methods that each class of object answers for itself are recorded in the same way under a name of the test's own,
// which `answerUnder` puts over the object's class.
#pragma once

#include <string>

#include "tests/support/fake_library.h"

namespace vorn::test {

// A proc of this signature that notes each call under its proc name and answers zero, leaving its out-parameters as
// they are. An object is noted as its address; a pointer to a value or to a pointer, which is mostly an out-parameter,
// only as whether it was given, so a test that has to see a value passed by address writes a proc of its own.
//
//     const RecordedProc styleName("QWFontDictInterfaceV2", "GetStyleName",
//                                  Recording<"QWFontDictGetStyleNameProcV2",
//                                            VUSKErrorRef(QWObject font, std::uint32_t* flag, std::uint64_t a1)>());
//     ... EXPECT_THAT(takeCalls(), ElementsAre(Call("QWFontDictGetStyleNameProcV2", font, kGiven, 1)));
template <InterfaceName ProcName, class Signature>
struct Recording;

template <InterfaceName ProcName, class Result, class... Parameters>
struct Recording<ProcName, Result(Parameters...)> {
    static constexpr const char* kProcName = ProcName.text;

    static Result proc(Parameters... arguments) {
        gCalls.emplace_back(kProcName, noted(arguments)...);
        return Result();
    }

private:
    template <class Argument>
    static auto noted(Argument argument) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<Argument>>;
        if constexpr (std::is_pointer_v<Argument> && (std::is_pointer_v<Pointee> || std::is_arithmetic_v<Pointee>)) {
            return argument != nullptr;
        } else {
            return argument;
        }
    }
};

template <class T>
concept RecordingProc = requires {
    T::kProcName;
    &T::proc;
};

template <class T>
concept ProcPointer = std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>;

// Registers a proc until it is destroyed, and then puts back what was there. The interface is bound anew each time.
class RecordedProc {
public:
    template <ProcPointer Function>
    RecordedProc(const char* interfaceName, const char* methodName, const char* procName, Function proc)
        : fInterfaceName(interfaceName),
          fMethodName(methodName),
          fProcName(procName),
          fBefore(vusk::lookup(interfaceName, methodName, procName)) {
        offer(reinterpret_cast<AnyProc>(proc));
    }
    // Under the recording's own proc name.
    template <RecordingProc Proc>
    RecordedProc(const char* interfaceName, const char* methodName, Proc)
        : RecordedProc(interfaceName, methodName, Proc::kProcName, &Proc::proc) {}
    RecordedProc(const RecordedProc&) = delete;
    RecordedProc& operator=(const RecordedProc&) = delete;
    // Nothing can be taken out of the registry: a proc that had no predecessor stays until the test's process ends.
    ~RecordedProc() {
        if (fBefore) offer(fBefore);
    }

    // What was registered under the same names before, to pass a call on to; null when there was nothing.
    template <class Function>
    Function before() const {
        return reinterpret_cast<Function>(fBefore);
    }

private:
    void offer(AnyProc address) const {
        const AnySlot slot{fMethodName, fProcName, address};
        vusk::offerSlots(fInterfaceName, {&slot, 1});
        vusk::controls().moveUnregisterCount();
    }

    const char* fInterfaceName;
    const char* fMethodName;
    const char* fProcName;
    AnyProc fBefore;
};

// A name for `answerUnder` that no earlier test of the process has used, so that no proc of another test answers.
inline std::string freshLayerName(std::string_view stem) {
    static int count = 0;
    return std::string(stem) + std::to_string(++count);
}

// Lets the procs registered under this name answer for the object, before those of its own class.
inline void answerUnder(VUSKContainer object, const char* interfaceName) { vusk::cast(object)->layer(interfaceName); }

// Notes a call in gCalls, where `FakeLibraryTest::takeCalls` finds it.
template <class... Arguments>
void record(std::string_view name, const Arguments&... arguments) {
    gCalls.emplace_back(name, arguments...);
}

// What `pointee` gives for a pointer that is no address: a value that was passed where its address belongs.
inline constexpr double kNoAddress = -1;

// The value that an argument passed by address points at. Nothing is ever mapped at the lowest addresses, so a small
// number in its place is a value passed by mistake, and is not read.
template <class Value>
double pointee(const Value* address) {
    constexpr std::uintptr_t kLowestAddress = 0x10000;
    if (reinterpret_cast<std::uintptr_t>(address) < kLowestAddress) return kNoAddress;
    return static_cast<double>(*address);
}

}  // namespace vorn::test
