#include "engine/port/gray_segment.h"

#include <limits>

#include "standins/suite/torl/paint.h"
#include "tests/support/fake_library.h"

namespace vorn::test {
namespace {

class GraySegment : public FakeLibraryTest {
protected:
    static CTORLPaint constant(const CTORLColorSpace& space, std::array<float, 4> values) {
        return TORLNewPaint::NewConstantServer(space, values.data());
    }

    bool isLeftAlone(const CTORLPaint& paint, bool isAlpha = false) {
        return paint && fSegment.ConvertPaint(paint, isAlpha, false, 0).object() == paint.object();
    }

    const CTORLColorSpace fRGB = NewDeviceColorSpace(TORLColorFamily::RGB);
    CEqualRGBToGraySegment fSegment{{}, 1, 0};
};

TEST_F(GraySegment, EqualDeviceRGBBecomesGray) {
    for (const float level : {0.0f, 0.5f, 1.0f}) {
        const CTORLPaint gray = fSegment.ConvertPaint(constant(fRGB, {level, level, level}), false, false, 0);
        ASSERT_TRUE(gray.GetColorSpace());
        EXPECT_EQ(gray.GetColorSpace().GetFamily(), TORLColorFamily::Gray);
        EXPECT_EQ(*gray.GetConstantColorValues(), level);
    }
}

TEST_F(GraySegment, EveryOtherPaintIsLeftAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(isLeftAlone(constant(fRGB, {0.5f, 0.5f, 0.50001f})));
    EXPECT_TRUE(isLeftAlone(constant(fRGB, {0.4f, 0.5f, 0.5f})));
    EXPECT_TRUE(isLeftAlone(constant(fRGB, {nan, nan, nan})));
    EXPECT_TRUE(isLeftAlone(constant(fRGB, {0.5f, 0.5f, 0.5f}), true));
    EXPECT_TRUE(isLeftAlone(constant(NewDeviceColorSpace(TORLColorFamily::CMYK), {0.5f, 0.5f, 0.5f, 0.5f})));
    EXPECT_TRUE(isLeftAlone(
        CTORLPaint(vusk::make<torl::Paint>(torl::ColorSpace{TORLColorFamily::RGB}, torl::AxialGradient{}).get())));

    const CTORLPaint calibrated = constant(fRGB, {0.5f, 0.5f, 0.5f});
    _t_TORLColorSpaceInterface spaces = *GetTORLColorSpaceProcs();
    spaces.GetProfile = [](VUSKContainer space) { return space; };
    fake(spaces);
    EXPECT_TRUE(isLeftAlone(calibrated));
}

TEST_F(GraySegment, TheColorIsKeptWhenNoGrayCanBeMade) {
    const CTORLPaint paint = constant(fRGB, {0.5f, 0.5f, 0.5f});
    for (const char* missing :
         {"TORLNewColorSpaceBaseProcV5", "TORLNewConstantServerProcV3", "TORLColorSpaceGetFamilyProc"}) {
        vusk::controls().hideProc(missing);
        EXPECT_TRUE(isLeftAlone(paint)) << missing;
    }
}

TEST_F(GraySegment, APortBehindThePipelineIsGivenTheGray) {
    _t_TORLPortInterface methods = spiesOn<_t_TORLPortInterface, &_t_TORLPortInterface::Fill>();
    methods.SetColorServer = [](VUSKContainer, VUSKContainer paint, const TORLMatrix*, std::uint32_t) {
        gCalls.emplace_back("SetColorServer", vusk::cast<torl::Paint>(paint)->space().family);
        return VUSKErrorRef();
    };
    static const vusk::Class portClass("FakePortBehindPipeline", methods);
    auto port = newHandle<CTORLPort>(portClass);

    const CWXLineMgr pipeline = CWXLineMgr::NewMgr();
    ASSERT_TRUE(pipeline.AppendSegment(CEqualRGBToGraySegment::create(TORLNewDictionary::NewDictionary())));
    ASSERT_TRUE(pipeline.AppendSegment(CWXLineMgr::CreateImageDownsampleSegment({})));
    pipeline.InstallInTORLPort(port);

    call(port.vtab().SetColorServer, port, constant(fRGB, {0.5f, 0.5f, 0.5f}), nullptr, 1);
    // A paint that the segment cannot look into must still get through.
    const CTORLPaint red = constant(fRGB, {1, 0, 0});
    vusk::controls().hideProc("TORLPaintGetTypeProc");
    call(port.vtab().SetColorServer, port, red, nullptr, 1);
    call(port.vtab().Fill, port);
    EXPECT_EQ(takeCalls(), (std::vector{Call("SetColorServer", TORLColorFamily::Gray),
                                        Call("SetColorServer", TORLColorFamily::RGB), Call("Fill", port)}));
}

}  // namespace
}  // namespace vorn::test
