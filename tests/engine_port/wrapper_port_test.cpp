#include "engine/port/wrapper_port.h"

#include <gmock/gmock.h>

#include "clients/graphics/port.h"
#include "tests/support/fake_library.h"

namespace vorn::test {
namespace {

using testing::ElementsAre;

using Port = _t_TORLPortInterface;

class WrapperPort : public FakeLibraryTest {
protected:
    static CTORLPort newPort() {
        static const vusk::Class portClass("FakePagePort",
                                           spiesOn<Port, &Port::Show, &Port::TextClip, &Port::ShowNoList>());
        return newHandle<CTORLPort>(portClass);
    }

    // Has `fDamaged` replaced.
    void wrap(CTORLPort& port, const VUSKContainerBaseGeneric& replacement) {
        CVornWrapperPort::wrapPort(port, [this, &replacement](VUSKContainer list) {
            return list == fDamaged.object() ? replacement : VUSKContainerBaseGeneric();
        });
        port.reattach();
    }

    const VUSKContainerBaseGeneric fSound = newHandle();
    const VUSKContainerBaseGeneric fDamaged = newHandle();
    const VUSKContainerBaseGeneric fRebuilt = newHandle();
};

TEST_F(WrapperPort, RebuiltRunsTakeThePlaceOfThoseShownOrClipped) {
    CTORLPort port = newPort();
    wrap(port, fRebuilt);
    call(port.vtab().Show, port, fSound, 1, 2);
    call(port.vtab().Show, port, fDamaged, 3, 4);
    call(port.vtab().TextClip, port, fDamaged, 5, 6);
    call(port.vtab().ShowNoList, port, fDamaged, 7, 8);

    EXPECT_THAT(takeCalls(),
                ElementsAre(Call("Show", port, fSound, 1, 2), Call("Show", port, fRebuilt, 3, 4),
                            Call("TextClip", port, fRebuilt, 5, 6), Call("ShowNoList", port, fDamaged, 7, 8)));
    EXPECT_EQ(fRebuilt.object()->references, 1u);
    EXPECT_EQ(fDamaged.object()->references, 1u);
}

TEST_F(WrapperPort, EachPortKeepsItsFirstWrapper) {
    CTORLPort first = newPort();
    CTORLPort second = newPort();
    EXPECT_EQ(CVornWrapperPort::findOnPort(first.object()), nullptr);
    wrap(first, fRebuilt);
    wrap(first, fSound);
    wrap(second, fSound);

    call(first.vtab().Show, first, fDamaged, 0, 0);
    second.reset();
    call(first.vtab().Show, first, fDamaged, 0, 0);
    EXPECT_THAT(takeCalls(), ElementsAre(Call("Show", first, fRebuilt, 0, 0), Call("Show", first, fRebuilt, 0, 0)));
}

TEST_F(WrapperPort, APortWithTheLayerButNoWrapperKeepsItsText) {
    CTORLPort wrapped = newPort();
    wrap(wrapped, fRebuilt);
    CTORLPort port = newPort();
    vusk::cast(port.object())->layer("V1_VornEngineTORLWPI");
    port.reattach();

    call(port.vtab().Show, port, fDamaged, 1, 2);
    call(port.vtab().TextClip, port, fDamaged, 3, 4);
    EXPECT_THAT(takeCalls(), ElementsAre(Call("Show", port, fDamaged, 1, 2), Call("TextClip", port, fDamaged, 3, 4)));
}

}  // namespace
}  // namespace vorn::test
