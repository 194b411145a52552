/*
 * Finds the language tag of a Windows locale identifier by binary search in a constant table. Only
 * an exact match counts, and there is no state to set up or to share.
 */
#include "structure/tags/language_tag.h"

#include <algorithm>

namespace vorn {
namespace {

// The tag views a string literal, so the result of a lookup stays valid for the whole run of the
// program.
struct Language {
    std::uint32_t lcid;
    std::string_view tag;
};

// Ordered by the whole identifier, not by language. The low ten bits hold the language and the
// bits above them the regional variant, so German is spread out: 0x0407, 0x0807 and 0x0C07 have
// the same low bits, 7, with variants 1, 2 and 3. A new row goes where its full number belongs.
// The table cannot be read backwards, since several identifiers share a tag: 0x040A and 0x0C0A
// both give ES.
constexpr Language kLanguages[] = {
    {0x0401, "AR-SA"}, {0x0402, "BG"},      {0x0403, "CA"},      {0x0404, "ZH-HANT"}, {0x0405, "CS"},
    {0x0406, "DA"},    {0x0407, "DE-DE"},   {0x0408, "EL"},      {0x0409, "EN-US"},   {0x040A, "ES"},
    {0x040B, "FI"},    {0x040C, "FR-FR"},   {0x040D, "HE"},      {0x040E, "HU"},      {0x040F, "IS"},
    {0x0410, "IT-IT"}, {0x0411, "JA"},      {0x0412, "KO"},      {0x0413, "NL-NL"},   {0x0414, "NB-NO"},
    {0x0415, "PL"},    {0x0416, "PT-BR"},   {0x0417, "RM"},      {0x0418, "RO"},      {0x0419, "RU"},
    {0x041A, "HR-HR"}, {0x041B, "SK"},      {0x041C, "SQ"},      {0x041D, "SV-SE"},   {0x041E, "TH"},
    {0x041F, "TR"},    {0x0420, "UR"},      {0x0421, "ID"},      {0x0422, "UK"},      {0x0423, "BE"},
    {0x0424, "SL"},    {0x0425, "ET"},      {0x0426, "LV"},      {0x0427, "LT"},      {0x0428, "TG"},
    {0x0429, "FA"},    {0x042A, "VI"},      {0x042B, "HY"},      {0x042C, "AZ-LATN"}, {0x042D, "EU"},
    {0x042E, "SB"},    {0x042F, "MK"},      {0x0430, "SX"},      {0x0431, "TS"},      {0x0432, "TN"},
    {0x0433, "VE"},    {0x0434, "XH"},      {0x0435, "ZU"},      {0x0436, "AF"},      {0x0437, "KA"},
    {0x0438, "FO"},    {0x0439, "HI"},      {0x043A, "MT"},      {0x043B, "SM"},      {0x043C, "GD-GB"},
    {0x043D, "YI"},    {0x043E, "MS"},      {0x043F, "KK"},      {0x0440, "KY"},      {0x0441, "SW"},
    {0x0442, "TK"},    {0x0443, "UZ-LATN"}, {0x0444, "TT"},      {0x0445, "BN"},      {0x0446, "PA"},
    {0x0447, "GU"},    {0x0448, "OR"},      {0x0449, "TA"},      {0x044A, "TE"},      {0x044B, "KN"},
    {0x044C, "ML-IN"}, {0x044D, "AS"},      {0x044E, "MR"},      {0x044F, "SA"},      {0x0450, "MN"},
    {0x0451, "BO"},    {0x0452, "CY"},      {0x0453, "KM"},      {0x0454, "LO"},      {0x0455, "MY"},
    {0x0456, "GL-ES"}, {0x0459, "SD"},      {0x045B, "SI"},      {0x045D, "IU"},      {0x045E, "AM"},
    {0x0460, "KS"},    {0x0461, "NE"},      {0x0463, "PS"},      {0x0465, "DV"},      {0x0468, "HA"},
    {0x046A, "YO"},    {0x046B, "QU"},      {0x0470, "IG"},      {0x0471, "KR"},      {0x0472, "OM"},
    {0x0473, "TI-ET"}, {0x0474, "GN"},      {0x0476, "LA"},      {0x0477, "SO"},      {0x0481, "MI"},
    {0x0801, "AR-IQ"}, {0x0804, "ZH-HANS"}, {0x0807, "DE-CH"},   {0x0809, "EN-GB"},   {0x080A, "ES-MX"},
    {0x080C, "FR-BE"}, {0x0810, "IT-CH"},   {0x0813, "NL-BE"},   {0x0814, "NN-NO"},   {0x0816, "PT-PT"},
    {0x0818, "RO-MD"}, {0x0819, "RU-MD"},   {0x081A, "SR-LATN"}, {0x081D, "SV-FI"},   {0x082C, "AZ-CYRL"},
    {0x083C, "GD-IE"}, {0x083E, "MS-BN"},   {0x0843, "UZ-CYRL"}, {0x0851, "DZ"},      {0x0859, "SD"},
    {0x0860, "KS"},    {0x086B, "QU"},      {0x0873, "TI-ER"},   {0x0C01, "AR-EG"},   {0x0C04, "ZH-HK"},
    {0x0C07, "DE-AT"}, {0x0C09, "EN-AU"},   {0x0C0A, "ES"},      {0x0C0C, "FR-CA"},   {0x0C1A, "SR-CYRL"},
    {0x0C6B, "QU"},    {0x1001, "AR-LY"},   {0x1007, "DE-LU"},   {0x1009, "EN-CA"},   {0x100A, "ES-GT"},
    {0x100C, "FR-CH"}, {0x101A, "BS"},      {0x1401, "AR-DZ"},   {0x1404, "ZH-MO"},   {0x1407, "DE-LI"},
    {0x1409, "EN-NZ"}, {0x140A, "ES-CR"},   {0x140C, "FR-LU"},   {0x141A, "BS-LATN"}, {0x1801, "AR-MA"},
    {0x1809, "EN-IE"}, {0x180A, "ES-PA"},   {0x180C, "FR-MC"},   {0x181A, "SR-LATN"}, {0x1C01, "AR-TN"},
    {0x1C09, "EN-ZA"}, {0x1C0A, "ES-DO"},   {0x1C0C, "FR"},      {0x1C1A, "SR-CYRL"}, {0x2001, "AR-OM"},
    {0x2009, "EN-JM"}, {0x200A, "ES-VE"},   {0x200C, "FR-RE"},   {0x201A, "BS-CYRL"}, {0x2401, "AR-YE"},
    {0x2409, "EN-CB"}, {0x240A, "ES-CO"},   {0x240C, "FR-ZR"},   {0x2801, "AR-SY"},   {0x2809, "EN-BZ"},
    {0x280A, "ES-PE"}, {0x280C, "FR-SN"},   {0x2C01, "AR-JO"},   {0x2C09, "EN-TT"},   {0x2C0A, "ES-AR"},
    {0x2C0C, "FR-CM"}, {0x3001, "AR-LB"},   {0x3009, "EN-ZW"},   {0x300A, "ES-EC"},   {0x300C, "FR-CI"},
    {0x3401, "AR-KW"}, {0x3409, "EN-PH"},   {0x340A, "ES-CL"},   {0x340C, "FR-ML"},   {0x3801, "AR-AE"},
    {0x3809, "EN-ID"}, {0x380A, "ES-UY"},   {0x380C, "FR-MA"},   {0x3C01, "AR-BH"},   {0x3C0A, "ES-PY"},
    {0x3C0C, "FR-HT"}, {0x4001, "AR-QA"},   {0x400A, "ES-BO"},   {0x440A, "ES-SV"},   {0x480A, "ES-HN"},
    {0x4C0A, "ES-NI"}, {0x500A, "ES-PR"},
};
// The search below relies on this order, so a misplaced row stops the build. Two rows with the
// same identifier would still pass, and the search would then find the first of them.
static_assert(std::ranges::is_sorted(kLanguages, {}, &Language::lcid));

}  // namespace

std::string_view LanguageTagOf(std::uint32_t lcid) {
    // Gives the first row whose identifier is not less than lcid, which need not be equal. For
    // 0x0457, which has no row, it stops at 0x0459.
    const auto found = std::ranges::lower_bound(kLanguages, lcid, {}, &Language::lcid);
    // The end is tested first because an lcid above 0x500A leaves no row to read. There is no
    // fallback to the bare language: 0x0009 stops at 0x0401 and gives an empty tag, although
    // 0x0409 is listed. An identifier that also carries a sort order, such as 0x00010407, lies
    // beyond the last row and gives an empty tag too.
    return found != std::end(kLanguages) && found->lcid == lcid ? found->tag : std::string_view();
}

}  // namespace vorn
