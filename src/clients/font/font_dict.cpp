#include "clients/font/font_dict.h"

namespace vorn {
namespace {

const _t_QWFontDictInterface& v1() { return procs<_t_QWFontDictInterface>(); }
const _t_QWFontDictInterfaceV2& v2() { return procs<_t_QWFontDictInterfaceV2>(); }

// Where both versions have a proc, the second is used only beside the first.
const _t_QWFontDictInterfaceV2* preferredV2() { return GetQWFontDictProcs() ? GetQWFontDictV2Procs() : nullptr; }

std::uint32_t metricOf(const CQWFontDict& font, const Slot<VUSKErrorRef(QWObject, std::uint32_t*)>& getter) {
    std::uint32_t value = CQWFontDict::kUnknownMetric;
    call(getter, font, &value);
    return value;
}

}  // namespace

bool CQWFontDict::GetFamilyName(QWWord a1, QWWord a2, std::uint8_t a3) const {
    return resultOf(table().GetFamilyName, *this, kOut, a1, a2, a3) != 0;
}

bool CQWFontDict::GetStyleName(QWWord a1, QWWord a2, std::uint8_t a3, QWWord a4, std::uint16_t a5) const {
    if (const auto* newer = preferredV2()) return resultOf(newer->GetStyleName, *this, kOut, a1, a2, a3, a4, a5) != 0;
    return resultOf(table().GetStyleName, *this, kOut, a1, a2, a3) != 0;
}

bool CQWFontDict::GetFullName(QWWord a1, QWWord a2, std::uint8_t a3, QWWord a4, std::uint16_t a5) const {
    if (const auto* newer = preferredV2()) return resultOf(newer->GetFullName, *this, kOut, a1, a2, a3, a4, a5) != 0;
    return resultOf(table().GetFullName, *this, kOut, a1, a2, a3) != 0;
}

bool CQWFontDict::GetWinMenuName(QWWord a1, QWWord a2) const {
    return resultOf(table().GetWinMenuName, *this, kOut, a1, a2) != 0;
}

bool CQWFontDict::GetPlatformMenuName(QWWord a1, QWWord a2, std::uint32_t a3, std::uint32_t a4) const {
    return resultOf(table().GetPlatformMenuName, *this, kOut, a1, a2, a3, a4) != 0;
}

bool CQWFontDict::GetHBQFontDesc(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const {
    return resultOf(table().GetHBQFontDesc, *this, kOut, a1, a2, a3, a4) != 0;
}

bool CQWFontDict::GetVersionString(QWWord a1, QWWord a2) const {
    return resultOf(table().GetVersionString, *this, kOut, a1, a2) != 0;
}

bool CQWFontDict::GetVendorID(QWWord a1) const { return resultOf(table().GetVendorID, *this, kOut, a1) != 0; }

bool CQWFontDict::GetNthInstalledMMInstanceName(QWWord a1, QWWord a2, QWWord a3) const {
    return resultOf(table().GetNthInstalledMMInstanceName, *this, kOut, a1, a2, a3) != 0;
}

std::uint16_t CQWFontDict::GetZRPVMajor() const { return resultOf(table().GetZRPVMajor, *this, kOut); }

std::uint16_t CQWFontDict::GetZRPVMinor() const { return resultOf(table().GetZRPVMinor, *this, kOut); }

std::uint64_t CQWFontDict::GetNumZRPVComponents() const { return resultOf(table().GetNumZRPVComponents, *this, kOut); }

std::uint32_t CQWFontDict::GetNthZRPVType(QWWord a1) const { return resultOf(table().GetNthZRPVType, *this, kOut, a1); }

bool CQWFontDict::GetNthZRPVName(QWWord a1, QWWord a2, QWWord a3) const {
    return resultOf(table().GetNthZRPVName, *this, kOut, a1, a2, a3) != 0;
}

bool CQWFontDict::GetNthZRPVVersionString(QWWord a1, QWWord a2, QWWord a3) const {
    return resultOf(table().GetNthZRPVVersionString, *this, kOut, a1, a2, a3) != 0;
}

CQWFontDict CQWFontDict::ConvertToType3(QWWord a1, QWWord a2, QWWord a3, QWWord a4) const {
    return CQWFontDict(resultOf(table().ConvertToType3, *this, kOut, a1, a2, a3, a4));
}

void CQWFontDict::StreamForPDF(const VUSKContainerBaseGeneric& stream, std::uint32_t a2, QWWord a3, QWWord a4,
                               QWWord a5, QWWord a6, QWWord a7) const {
    call(table().StreamForPDF, *this, stream, a2, a3, a4, a5, a6, a7);
}

void CQWFontDict::StreamOTForPDF(const VUSKContainerBaseGeneric& stream, std::uint32_t a2, QWWord a3, QWWord a4,
                                 QWWord a5, QWWord a6, QWWord a7) const {
    call(table().StreamOTForPDF, *this, stream, a2, a3, a4, a5, a6, a7);
}

void CQWFontDict::StreamOptimizedTTForPDF(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, QWWord a4,
                                          QWWord a5) const {
    call(table().StreamOptimizedTTForPDF, *this, stream, a2, a3, a4, a5);
}

void CQWFontDict::StreamForHBQ(const VUSKContainerBaseGeneric& stream, std::uint32_t a2, QWWord a3, QWWord a4,
                               QWWord a5, QWWord a6, QWWord a7) const {
    call(table().StreamForHBQ, *this, stream, a2, a3, a4, a5, a6, a7);
}

void CQWFontDict::StreamForLayout(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, QWWord a4) const {
    call(table().StreamForLayout, *this, stream, a2, a3, a4);
}

void CQWFontDict::WrapPlainCFFinOT(const VUSKContainerBaseGeneric& stream, QWWord a2, QWWord a3, std::uint16_t a4,
                                   std::uint16_t a5, std::uint16_t a6, std::uint16_t a7, std::uint16_t a8) const {
    call(table().WrapPlainCFFinOT, *this, stream, a2, a3, a4, a5, a6, a7, a8);
}

void CQWFontDict::StreamForWeb(const VUSKContainerBaseGeneric& stream, QWWord a2, std::uint16_t a3,
                               VUSKContainerBaseGeneric a4, VUSKContainerBaseGeneric a5) const {
    call(table().StreamForWeb, *this, stream, a2, a3, a4, a5);
}

bool CQWFontDict::GetFamilyPrefix(QWWord a1, QWWord a2) const {
    return resultOf(v2().GetFamilyPrefix, *this, kOut, a1, a2) != 0;
}

bool CQWFontDict::GetDVFromPSName(AnyHandle a1, QWWord a2) const {
    return resultOf(v2().GetDVFromPSName, *this, kOut, a1, a2) != 0;
}

bool CQWFontDict::GetFontTable(QWWord tag, CVUSKSharedBuffer& contents) const {
    if (!GetQWFontDictV2Procs()) return false;
    VUSKSharedBuffer buffer = nullptr;
    const bool found = resultOf(v2().GetFontTable, *this, tag, &buffer, kOut) != 0;
    contents = CVUSKSharedBuffer(buffer, Reference::Adopt);
    return found;
}

bool CQWFontDict::GetFontInstallTime(QWWord a1) const {
    return resultOf(v2().GetFontInstallTime, *this, a1, kOut) != 0;
}

std::uint32_t CQWFontDict::GetFontWeight() const { return metricOf(*this, v2().GetFontWeight); }

std::uint32_t CQWFontDict::GetFontWidth() const { return metricOf(*this, v2().GetFontWidth); }

std::uint32_t CQWFontDict::GetFontXHeight() const { return metricOf(*this, v2().GetFontXHeight); }

std::uint32_t CQWFontDict::GetFontContrast() const { return metricOf(*this, v2().GetFontContrast); }

QWObject QWFontDict::NewFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4, QWWord a5, const QWInfoRecord& info) {
    if (const auto* newer = preferredV2()) {
        return resultOf(newer->NewFont, kOut, a1, a2, a3, a4, a5, info.first, info.second, info.third);
    }
    return resultOf(v1().NewFont, kOut, a1, a2, a3, a4, a5);
}

QWObject QWFontDict::NewSizedStreamFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4, QWWord a5, AnyHandle a6,
                                        const QWInfoRecord& info) {
    if (const auto* newer = preferredV2()) {
        return resultOf(newer->NewSizedStreamFont, kOut, a1, a2, a3, a4, a5, a6, info.first, info.second, info.third);
    }
    return resultOf(v1().NewSizedStreamFont, kOut, a1, a2, a3, a4, a5, a6);
}

