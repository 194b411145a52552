// Font sets, families and family lists.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

struct _t_QWFontSetInterface : ByName<"QWFontSetInterface"> {
    VORN_SLOT(NewProc, "QWFontSetNewProc", VUSKErrorRef(QWObject* set, std::uint32_t withSystemFonts));
    VORN_UNTYPED_SLOT(NewProcLink, "QWFontSetNewProcLink");
    VORN_UNTYPED_SLOT(HasSystemFontSet, "QWFontSetHasSystemFontSetProc");
    VORN_UNTYPED_SLOT(AddSystemFontSet, "QWFontSetAddSystemProc");
    VORN_UNTYPED_SLOT(AddDirectories, "QWFontSetAddDirectoriesProc");
    VORN_SLOT(AddFont, "QWFontSetAddFontProc", VUSKErrorRef(QWObject set, QWObject font, std::uint8_t));
    VORN_SLOT(AddCMap, "QWFontSetAddCMapProc", VUSKErrorRef(QWObject set, QWObject cmap));
    VORN_SLOT(RemoveFont, "QWFontSetRemoveFontProc", VUSKErrorRef(QWObject set, QWObject font));
    // The finders and MemberTest hand over one reference with each object and atom.
    VORN_SLOT(FindFontSimple, "QWFontSetFindFontSimpleProc",
              VUSKErrorRef(QWObject set, QWWord, QWObject* font, VUSKAtom* name, QWWord, QWWord, std::uint32_t,
                           std::uint32_t));
    VORN_SLOT(FindFont, "QWFontSetFindFontProc",
              VUSKErrorRef(QWObject* font, QWObject set, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, VUSKAtom* name,
                           QWWord, QWWord, std::uint32_t, std::uint32_t, std::uint32_t));
    VORN_SLOT(FindFontByID, "QWFontSetFindFontByIDProc", VUSKErrorRef(QWObject* font, QWObject set, void* id));
    VORN_SLOT(HBQFontLookup, "QWFontSetHBQFontLookupProc",
              VUSKErrorRef(QWObject* font, QWObject set, QWWord, QWWord, std::uint32_t, std::uint32_t));
    VORN_SLOT(HBQDeviceFontLookup, "QWFontSetHBQDeviceFontLookupProc",
              VUSKErrorRef(QWObject* font, QWObject set, QWWord, QWWord, std::uint32_t, std::uint32_t));
    VORN_UNTYPED_SLOT(FindPSNamePlat, "QWFontSetFindPSNamePlatProc");
    VORN_UNTYPED_SLOT(FindPSNameUni, "QWFontSetFindPSNameUniProc");
    VORN_UNTYPED_SLOT(FindNames, "QWFontSetFindNamesProc");
    VORN_SLOT(FindCMap, "QWFontSetFindCMapProc", VUSKErrorRef(QWObject set, QWObject* cmap, QWWord, QWWord));
    VORN_UNTYPED_SLOT(FindScript, "QWFontSetFindScriptProc");
    VORN_SLOT(FindCMapFromFontName, "QWFontSetFindCMapFromFontNameProc",
              VUSKErrorRef(QWObject set, QWObject* cmap, QWWord, QWWord));
    VORN_SLOT(GetNumAvailableCMaps, "QWFontSetGetNumAvailableCMapsProc",
              VUSKErrorRef(QWObject set, void*, std::uint64_t* count));
    VORN_SLOT(GetNthAvailableCMap, "QWFontSetGetNthAvailableCMapProc",
              VUSKErrorRef(QWObject set, void*, std::uint64_t index, QWObject* cmap));
    VORN_SLOT(MemberTest, "QWFontSetMemberTestProc", VUSKErrorRef(QWObject set, void* member, QWObject* owner));
    VORN_UNTYPED_SLOT(Sync, "QWFontSetSyncProc");
    VORN_UNTYPED_SLOT(FindFontForText, "QWFontSetFindFontForTextProc");
    VORN_UNTYPED_SLOT(GetWritingScriptForText, "QWFontSetGetWritingScriptForTextProc");
    VORN_UNTYPED_SLOT(SetFontUpdatesCallback, "QWFontSetSetFontUpdatesCallbackProc");
    VORN_UNTYPED_SLOT(SetDefaultFontListForScript, "QWFontSetSetDefaultFontListForScriptProc");
    VORN_UNTYPED_SLOT(AddProtectedDirectories, "QWFontSetAddProtectedDirectoriesProc");
    VORN_UNTYPED_SLOT(SetProtectedFontsCallback, "QWFontSetSetProtectedFontsCallbackProc");
};
static_assert(kSlotCount<_t_QWFontSetInterface> == 29);

struct _t_QWFamilyInterface : ByName<"QWFamilyInterface"> {
    VORN_UNTYPED_SLOT(GetNumFonts, "QWFamilyGetNumFontsProc");
    VORN_SLOT(GetNthFont, "QWFamilyGetNthFontProc", VUSKErrorRef(QWObject family, QWWord* index, QWObject* font));
};
static_assert(kSlotCount<_t_QWFamilyInterface> == 2);

struct _t_QWFamilyListInterface : ByName<"QWFamilyListInterface"> {
    VORN_UNTYPED_SLOT(NewList, "QWFamilyListNewListProc");
    VORN_UNTYPED_SLOT(SameBucket, "QWFamilyListSameBucketProc");
    VORN_UNTYPED_SLOT(GetNumFamilies, "QWFamilyListGetNumFamsProc");
    VORN_UNTYPED_SLOT(FindFamilyIndex, "QWFamilyListFindFamilyIndexProc");
    VORN_UNTYPED_SLOT(GetNthFamily, "QWFamilyListGetNthFamilyProc");
};
static_assert(kSlotCount<_t_QWFamilyListInterface> == 5);

}  // namespace vorn
