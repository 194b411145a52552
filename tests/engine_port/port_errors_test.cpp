#include "engine/port/port_errors.h"

#include "tests/support/fake_library.h"

namespace vorn::test {
namespace {

constexpr char kProtectedFont[] = "Protected CID font are not allowed for portable PDF";
constexpr char kPrivateUse[] = "Private User Area of Unicode used";

enum class Road { Warning, FatalError, UnknownType };

// The library's observer or resolver.
struct External : vusk::Object {
    External(void* client, SolluxReleaseCallback release, SolluxReportCallback warning, SolluxReportCallback fatalError,
             SolluxResolveCallback resolve)
        : client(client, release), warning(warning), fatalError(fatalError), resolve(resolve) {}

    std::unique_ptr<void, SolluxReleaseCallback> client;
    SolluxReportCallback warning;
    SolluxReportCallback fatalError;
    SolluxResolveCallback resolve;
};

struct Strategist : vusk::Object {
    explicit Strategist(VUSKContainer resolver) : resolver(vusk::cast<External>(resolver)) {}

    void report(Road road, const CNUBObject& condition) const {
        if (road == Road::UnknownType && resolver) {
            EXPECT_EQ(resolver->resolve(resolver->client.get(), condition.object(), nullptr), 0u);
        } else if (road != Road::UnknownType && observer) {
            (road == Road::Warning ? observer->warning : observer->fatalError)(observer->client.get(),
                                                                               condition.object(), nullptr);
        }
    }

    vusk::Ref<External> resolver;
    vusk::Ref<External> observer;
};

class PortConditions : public FakeLibraryTest {
protected:
    PortConditions() {
        _t_NewTORLSolluxErrorObserverInterface observers;
        observers.NewExternalTORLSolluxErrorObserver = [](void* client, SolluxReleaseCallback release,
                                                          SolluxReportCallback warning,
                                                          SolluxReportCallback fatalError) {
            return newObject<External>(client, release, warning, fatalError, nullptr);
        };
        _t_NewTORLSolluxErrorResolverInterface resolvers;
        resolvers.NewExternalTORLSolluxErrorResolver = [](void* client, SolluxReleaseCallback release,
                                                          SolluxResolveCallback resolve) {
            return newObject<External>(client, release, nullptr, nullptr, resolve);
        };
        _t_TORLSolluxErrorStrategistInterface strategists;
        strategists.NewTORLSolluxErrorStrategist = [](VUSKContainer resolver) {
            return newObject<Strategist>(resolver);
        };
        strategists.AttachObserver = [](VUSKContainer strategist, VUSKContainer observer, std::uint64_t,
                                        std::uint64_t) {
            vusk::cast<Strategist>(strategist)->observer = vusk::cast<External>(observer);
            return VUSKErrorRef();
        };
        fake(observers);
        fake(resolvers);
        fake(strategists);
    }

    static void report(const PortErrors& errors, Road road, const CNUBObject& condition) {
        if (const auto* strategist = vusk::cast<Strategist>(errors.strategist())) strategist->report(road, condition);
    }
};

TEST_F(PortConditions, OnlyTheExactConditionOnItsOwnRoadRaisesAFlag) {
    const struct {
        Road road;
        const char* text;
        bool protectedFont, privateUse;
    } cases[] = {
        {Road::FatalError, kProtectedFont, true, false},
        {Road::FatalError, kPrivateUse, false, true},
        {Road::UnknownType, kPrivateUse, false, true},
        {Road::UnknownType, kProtectedFont, false, false},
        {Road::Warning, kProtectedFont, false, false},
        {Road::Warning, kPrivateUse, false, false},
        {Road::FatalError, "private user area of unicode used", false, false},
        {Road::FatalError, "Private User Area of Unicode used.", false, false},
    };
    for (const auto& [road, text, protectedFont, privateUse] : cases) {
        const PortErrors errors = PortErrors::create();
        report(errors, road, CNUBString(text));
        // Later conditions, even those without a text, leave the flags as they are.
        report(errors, road, CNUBString("something else"));
        report(errors, road, CNUBNumber(1.0));
        report(errors, road, {});
        EXPECT_EQ(errors.metProtectedCIDFont(), protectedFont) << text;
        EXPECT_EQ(errors.metPrivateUseArea(), privateUse) << text;
    }
}

TEST_F(PortConditions, FlagsCanBeReadWhateverCouldNotBeMade) {
    const struct {
        const char* missing;
        bool protectedFont, privateUse;
    } cases[] = {
        {"NewExternalTORLSolluxErrorObserverProc", false, true},
        {"NewExternalTORLSolluxErrorResolverProc", true, false},
        {"TORLSolluxErrorStrategistNewProc", false, false},
    };
    for (const auto& [missing, protectedFont, privateUse] : cases) {
        vusk::controls().hideProc(missing);
        PortErrors errors = PortErrors::create();
        report(errors, Road::FatalError, CNUBString(kProtectedFont));
        report(errors, Road::UnknownType, CNUBString(kPrivateUse));
        EXPECT_EQ(errors.metProtectedCIDFont(), protectedFont) << missing;
        EXPECT_EQ(errors.metPrivateUseArea(), privateUse) << missing;

        errors = {};
        EXPECT_FALSE(errors.metProtectedCIDFont() || errors.metPrivateUseArea());
    }
}

}  // namespace
}  // namespace vorn::test
