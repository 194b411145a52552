// Fonts.
#pragma once

#include "binding/shared_buffer.h"
#include "clients/font/base.h"
#include "interfaces/qw/font_dict.h"
#include "interfaces/qw/font_dict_v2.h"

namespace vorn {

// The two versions of the interface have separate loaders, getters and table types, so finding the
// first says nothing about the second. Code that needs a second-version entry has to ask for that
// table by its own getter.
VORN_LOADER(LoadQWFontDictProcs, _t_QWFontDictInterface);
VORN_GETTER(GetQWFontDictProcs, _t_QWFontDictInterface);
VORN_LOADER(LoadQWFontDictV2Procs, _t_QWFontDictInterfaceV2);
VORN_GETTER(GetQWFontDictV2Procs, _t_QWFontDictInterfaceV2);

// The handle is typed by the first version of the interface. Its methods are const because they
// act on the font behind the handle and leave the handle itself as it was.
class CQWFontDict : public TQWHandle<_t_QWFontDictInterface> {
public:
    // What the metric getters give when the library says nothing.
    static constexpr std::uint32_t kUnknownMetric = 0x40000000;

    using TQWHandle::TQWHandle;

    // The name getters answer with a bool, and their arguments are passed by value, so the text
    // itself has to travel through what the word arguments refer to. Neighbouring words share one
    // type, and swapping two of them still compiles.
    bool GetFamilyName(QWWord a1, QWWord a2, std::uint8_t a3) const;
    bool GetStyleName(QWWord a1, QWWord a2, std::uint8_t a3, QWWord a4, std::uint16_t a5) const;
    bool GetFullName(QWWord a1, QWWord a2, std::uint8_t a3, QWWord a4, std::uint16_t a5) const;
    bool GetWinMenuName(QWWord a1, QWWord a2) const;
    bool GetPlatformMenuName(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const;
    bool GetHBQFontDesc(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const;
    bool GetVersionString(QWWord a1, QWWord a2) const;
    bool GetVendorID(QWWord a1) const;
    bool GetNthInstalledMMInstanceName(QWWord a1, QWWord a2, QWWord a3) const;

    // Sixteen bits cannot hold kUnknownMetric, 0x40000000, so do not compare these two results
    // with it.
    std::uint16_t GetZRPVMajor() const;
    std::uint16_t GetZRPVMinor() const;
    std::uint64_t GetNumZRPVComponents() const;
    std::uint32_t GetNthZRPVType(QWWord a1) const;
    bool GetNthZRPVName(QWWord a1, QWWord a2, QWWord a3) const;
    bool GetNthZRPVVersionString(QWWord a1, QWWord a2, QWWord a3) const;

    // The new font comes back in a handle, unlike the bare QWObject that the factories of
    // QWFontDict return.
    CQWFontDict ConvertToType3(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const;
    // The streaming methods return nothing, so a caller learns of a failure only from the stream
    // or not at all. This method, StreamOTForPDF and StreamForHBQ have the same parameter types,
    // and calling the wrong one still compiles.
    void StreamForPDF(const VUSKContainerBaseGeneric& stream, std::uint32_t a2, QWWord a3, QWWord a4, QWWord a5,
                      QWWord a6, QWWord a7) const;
    void StreamOTForPDF(const VUSKContainerBaseGeneric& stream, std::uint32_t a2, QWWord a3, QWWord a4, QWWord a5,
                        QWWord a6, QWWord a7) const;
    void StreamOptimizedTTForPDF(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, QWWord a4,
                                 QWWord a5) const;
    // With the stream alone, this passes 2 for a2 and 0 for the five words after it.
    void StreamForHBQ(const VUSKContainerBaseGeneric& stream, std::uint32_t a2 = 2, QWWord a3 = 0, QWWord a4 = 0,
                      QWWord a5 = 0, QWWord a6 = 0, QWWord a7 = 0) const;
    void StreamForLayout(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, QWWord a4) const;
    // The last five values are 16 bits wide, and a wider argument is cut down on the way in: 65536
    // arrives as 0.
    void WrapPlainCFFinOT(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, std::uint16_t a4,
                          std::uint16_t a5, std::uint16_t a6, std::uint16_t a7, std::uint16_t a8) const;
    // The last two containers are taken by value, so the call works on its own copies of those
    // handles, while the stream is taken by reference.
    void StreamForWeb(const VUSKContainerBaseGeneric& stream, QWWord a2, std::uint16_t a3, VUSKContainerBaseGeneric a4,
                      VUSKContainerBaseGeneric a5) const;

    // Only the second version of the interface has these.
    bool GetFamilyPrefix(QWWord a1, QWWord a2) const;
    bool GetDVFromPSName(AnyHandle a1, QWWord a2) const;
    // `contents` is an output. Look at the returned bool before reading it.
    bool GetFontTable(QWWord tag, CVUSKSharedBuffer& contents) const;
    bool GetFontInstallTime(QWWord a1) const;
    // The unknown value is not zero but 1073741824 in decimal, so a test for zero does not catch
    // it. Compare these metrics with kUnknownMetric before calculating with them.
    std::uint32_t GetFontWeight() const;
    std::uint32_t GetFontWidth() const;
    std::uint32_t GetFontXHeight() const;
    std::uint32_t GetFontContrast() const;
};

// These are stateless factories for what CQWFontDict wraps. Apart from BuildZRPV, which returns a
// bool, they give back a bare QWObject, and the caller has to put it in a handle to have its
// reference managed.
struct QWFontDict {
    static QWObject NewFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4, QWWord a5, const QWInfoRecord& info);
    static QWObject NewSizedStreamFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4, QWWord a5, AnyHandle a6,
                                       const QWInfoRecord& info);
    static QWObject NewFauxFont(QWWord a1, QWWord a2, AnyHandle a3, AnyHandle a4);
    static QWObject NewSyntheticFont(AnyHandle a1, std::uint32_t a2, std::uint32_t a3, float a4, float a5,
                                     AnyHandle a6);
    static QWObject NewCompositeFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, AnyHandle a4);
    static QWObject NewType3Font(AnyHandle a1, AnyHandle a2);
    static QWObject NewSVGFont(AnyHandle a1, AnyHandle a2);
    static QWObject NewCopiedFont(AnyHandle a1, AnyHandle a2);
    static QWObject NewSubstituteFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4);
    static bool BuildZRPV(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7, QWWord a8);
};

}  // namespace vorn
