// Font dictionaries, and the objects that make or describe fonts.
#pragma once

#include "interfaces/qw/base.h"

namespace vorn {

// One table serves several kinds of objects: Type 3 and SVG font infos, CSS preferences,
// properties and descriptions, fallback sets, component fonts, font values and fonts. The prefix
// of a slot tells the kind, and slots without such a prefix belong to fonts. All kinds are passed
// as `QWObject`, so the compiler accepts a font where a values object is due. Each typed slot
// returns an error and hands its results out through pointers.
struct _t_QWFontDictInterface : ByName<"QWFontDictInterface"> {
    // The string ends in `V2`, which the slot's name does not show. The same holds for `NewFont`
    // and `NewSubstituteFont`, so never derive a string from the name of its slot.
    VORN_UNTYPED_SLOT(Type3FontInfoNewBBoxMatrix, "QWType3FontInfoNewBBoxMatrixProcV2");
    VORN_UNTYPED_SLOT(Type3FontInfoNew, "QWType3FontInfoNewProc");
    VORN_UNTYPED_SLOT(Type3FontInfoSetFontMatrix, "QWType3FontInfoSetFontMatrixProc");
    VORN_UNTYPED_SLOT(Type3FontInfoSetFontBBox, "QWType3FontInfoSetFontBBoxProc");
    VORN_UNTYPED_SLOT(Type3FontInfoSetFlags, "QWType3FontInfoSetFlagsProc");
    // The `float` must stay a `float` in the signature. The usual 64-bit calling conventions pass
    // it in another kind of register than an integer, so a word in its place would reach the
    // library as garbage.
    VORN_SLOT(Type3FontInfoAddGlyph, "QWType3FontInfoAddGlyphProc",
              VUSKErrorRef(QWObject info, std::uint32_t* glyph, void*, float, QWWord, void*, std::uint8_t));
    VORN_UNTYPED_SLOT(Type3FontInfoGetFontMatrix, "QWType3FontInfoGetFontMatrixProc");
    // The string has no `Proc` at its end, unlike its neighbours. The results are the name, as an
    // atom, and the display list, as a container; the words between them have no known meaning
    // here.
    VORN_SLOT(Type3FontInfoGetNthGlyphInfo, "QWType3FontInfoGetNthGlyphInfo",
              VUSKErrorRef(QWObject info, QWWord index, VUSKAtom* name, QWWord, QWWord, VUSKContainer* displayList,
                           QWWord));
    VORN_UNTYPED_SLOT(SVGFontInfoNew, "QWSVGFontInfoNewProc");
    VORN_UNTYPED_SLOT(SVGFontInfoSetUnitsPerEm, "QWSVGFontInfoSetUnitsPerEmProc");
    // Thirteen arguments, with four floats in the middle. `values` and the pointer before it are
    // read-only for the library, while `glyph` is written. Note that `count` stands before both
    // read-only pointers and not after them.
    VORN_SLOT(SVGFontInfoAddGlyph, "QWSVGFontInfoAddGlyphProc",
              VUSKErrorRef(QWObject info, std::uint32_t* glyph, void*, std::size_t count, const void*,
                           const std::uint32_t* values, float, float, float, float, QWWord, QWWord, std::uint32_t));
    VORN_UNTYPED_SLOT(SVGFontInfoAddKern, "QWSVGFontInfoAddKernProc");
    VORN_UNTYPED_SLOT(CSSPreferencesNew, "QWCSSPreferencesNewProc");
    VORN_UNTYPED_SLOT(CSSPreferencesAddGenericFontFamily, "QWCSSPreferencesAddGenericFontFamilyProc");
    // Both arguments are `QWObject`, the preferences first and the font second. Swapping them
    // compiles. `CSSFontDescriptionAddFont` has the same shape.
    VORN_SLOT(CSSPreferencesAddLastDitchFont, "QWCSSPreferencesAddLastDitchFontProc",
              VUSKErrorRef(QWObject preferences, QWObject font));
    // Properties are filled by the `Add...` slots and read back through pairs of a count and an
    // indexed getter. The two sides do not mirror each other: sizes can be added, but there is no
    // getter for them.
    VORN_UNTYPED_SLOT(CSSFontPropertiesNew, "QWCSSFontPropertiesNewProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontFamilyName, "QWCSSFontPropertiesAddFontFamilyNameProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontFamily, "QWCSSFontPropertiesAddFontFamilyProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontStyle, "QWCSSFontPropertiesAddFontStyleProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontVariant, "QWCSSFontPropertiesAddFontVariantProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontWeight, "QWCSSFontPropertiesAddFontWeightProc");
    // Weights can be added in two ways, here and through `CSSFontPropertiesAddFontWeight`, but the
    // getters below cover weight numbers alone.
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontWeightNumber, "QWCSSFontPropertiesAddFontWeightNumberProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontStretch, "QWCSSFontPropertiesAddFontStretchProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontSize, "QWCSSFontPropertiesAddFontSizeProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesAddFontSizeInPoints, "QWCSSFontPropertiesAddFontSizeInPointsProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNumFontFamilyValues, "QWCSSFontPropertiesGetNumFontFamilyValuesProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNthFontFamilyValue, "QWCSSFontPropertiesGetNthFontFamilyValueProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNumFontStyles, "QWCSSFontPropertiesGetNumFontStylesProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNthFontStyle, "QWCSSFontPropertiesGetNthFontStyleProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNumFontVariants, "QWCSSFontPropertiesGetNumFontVariantsProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNthFontVariant, "QWCSSFontPropertiesGetNthFontVariantProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNumFontWeightNumbers, "QWCSSFontPropertiesGetNumFontWeightNumbersProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNthFontWeightNumber, "QWCSSFontPropertiesGetNthFontWeightNumberProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNumFontStretchValues, "QWCSSFontPropertiesGetNumFontStretchValuesProc");
    VORN_UNTYPED_SLOT(CSSFontPropertiesGetNthFontStretchValue, "QWCSSFontPropertiesGetNthFontStretchValueProc");
    // This family handles a single description. The `CSSFontDescriptions` family further down
    // differs from it by one letter in slots and strings alike, so a slip picks another proc
    // instead of failing to compile.
    VORN_UNTYPED_SLOT(CSSFontDescriptionNew, "QWCSSFontDescriptionNewProc");
    VORN_UNTYPED_SLOT(CSSFontDescriptionAdd, "QWCSSFontDescriptionAddProc");
    VORN_UNTYPED_SLOT(CSSFontDescriptionSetHasSourceURL, "QWCSSFontDescriptionSetHasSourceURLProc");
    VORN_UNTYPED_SLOT(CSSFontDescriptionAddSourceLocal, "QWCSSFontDescriptionAddSourceLocalProc");
    VORN_SLOT(CSSFontDescriptionAddFont, "QWCSSFontDescriptionAddFontProc",
              VUSKErrorRef(QWObject description, QWObject font));
    VORN_UNTYPED_SLOT(CSSFontDescriptionsNew, "QWCSSFontDescriptionsNewProc");
    VORN_UNTYPED_SLOT(CSSFontDescriptionsAdd, "QWCSSFontDescriptionsAddProc");
    VORN_UNTYPED_SLOT(CSSFontDescriptionsGetNumFontDescriptions, "QWCSSFontDescriptionsGetNumFontDescriptionsProc");
    // The one string in this struct that does not start with `QW`. It is part of the name as it
    // stands, so do not bring it into line with the others.
    VORN_UNTYPED_SLOT(CSSFontDescriptionsGetNthFontDescription, "CSSFontDescriptionsGetNthFontDescriptionProc");
    // The trailing underscore is part of both the slot's name and the string. This form takes
    // three pointers after the result and the one without the underscore takes four, so they
    // cannot stand in for each other.
    VORN_SLOT(FallbackFontSetNewCSS_, "QWFallbackFontSetNewCSS_Proc", VUSKErrorRef(QWObject* set, void*, void*, void*));
    // One word shorter than `FallbackFontSetGetNextFontPartition`. In both the font comes out
    // through the last argument, and the set itself goes in first.
    VORN_SLOT(FallbackFontSetGetNextFontPartition_, "QWFallbackFontSetGetNextFontPartition_Proc",
              VUSKErrorRef(QWObject set, QWWord, QWWord, QWWord, QWObject* font));
    VORN_SLOT(FallbackFontSetNewCSS, "QWFallbackFontSetNewCSSProc",
              VUSKErrorRef(QWObject* set, void*, void*, void*, void*));
    VORN_SLOT(FallbackFontSetGetNextFontPartition, "QWFallbackFontSetGetNextFontPartitionProc",
              VUSKErrorRef(QWObject set, QWWord, QWWord, QWWord, QWWord, QWObject* font));
    // The font comes out through the second argument here, not through the last one as in the
    // partition calls.
    VORN_SLOT(FallbackFontSetFindFont, "QWFallbackFontSetFindFontProc",
              VUSKErrorRef(QWObject set, QWObject* font, QWWord, QWWord));
    VORN_UNTYPED_SLOT(ComponentFontsNew, "QWComponentFontsNewProc");
    // The target comes first, then a word between two untyped pointers. The compiler cannot tell
    // those two pointers apart.
    VORN_SLOT(ComponentFontsAdd, "QWComponentFontsAddProc", VUSKErrorRef(QWObject components, void*, QWWord, void*));
    // Makes the object that the `FontValuesSet...` slots then fill. Four more of these setters
    // stand near the end of the struct, after the streaming slots, so look there too before
    // concluding that one is absent.
    VORN_UNTYPED_SLOT(FontValuesNew, "QWFontValuesNewProc");
    VORN_UNTYPED_SLOT(FontValuesSetFontName, "QWFontValuesSetFontNameProc");
    VORN_UNTYPED_SLOT(FontValuesSetWritingScript, "QWFontValuesSetWritingScriptProc");
    VORN_UNTYPED_SLOT(FontValuesSetFontDesc, "QWFontValuesSetFontDescProc");
    VORN_UNTYPED_SLOT(FontValuesSetWasEmbedded, "QWFontValuesSetWasEmbeddedProc");
    VORN_UNTYPED_SLOT(FontValuesSetSubstituteData, "QWFontValuesSetSubstituteDataProc");
    VORN_UNTYPED_SLOT(FontValuesSetWinLOGFONT, "QWFontValuesSetWinLOGFONTProc");
    // `properties` is a `void*`, and a `QWObject` converts to that without a cast. The compiler
    // therefore accepts an object of any kind here.
    VORN_SLOT(FontValuesSetCSSFontProperties, "QWFontValuesSetCSSFontPropertiesProc",
              VUSKErrorRef(QWObject values, void* properties));
    // The font comes out at a count of 0, like other new objects, so add a reference before using
    // it further. The same goes for the `New...Font` slots below.
    VORN_SLOT(NewFont, "QWFontDictNewFontProcV2", VUSKErrorRef(QWObject* font, void*, void*, void*, QWWord, QWWord));
    // Begins with the same arguments as `NewFont` and adds one pointer at the end.
    VORN_SLOT(NewSizedStreamFont, "QWFontDictNewSizedStreamFontProc",
              VUSKErrorRef(QWObject* font, void*, void*, void*, QWWord, QWWord, void*));
    // Here the words come before the pointers, the reverse of `NewFont`. A pointer does not
    // convert to a word without a cast, which catches most mix-ups, but a literal 0 fits both and
    // goes unnoticed.
    VORN_SLOT(NewFauxFont, "QWFontDictNewFauxFontProc", VUSKErrorRef(QWObject* font, QWWord, QWWord, void*, void*));
    // Two integers are followed by two floats, and C++ converts between them silently. A 0.5 that
    // slips into an integer's place becomes 0.
    VORN_SLOT(NewSyntheticFont, "QWFontDictNewSyntheticFontProc",
              VUSKErrorRef(QWObject* font, void*, std::uint32_t, std::uint32_t, float, float, void*));
    VORN_SLOT(NewCompositeFont, "QWFontDictNewCompositeFontProc",
              VUSKErrorRef(QWObject* font, void*, void*, void*, void*));
    // `NewSVGFont` and `NewCopiedFont` have exactly this signature, so calling the wrong one of
    // the three compiles.
    VORN_SLOT(NewType3Font, "QWFontDictNewType3FontProc", VUSKErrorRef(QWObject* font, void*, void*));
    VORN_SLOT(NewSVGFont, "QWFontDictNewSVGFontProc", VUSKErrorRef(QWObject* font, void*, void*));
    VORN_SLOT(NewCopiedFont, "QWFontDictNewCopiedFontProc", VUSKErrorRef(QWObject* font, void*, void*));
    // Like `NewFont` but with one word at the end instead of two.
    VORN_SLOT(NewSubstituteFont, "QWFontDictNewSubstituteFontProcV2",
              VUSKErrorRef(QWObject* font, void*, void*, void*, QWWord));
    VORN_UNTYPED_SLOT(GetNumValidGlyphIDRanges, "QWFontDictGetNumValidGlyphIDRangesProc");
    VORN_UNTYPED_SLOT(GetNthValidGlyphIDRange, "QWFontDictGetNthValidGlyphIDRangeProc");
    VORN_UNTYPED_SLOT(StreamFont, "QWFontDictStreamFontProc");
    VORN_UNTYPED_SLOT(GetShadowFont, "QWFontDictGetShadowFontProc");
    VORN_UNTYPED_SLOT(GetFontStatus, "QWFontDictGetFontStatusProc");
    VORN_UNTYPED_SLOT(SetValue, "QWFontDictSetValueProc");
    VORN_UNTYPED_SLOT(GetValue, "QWFontDictGetValueProc");
    VORN_UNTYPED_SLOT(IsKeyDefined, "QWFontDictIsKeyDefinedProc");
    VORN_UNTYPED_SLOT(UndefineKey, "QWFontDictUndefineKeyProc");
    VORN_UNTYPED_SLOT(GetFontName, "QWFontDictGetFontNameProc");
    // Neither the returned error nor `flag` is the name itself. `flag` is a 32-bit variable, so
    // pass the address of a `std::uint32_t` and never that of a `bool`. `GetStyleName` and
    // `GetFullName` share this signature.
    VORN_SLOT(GetFamilyName, "QWFontDictGetFamilyNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, std::uint8_t));
    VORN_SLOT(GetStyleName, "QWFontDictGetStyleNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, std::uint8_t));
    VORN_SLOT(GetFullName, "QWFontDictGetFullNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, std::uint8_t));
    // Lacks the byte that ends the three slots above, so it needs a call of its own shape.
    VORN_SLOT(GetWinMenuName, "QWFontDictGetWinMenuNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord));
    // Ends in two 32-bit numbers. They share one type, so the compiler does not notice when they
    // trade places.
    VORN_SLOT(GetPlatformMenuName, "QWFontDictGetPlatformMenuNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, std::uint32_t, std::uint32_t));
    // Four words follow the flag, twice as many as in the name slots above.
    VORN_SLOT(GetHBQFontDesc, "QWFontDictGetHBQFontDescProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, QWWord, QWWord));
    VORN_UNTYPED_SLOT(GetBoldTogglePSName, "QWFontDictGetBoldTogglePSNameProc");
    VORN_UNTYPED_SLOT(GetItalicTogglePSName, "QWFontDictGetItalicTogglePSNameProc");
    VORN_UNTYPED_SLOT(GetFontTechnology, "QWFontDictGetFontTechnologyProc");
    VORN_UNTYPED_SLOT(GetFontType, "QWFontDictGetFontTypeProc");
    VORN_UNTYPED_SLOT(IsCFF, "QWFontDictIsCFFProc");
    // Glyph descriptions come with a pair of slots, one asking about the font and one about a
    // single glyph. `HasSBIX` and `HasCOLROTGlyphs` have the same kind of partner.
    VORN_UNTYPED_SLOT(HasSVGOTGlyphs, "QWFontDictHasSVGOTGlyphsProc");
    VORN_UNTYPED_SLOT(HasSVGOTDescForGlyph, "QWFontDictHasSVGOTDescForGlyphProc");
    VORN_UNTYPED_SLOT(HasSBIX, "QWFontDictHasSBIXProc");
    VORN_UNTYPED_SLOT(HasSBIXDescForGlyph, "QWFontDictHasSBIXDescForGlyphProc");
    VORN_UNTYPED_SLOT(GetCpalDesc, "QWFontDictGetCpalDescProc");
    VORN_UNTYPED_SLOT(IsVELT, "QWFontDictIsVELTProc");
    VORN_UNTYPED_SLOT(IsOpenTypeOrTrueType, "QWFontDictIsOpenTypeOrTrueTypeProc");
    VORN_UNTYPED_SLOT(HasOutlines, "QWFontDictHasOutlinesProc");
    VORN_UNTYPED_SLOT(WasEmbedded, "QWFontDictWasEmbeddedProc");
    VORN_UNTYPED_SLOT(IsVelloqDesktopFont, "QWFontDictIsVelloqDesktopFontProc");
    VORN_UNTYPED_SLOT(GetVelloqDesktopIdentifierString, "QWFontDictGetVelloqDesktopIdentifierStringProc");
    VORN_UNTYPED_SLOT(GetStylisticSetName, "QWFontDictGetStylisticSetNameProc");
    VORN_UNTYPED_SLOT(GetSubstituteData, "QWFontDictGetSubstituteDataProc");
    VORN_UNTYPED_SLOT(GetPermissions, "QWFontDictGetPermissionsProc");
    VORN_UNTYPED_SLOT(GetEmbeddingBitfield, "QWFontDictGetEmbeddingBitfieldProc");
    VORN_UNTYPED_SLOT(GetCopyrightString, "QWFontDictGetCopyrightStringProc");
    VORN_UNTYPED_SLOT(GetTrademarkString, "QWFontDictGetTrademarkStringProc");
    VORN_UNTYPED_SLOT(GetLicenseDescription, "QWFontDictGetLicenseDescriptionProc");
    VORN_UNTYPED_SLOT(GetLicenseInfoURL, "QWFontDictGetLicenseInfoURLProc");
    VORN_UNTYPED_SLOT(GetVersion, "QWFontDictGetVersionProc");
    // Distinct from `GetVersion`, which has no signature here. The flag and two words match
    // `GetWinMenuName`.
    VORN_SLOT(GetVersionString, "QWFontDictGetVersionStringProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord));
    VORN_UNTYPED_SLOT(GetFontID, "QWFontDictGetFontIDProc");
    // Takes a single word after the flag, one less than `GetVersionString`.
    VORN_SLOT(GetVendorID, "QWFontDictGetVendorIDProc", VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord));
    VORN_UNTYPED_SLOT(GetWritingScript, "QWFontDictGetWritingScriptProc");
    VORN_UNTYPED_SLOT(GetNumWritingScripts, "QWFontDictGetNumWritingScriptsProc");
    VORN_UNTYPED_SLOT(GetNthWritingScript, "QWFontDictGetNthWritingScriptProc");
    VORN_UNTYPED_SLOT(GetNumCodePages, "QWFontDictGetNumCodePagesProc");
    VORN_UNTYPED_SLOT(GetNthCodePage, "QWFontDictGetNthCodePageProc");
    VORN_UNTYPED_SLOT(GetROS, "QWFontDictGetROSProc");
    VORN_UNTYPED_SLOT(GetNumGlyphs, "QWFontDictGetNumGlyphsProc");
    VORN_UNTYPED_SLOT(GetNotdefGlyphID, "QWFontDictGetNotdefGlyphIDProc");
    VORN_UNTYPED_SLOT(GetNumGlyphNames, "QWFontDictGetNumGlyphNamesProc");
    VORN_UNTYPED_SLOT(GetNthGlyphName, "QWFontDictGetNthGlyphNameProc");
    VORN_UNTYPED_SLOT(UsesStandardEncoding, "QWFontDictUsesStandardEncodingProc");
    VORN_UNTYPED_SLOT(GetNthDefaultT1EncGlyphName, "QWFontDictGetNthDefaultT1EncGlyphNameProc");
    VORN_UNTYPED_SLOT(GetNthPlatformT1EncGlyphName, "QWFontDictGetNthPlatformT1EncGlyphNameProc");
    // `cmap` is written in small letters here and in the next slot, but as `CMap` in
    // `GetCMapFromFONDName`. The strings follow the same spelling, and the case matters.
    VORN_UNTYPED_SLOT(GetNumAvailablecmaps, "QWFontDictGetNumAvailablecmapsProc");
    VORN_UNTYPED_SLOT(GetNthAvailablecmap, "QWFontDictGetNthAvailablecmapProc");
    VORN_UNTYPED_SLOT(GetCMapFromFONDName, "QWFontDictGetCMapFromFONDNameProc");
    VORN_UNTYPED_SLOT(GetCharSetVariant, "QWFontDictGetCharSetVariantProc");
    VORN_UNTYPED_SLOT(GetUnitsPerEm, "QWFontDictGetUnitsPerEmProc");
    // Three slots for horizontal metrics follow one another, set apart by `NLR` and `Platform` in
    // their names. Pick by the full name.
    VORN_UNTYPED_SLOT(GetHorizontalMetrics, "QWFontDictGetHorizontalMetricsProc");
    VORN_UNTYPED_SLOT(GetNLRHorizontalMetrics, "QWFontDictGetNLRHorizontalMetricsProc");
    VORN_UNTYPED_SLOT(GetPlatformHorizontalMetrics, "QWFontDictGetPlatformHorizontalMetricsProc");
    VORN_UNTYPED_SLOT(GetUnderlineInfo, "QWFontDictGetUnderlineInfoProc");
    VORN_UNTYPED_SLOT(GetIdeoUnderlineInfo, "QWFontDictGetIdeoUnderlineInfoProc");
    VORN_UNTYPED_SLOT(GetIdeoEmBBox, "QWFontDictGetIdeoEmBBoxProc");
    VORN_UNTYPED_SLOT(GetICFBox, "QWFontDictGetICFBoxProc");
    VORN_UNTYPED_SLOT(GetFontBBox, "QWFontDictGetFontBBoxProc");
    VORN_UNTYPED_SLOT(GetZRPBaselineShift, "QWFontDictGetZRPBaselineShiftProc");
    VORN_UNTYPED_SLOT(HasWidthsOnly, "QWFontDictHasWidthsOnlyProc");
    VORN_UNTYPED_SLOT(HasPropRoman, "QWFontDictHasPropRomanProc");
    VORN_UNTYPED_SLOT(CJKHasPropHorizMetrics, "QWFontDictCJKHasPropHorizMetricsProc");
    VORN_UNTYPED_SLOT(CJKHasPropVertMetrics, "QWFontDictCJKHasPropVertMetricsProc");
    VORN_UNTYPED_SLOT(GetWeightClass, "QWFontDictGetWeightClassProc");
    VORN_UNTYPED_SLOT(GetWidthClass, "QWFontDictGetWidthClassProc");
    VORN_UNTYPED_SLOT(GetAngleClass, "QWFontDictGetAngleClassProc");
    VORN_UNTYPED_SLOT(GetItalicAngle, "QWFontDictGetItalicAngleProc");
    VORN_UNTYPED_SLOT(GetStyle, "QWFontDictGetStyleProc");
    VORN_UNTYPED_SLOT(GetCSSFontProperties, "QWFontDictGetCSSFontPropertiesProc");
    VORN_UNTYPED_SLOT(GetType3FontInfo, "QWFontDictGetType3FontInfoProc");
    VORN_UNTYPED_SLOT(GetFontDesc, "QWFontDictGetFontDescProc");
    VORN_UNTYPED_SLOT(GetSyntheticStyle, "QWFontDictGetSyntheticStyleProc");
    // The component, matrix and encoding getters below are all indexed, and this is the one count
    // beside them. The slots with `ZRPV` in their names are a separate family with a count of its
    // own.
    VORN_UNTYPED_SLOT(GetNumZRPComponents, "QWFontDictGetNumZRPComponentsProc");
    VORN_UNTYPED_SLOT(GetNthZRPComponent, "QWFontDictGetNthZRPComponentProc");
    VORN_UNTYPED_SLOT(GetNthZRPMatrix, "QWFontDictGetNthZRPMatrixProc");
    VORN_UNTYPED_SLOT(GetNthZRPEncoding, "QWFontDictGetNthZRPEncodingProc");
    VORN_UNTYPED_SLOT(GetZRPRLBL, "QWFontDictGetZRPRLBLProc");
    VORN_UNTYPED_SLOT(GetZRPCFMA, "QWFontDictGetZRPCFMAProc");
    // The only typed slot here that begins with neither an object nor the address of one. It
    // writes `flag` and takes eight words, so the compiler checks how many there are but not their
    // order.
    VORN_SLOT(BuildZRPV, "QWFontDictBuildZRPVProc",
              VUSKErrorRef(std::uint32_t* flag, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord, QWWord));
    // The version comes in two halves from two calls, each written to a 16-bit variable. A wider
    // variable has to be set through a `std::uint16_t` first.
    VORN_SLOT(GetZRPVMajor, "QWFontDictGetZRPVMajorProc", VUSKErrorRef(QWObject font, std::uint16_t* version));
    VORN_SLOT(GetZRPVMinor, "QWFontDictGetZRPVMinorProc", VUSKErrorRef(QWObject font, std::uint16_t* version));
    // The count is 64 bits wide, unlike the 32-bit results around it. A 32-bit variable forced in
    // by a cast would have the four bytes after it overwritten.
    VORN_SLOT(GetNumZRPVComponents, "QWFontDictGetNumZRPVComponentsProc",
              VUSKErrorRef(QWObject font, std::uint64_t* count));
    // The result stands before the word here, so the order is font, result, word.
    VORN_SLOT(GetNthZRPVType, "QWFontDictGetNthZRPVTypeProc", VUSKErrorRef(QWObject font, std::uint32_t* type, QWWord));
    // One word more than the name slots of the font itself, such as `GetWinMenuName`.
    // `GetNthZRPVVersionString` has the same signature.
    VORN_SLOT(GetNthZRPVName, "QWFontDictGetNthZRPVNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, QWWord));
    VORN_SLOT(GetNthZRPVVersionString, "QWFontDictGetNthZRPVVersionStringProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, QWWord));
    VORN_UNTYPED_SLOT(GetUnicodeCMapNameAsZRPComponent, "QWFontDictGetUnicodeCMapNameAsZRPComponentProc");
    VORN_UNTYPED_SLOT(GetNumDesignAxes, "QWFontDictGetNumDesignAxesProc");
    VORN_UNTYPED_SLOT(GetNthDesignAxesName, "QWFontDictGetNthDesignAxesNameProc");
    VORN_UNTYPED_SLOT(GetNumInstalledMMInstances, "QWFontDictGetNumInstalledMMInstancesProc");
    VORN_UNTYPED_SLOT(GetInstalledMMInstanceDVs, "QWFontDictGetInstalledMMInstanceDVsProc");
    // The same shape as `GetNthZRPVName`: the font, the flag and three words.
    VORN_SLOT(GetNthInstalledMMInstanceName, "QWFontDictGetNthInstalledMMInstanceNameProc",
              VUSKErrorRef(QWObject font, std::uint32_t* flag, QWWord, QWWord, QWWord));
    VORN_UNTYPED_SLOT(GetDesignAxesLimits, "QWFontDictGetDesignAxesLimitsProc");
    VORN_UNTYPED_SLOT(GetDefaultDesignVector, "QWFontDictGetDefaultDesignVectorProc");
    VORN_UNTYPED_SLOT(IsOSFont, "QWFontDictIsOSFontProc");
    VORN_UNTYPED_SLOT(GetWinLOGFONT, "QWFontDictGetWinLOGFONTProc");
    VORN_UNTYPED_SLOT(GetNumPaths, "QWFontDictGetNumPathsProc");
    VORN_UNTYPED_SLOT(GetNthPath, "QWFontDictGetNthPathProc");
    VORN_UNTYPED_SLOT(GetNumAvailableBitmapSizes, "QWFontDictGetNumAvailableBitmapSizesProc");
    VORN_UNTYPED_SLOT(GetAvailableBitmapSizes, "QWFontDictGetAvailableBitmapSizesProc");
    // A test and two conversions in opposite directions follow one another. Treat the library's
    // glyph IDs and those of CFF as two numberings and convert between them instead of assuming
    // that they agree.
    VORN_UNTYPED_SLOT(QWGlyphIDIsCFFGlyphID, "QWFontDictQWGlyphIDIsCFFGlyphIDProc");
    VORN_UNTYPED_SLOT(QWGlyphIDToCFFGlyphID, "QWFontDictQWGlyphIDToCFFGlyphIDProc");
    VORN_UNTYPED_SLOT(CFFGlyphIDToQWGlyphID, "QWFontDictCFFGlyphIDToQWGlyphIDProc");
    VORN_UNTYPED_SLOT(GetComponentIndexAndGlyphID, "QWFontDictGetComponentIndexAndGlyphIDProc");
    VORN_UNTYPED_SLOT(GetZRPGlyphID, "QWFontDictGetZRPGlyphIDProc");
    VORN_UNTYPED_SLOT(IsProcessFeaturesCompatible, "QWFontDictIsProcessFeaturesCompatibleProc");
    VORN_UNTYPED_SLOT(GetNumLanguageSystems, "QWFontDictGetNumLanguageSystemsProc");
    VORN_UNTYPED_SLOT(GetNthLanguageSystem, "QWFontDictGetNthLanguageSystemProc");
    VORN_UNTYPED_SLOT(HasFeature, "QWFontDictHasFeatureProc");
    VORN_UNTYPED_SLOT(GetNumFeatures, "QWFontDictGetNumFeaturesProc");
    VORN_UNTYPED_SLOT(GetNthFeature, "QWFontDictGetNthFeatureProc");
    VORN_UNTYPED_SLOT(GetNumAlternates, "QWFontDictGetNumAlternatesProc");
    VORN_UNTYPED_SLOT(GetGlyphClassValues, "QWFontDictGetGlyphClassValuesProc");
    VORN_UNTYPED_SLOT(GetNumFeatureResults, "QWFontDictGetNumFeatureResultsProc");
    VORN_UNTYPED_SLOT(GetNthFeatureResult, "QWFontDictGetNthFeatureResultProc");
    VORN_UNTYPED_SLOT(IsScriptPresent, "QWFontDictIsScriptPresentProc");
    VORN_UNTYPED_SLOT(IsFeaturePresent, "QWFontDictIsFeaturePresentProc");
    VORN_UNTYPED_SLOT(EnumerateUVS, "QWFontDictEnumerateUVSProc");
    // The font goes first and the stream second, and the result goes into the stream.
    // `StreamOTForPDF` and `StreamForHBQ` have this same signature, so the compiler does not
    // notice when one is called for another.
    VORN_SLOT(StreamForPDF, "QWFontDictStreamForPDFProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, std::uint32_t, QWWord, QWWord, QWWord, QWWord, QWWord));
    // Stands among the streaming slots but hands out a font object instead of writing to a stream.
    // The source comes first and the result second, the reverse of the `New...Font` slots.
    VORN_SLOT(ConvertToType3, "QWFontDictConvertToType3Proc",
              VUSKErrorRef(QWObject font, QWObject* converted, QWWord, QWWord, QWWord, QWWord));
    VORN_SLOT(StreamOTForPDF, "QWFontDictStreamOTForPDFProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, std::uint32_t, QWWord, QWWord, QWWord, QWWord, QWWord));
    // Has no 32-bit number after the stream and one word less than `StreamForPDF`, so the argument
    // lists cannot be shared.
    VORN_SLOT(StreamOptimizedTTForPDF, "QWFontDictStreamOptimizedTTForPDFProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, QWWord, QWWord, QWWord, QWWord));
    VORN_SLOT(StreamForHBQ, "QWFontDictStreamForHBQProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, std::uint32_t, QWWord, QWWord, QWWord, QWWord, QWWord));
    // The shortest of the streaming signatures, with three words after the stream.
    VORN_SLOT(StreamForLayout, "QWFontDictStreamForLayoutProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, QWWord, QWWord, QWWord));
    // Five 16-bit numbers end the list. Larger values are cut silently, so 70000 would arrive as
    // 4464; check the range before the call.
    VORN_SLOT(WrapPlainCFFinOT, "QWFontDictWrapPlainCFFinOTProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, QWWord, QWWord, std::uint16_t, std::uint16_t,
                           std::uint16_t, std::uint16_t, std::uint16_t));
    // Takes two more containers after the 16-bit number. All three containers share one type, so
    // mind which of them is the stream: it is the first.
    VORN_SLOT(StreamForWeb, "QWFontDictStreamForWebProc",
              VUSKErrorRef(QWObject font, VUSKContainer stream, QWWord, std::uint16_t, VUSKContainer, VUSKContainer));
    // Belongs with the `FontValuesSet...` slots further up, and works on a values object rather
    // than on a font.
    VORN_UNTYPED_SLOT(FontValuesSetFamilyName, "QWFontValuesSetFamilyNameProc");
    VORN_UNTYPED_SLOT(FontValuesSetStyleName, "QWFontValuesSetStyleNameProc");
    VORN_UNTYPED_SLOT(FontValuesSetFullName, "QWFontValuesSetFullNameProc");
    // Like `Type3FontInfoGetNthGlyphInfo`, its string does not end in `Proc`.
    VORN_UNTYPED_SLOT(IdentifyBYOF, "QWFontDictIdentifyBYOF");
    VORN_UNTYPED_SLOT(GetFoundryName, "QWFontDictGetFoundryNameProc");
    VORN_UNTYPED_SLOT(GetDesignerName, "QWFontDictGetDesignerNameProc");
    VORN_UNTYPED_SLOT(HasCOLROTGlyphs, "QWFontDictHasCOLROTGlyphsProc");
    VORN_UNTYPED_SLOT(HasCOLROTDescForGlyph, "QWFontDictHasCOLROTDescForGlyphProc");
    VORN_UNTYPED_SLOT(IsCOLRWorkflowEnabled, "QWFontDictIsCOLRWorkflowEnabledProc");
    // Says `Plat` where `GetPlatformMenuName` says `Platform`, in the slot as well as in the
    // string.
    VORN_UNTYPED_SLOT(FontValuesSetPlatMenuName, "QWFontValuesSetPlatMenuNameProc");
    VORN_UNTYPED_SLOT(IsSVGWorkflowEnabled, "QWFontDictIsSVGWorkflowEnabledProc");
};
// Removing one slot gives 215 and stops the build. The check counts and nothing more: two swapped
// slots, a misspelled string or a wrong signature pass it, so compare those by hand after an edit.
static_assert(kSlotCount<_t_QWFontDictInterface> == 216);

}  // namespace vorn