QWObject QWFontDict::NewFauxFont(QWWord a1, QWWord a2, AnyHandle a3, AnyHandle a4) {
    return resultOf(v1().NewFauxFont, kOut, a1, a2, a3, a4);
}

QWObject QWFontDict::NewSyntheticFont(AnyHandle a1, std::uint32_t a2, std::uint32_t a3, float a4, float a5,
                                      AnyHandle a6) {
    return resultOf(v1().NewSyntheticFont, kOut, a1, a2, a3, a4, a5, a6);
}

QWObject QWFontDict::NewCompositeFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, AnyHandle a4) {
    return resultOf(v1().NewCompositeFont, kOut, a1, a2, a3, a4);
}

QWObject QWFontDict::NewType3Font(AnyHandle a1, AnyHandle a2) { return resultOf(v1().NewType3Font, kOut, a1, a2); }

QWObject QWFontDict::NewSVGFont(AnyHandle a1, AnyHandle a2) { return resultOf(v1().NewSVGFont, kOut, a1, a2); }

QWObject QWFontDict::NewCopiedFont(AnyHandle a1, AnyHandle a2) { return resultOf(v1().NewCopiedFont, kOut, a1, a2); }

QWObject QWFontDict::NewSubstituteFont(AnyHandle a1, AnyHandle a2, AnyHandle a3, QWWord a4) {
    return resultOf(v1().NewSubstituteFont, kOut, a1, a2, a3, a4);
}

bool QWFontDict::BuildZRPV(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7, QWWord a8) {
    return resultOf(v1().BuildZRPV, kOut, a1, a2, a3, a4, a5, a6, a7, a8) != 0;
}

}  // namespace vorn
