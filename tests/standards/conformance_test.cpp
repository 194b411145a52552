// The rules of each standard, read back from the saved files.
#include <gmock/gmock.h>
#include <lcms2.h>

#include <set>

#include "tests/pdf_support/pdf_file.h"
#include "tests/pdf_support/tags.h"
#include "tests/standards/documents.h"

namespace vorn::test {
namespace {

using enum PDFConformance;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSubsetOf;
using Names = std::set<std::string>;

// What a file must show for one conformance code. The expectations below take their values from
// here, so a further standard needs a row in kStandards and a look at each branch on version,
// level or isPdfX.
struct Standard {
    const char* name;
    PDFConformance code;
    std::string version;
    std::string part, level;  // Empty for PDF/X.
    Names colorSpaces;

    bool isPdfX() const { return part.empty(); }
    // The parameterised suite also takes its test names from this, so each name must be unique and
    // made of letters and digits.
    friend void PrintTo(const Standard& standard, std::ostream* out) { *out << standard.name; }
};

// DeviceCMYK is left out because the output intent of these files is an RGB profile.
const Names kForScreen{"/DeviceGray", "/DeviceRGB", "/ICCBased"};
const Standard kStandards[] = {
    {"A1a", A1a, "1.4", "1", "A", kForScreen},
    {"A1b", A1b, "1.4", "1", "B", kForScreen},
    {"A2a", A2a, "1.7", "2", "A", kForScreen},
    {"A2b", A2b, "1.7", "2", "B", kForScreen},
    {"A3a", A3a, "1.7", "3", "A", kForScreen},
    {"A3b", A3b, "1.7", "3", "B", kForScreen},
    {"X1a", X1a, "1.3", "", "", {"/DeviceGray", "/DeviceCMYK"}},
    {"X3", X3, "1.3", "", "", {"/DeviceGray", "/DeviceCMYK", "/ICCBased"}},
};

// Every key and name in a file, and the colour spaces that the operators of its pages and patterns imply.
class Vocabulary : QPDFObjectHandle::ParserCallbacks {
public:
    // Three sources are combined: the indirect objects themselves, the content of pages, and the
    // content of streams with resources of their own, such as forms and tiling patterns. The last
    // two report each token to handleObject.
    explicit Vocabulary(PdfFile& file) {
        for (QPDFObjectHandle& object : file.qpdf().getAllObjects()) {
            collect(object);
            if (object.isPageObject()) object.parsePageContents(this);
            if (object.isStream() && object.getDict().hasKey("/Resources")) object.parseAsContents(this);
        }
    }

    // The intersection needs both ranges sorted, which std::set ensures. An empty result means
    // that none of the wanted names occurs.
    Names among(const Names& wanted) const {
        Names found;
        std::ranges::set_intersection(fNames, wanted, std::inserter(found, found.end()));
        return found;
    }

private:
    void collect(QPDFObjectHandle object) {
        // A stream counts through its dictionary; its data is not searched here.
        if (object.isStream()) object = object.getDict();
        if (object.isName()) fNames.insert(object.getName());
        std::vector<QPDFObjectHandle> parts;
        if (object.isArray()) parts = object.getArrayAsVector();
        if (object.isDictionary()) {
            for (const auto& [key, value] : object.getDictAsMap()) {
                fNames.insert(key);
                parts.push_back(value);
            }
        }
        for (QPDFObjectHandle& part : parts) {
            // Indirect parts are reached by the constructor's own loop. Following them here would
            // also never end, since a page and its parent refer to each other.
            if (!part.isIndirect()) collect(part);
        }
    }

    // These operators select a device colour space without naming it, so the equivalent name is
    // recorded. The grey operators need no such entry, as DeviceGray is allowed in each row of
    // kStandards.
    void handleObject(QPDFObjectHandle object) override {
        const std::string word = object.isOperator() ? object.getOperatorValue() : "";
        if (word == "rg" || word == "RG") fNames.insert("/DeviceRGB");
        if (word == "k" || word == "K") fNames.insert("/DeviceCMYK");
    }
    void handleEOF() override {}

    Names fNames;
};

// Empty when it is not there.
std::string xmpProperty(PdfFile& file, const std::string& name) {
    const std::string xmp = decodedData(file.at("Root/Metadata"));
    const std::size_t tag = xmp.find('<' + name + '>');
    if (tag == std::string::npos) return {};
    // The 2 stands for the angle brackets. In <pdfaid:part>1</pdfaid:part> the tag is at 0 and the
    // name has 11 characters, so the value starts at 13; the closing tag is found at 14, which
    // leaves one character.
    const std::size_t start = tag + name.size() + 2;
    return xmp.substr(start, xmp.find("</" + name, start) - start);
}

void expectIdentification(PdfFile& file, const Standard& standard) {
    EXPECT_EQ(file.qpdf().getPDFVersion(), standard.version);
    EXPECT_EQ(file.at("ID").getArrayNItems(), 2);
    // Part and level are empty for PDF/X, so these two lines also demand that such a file makes no
    // PDF/A claim.
    EXPECT_EQ(xmpProperty(file, "pdfaid:part"), standard.part);
    EXPECT_EQ(xmpProperty(file, "pdfaid:conformance"), standard.level);
    EXPECT_EQ(xmpProperty(file, "pdf:Trapped"), standard.isPdfX() ? "False" : "");
    if (!standard.isPdfX()) return;

    const std::string version = standard.code == X1a ? "PDF/X-1:2001" : "PDF/X-3:2002";
    // The version is repeated under three XMP prefixes and once more in the Info dictionary, and
    // the copies have to agree.
    for (const std::string prefix : {"pdfxid", "pdfx", "pdf"})
        EXPECT_EQ(xmpProperty(file, prefix + ":GTS_PDFXVersion"), version);
    // Only X1a has a conformance entry; for X3 it must be absent from both places, which reads as
    // an empty string here and as null in the Info dictionary.
    EXPECT_EQ(xmpProperty(file, "pdf:GTS_PDFXConformance"), standard.code == X1a ? "PDF/X-1a:2001" : "");
    EXPECT_EQ(file.source("Info/GTS_PDFXVersion"), '(' + version + ')');
    EXPECT_EQ(file.source("Info/GTS_PDFXConformance"), standard.code == X1a ? "(PDF/X-1a:2001)" : "null");
    EXPECT_EQ(file.source("Info/Trapped"), "/False");
    for (const char* key : {"Info/Title", "Info/CreationDate", "Info/ModDate"})
        EXPECT_TRUE(file.at(key).isString()) << key;
}

void expectOutputIntent(PdfFile& file, const Standard& standard) {
    const bool x = standard.isPdfX();
    // An ASSERT leaves only this function, so the caller goes on with its other checks when there
    // is no single intent to look into.
    ASSERT_EQ(file.at("Root/OutputIntents").getArrayNItems(), 1);
    const QPDFObjectHandle intent = file.at("Root/OutputIntents/0");
    // GTS_PDFA1 is the subtype for parts 2 and 3 as well, despite its number.
    EXPECT_EQ(follow(intent, "S").unparse(), x ? "/GTS_PDFX" : "/GTS_PDFA1");
    EXPECT_EQ(follow(intent, "OutputConditionIdentifier").unparse(), x ? "(CGATS TR 001)" : "(sRGB IEC61966-2.1)");
    EXPECT_EQ(follow(intent, "DestOutputProfile/N").unparse(), x ? "4" : "3");

    const std::string bytes = decodedData(follow(intent, "DestOutputProfile"));
    // The deleter closes the profile on whichever path the function is left. It is not called for
    // a null pointer, so a profile that does not open is simply caught by the next check.
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsOpenProfileFromMem(bytes.data(), bytes.size()),
                                                                    cmsCloseProfile);
    ASSERT_TRUE(profile);
    EXPECT_EQ(cmsGetColorSpace(profile.get()), x ? cmsSigCmykData : cmsSigRgbData);
    EXPECT_EQ(cmsGetDeviceClass(profile.get()), x ? cmsSigOutputClass : cmsSigDisplayClass);
    // Below 3 means an ICC version 2 profile, which is expected here of the later PDF/A parts too.
    EXPECT_LT(cmsGetProfileVersion(profile.get()), 3);
}

void expectOnlyWhatIsAllowed(PdfFile& file, const Standard& standard) {
    const Vocabulary names(file);
    // A subset is enough, since a document need not use each space it may use. CalRGB and Lab are
    // in no row of kStandards, so finding either fails for any standard.
    EXPECT_THAT(names.among({"/DeviceGray", "/DeviceRGB", "/DeviceCMYK", "/ICCBased", "/CalRGB", "/Lab"}),
                IsSubsetOf(standard.colorSpaces));
    EXPECT_THAT(names.among({"/Launch", "/JavaScript", "/Encrypt", "/LZWDecode", "/TR2", "/Interpolate"}), IsEmpty());
    // Version 1.7 stands for PDF/A-2 and PDF/A-3. The older versions get neither transparency nor
    // object and cross-reference streams.
    if (standard.version != "1.7") {
        EXPECT_THAT(names.among({"/SMask", "/ca", "/CA", "/BM", "/Transparency", "/ObjStm", "/XRef"}), IsEmpty());
    }
    if (standard.isPdfX()) {
        EXPECT_THAT(names.among({"/Annots", "/GoTo", "/URI"}), IsEmpty());
    }
}

void expectPages(PdfFile& file, const Standard& standard) {
    // Together the masks make 295, and the result must be exactly 4: printed, with no hiding flag
    // set. Flags outside the mask are ignored, so 28 passes (28 & 295 is 4), while 6 fails because
    // the hidden bit remains.
    constexpr int kPrint = 4, kHiding = 1 | 2 | 32 | 256;
    for (const QPDFObjectHandle& page : file.pages()) {
        // For PDF/X the trim box must repeat the media box; for PDF/A there must be none.
        EXPECT_EQ(follow(page, "TrimBox").unparse(), standard.isPdfX() ? follow(page, "MediaBox").unparse() : "null");
        for (const QPDFObjectHandle& annotation : itemsOf(follow(page, "Annots"))) {
            EXPECT_EQ(follow(annotation, "F").getIntValue() & (kPrint | kHiding), kPrint);
            // Links are exempt, as they have no look of their own to draw.
            if (standard.version == "1.7" && follow(annotation, "Subtype").getName() != "/Link") {
                EXPECT_TRUE(follow(annotation, "AP/N").isStream());
            }
        }
    }
}

void expectEmbeddedFonts(PdfFile& file) {
    for (QPDFObjectHandle& font : file.qpdf().getAllObjects()) {
        // A descendant font is also of type Font but carries CIDSystemInfo. It is skipped because
        // its descriptor is examined through the composite font that owns it.
        if (!font.isDictionaryOfType("/Font") || font.hasKey("/CIDSystemInfo")) continue;
        const QPDFObjectHandle descriptor = follow(font, "DescendantFonts/0/FontDescriptor");
        EXPECT_TRUE(follow(descriptor, "FontFile2").isStream() || follow(descriptor, "FontFile3").isStream());
        EXPECT_TRUE(follow(font, "ToUnicode").isStream());
    }
}

void expectStandardRoles(PdfFile& file) {
    static const Names kStandardTypes{"/Document", "/Art", "/Sect", "/Div",  "/TOC",       "/TOCI",  "/NonStruct",
                                      "/P",        "/H",   "/H1",   "/H2",   "/H3",        "/H4",    "/H5",
                                      "/H6",       "/L",   "/LI",   "/Lbl",  "/LBody",     "/Table", "/TR",
                                      "/TH",       "/TD",  "/Span", "/Note", "/Reference", "/Link",  "/Figure"};
    EXPECT_EQ(file.source("Root/MarkInfo/Marked"), "true");
    QPDFObjectHandle roleMap = file.at("Root/StructTreeRoot/RoleMap");
    for (QPDFObjectHandle& element : file.qpdf().getAllObjects()) {
        if (!element.isDictionaryOfType("/StructElem")) continue;
        const std::string role = element.getKey("/S").getName();
        // The two sides must differ: a role is either standard and unmapped, or mapped and not
        // standard. A role that is neither has no known meaning, and a standard one must not be
        // redefined.
        EXPECT_NE(kStandardTypes.contains(role), roleMap.hasKey(role)) << role;
        if (roleMap.hasKey(role)) {
            // The mapping has to reach a standard type in one step; a chain through another custom
            // role would fail.
            EXPECT_THAT(kStandardTypes, Contains(roleMap.getKey(role).getName()));
        }
    }
}

class EachStandard : public testing::TestWithParam<Standard> {};
// The empty prefix keeps the names short, as in EachStandard.IsMetByEveryDocument/A1a.
INSTANTIATE_TEST_SUITE_P(, EachStandard, testing::ValuesIn(kStandards), testing::PrintToStringParamName());

TEST_P(EachStandard, IsMetByEveryDocument) {
    const Standard& standard = GetParam();
    for (const auto& [name, document] : allDocuments()) {
        SCOPED_TRACE(name);
        const Conversion made = convert(document, asking(standard.code));
        expectWellFormed(made.pdf);
        expectSoundStructure(made.pdf);

        PdfFile file(made.pdf);
        expectIdentification(file, standard);
        expectOutputIntent(file, standard);
        expectOnlyWhatIsAllowed(file, standard);
        expectPages(file, standard);
        expectEmbeddedFonts(file);
        // Only level A promises a tagged structure, so the roles of other files are not examined.
        if (standard.level == "A") expectStandardRoles(file);
    }
}

TEST(PdfA, KeepsLinksNotesAndTransparencyWhereItMay) {
    PdfFile file(convert(demandingDocument(), asking(A2a)).pdf);
    const Names wanted{"/URI", "/GoTo", "/Text", "/SMask", "/BM", "/Transparency", "/Shading", "/Pattern"};
    // Comparing for equality means that each wanted name has to be present; one that was dropped
    // on conversion fails the test.
    EXPECT_EQ(Vocabulary(file).among(wanted), wanted);
}

TEST(PdfA, MapsRolesThatOfficeLeavesUnmapped) {
    PdfFile file(convert(demandingDocument(), {.standard = A1a, .refinement = false}).pdf);
    expectStandardRoles(file);
    // The demanding document opens with a heading of level 7, one deeper than the standard types
    // go, so it has to be mapped to the deepest of them.
    EXPECT_EQ(file.source("Root/StructTreeRoot/RoleMap/H7"), "/H6");
}

TEST(PdfA, GivesANoteItsColoursUnderACmykOutputProfile) {
    PdfFile file(convert(demandingDocument(), asking(A2b, preset("pdfx3"))).pdf);
    int icons = 0;
    for (QPDFObjectHandle& form : file.qpdf().getAllObjects()) {
        // Forms that set an RGB fill colour are the ones of interest. With a CMYK output profile
        // they need a DefaultRGB space with a three-component profile to give that colour a
        // meaning.
        if (!form.isFormXObject() || decodedData(form).find(" rg") == std::string::npos) continue;
        EXPECT_EQ(follow(form, "Resources/ColorSpace/DefaultRGB/1/N").unparse(), "3");
        ++icons;
    }
    // Without this count the test would pass when no form was found at all.
    EXPECT_EQ(icons, 1);
}

TEST(PdfA1, GroupsPagesAndElementsThatAreTooManyForOneArray) {
    // One more than the 8191 elements that PDF 1.4 allows in an array, so neither the pages nor
    // the structure elements fit in a single one.
    constexpr int kMany = 8192;
    const office::Page blank = page(emf::Page());
    emf::Page rows;
    // Half of the elements go on each of two pages, which makes 8192 in the document but keeps
    // each page at 4096.
    for (int row = 0; row < kMany / 2; ++row) rows.begin({.parent = emf::kRoot}).fill({10, 10, 5, 5}, 0).end();
    office::Description document{.calls = {page(rows), page(rows)}};
    // The two pages with rows count towards the total; blank ones fill up the rest.
    document.calls.resize(kMany, blank);

    const Conversion made = convert(document, {.standard = A1a});
    expectSoundStructure(made.pdf);
    PdfFile file(made.pdf);
    EXPECT_EQ(file.pages().size(), std::size_t{kMany});
    // Index 1 is the second group, which must hold the other 4096 pages. The next line checks that
    // its first page points back to the group and not to the root.
    EXPECT_EQ(file.source("Root/Pages/Kids/1/Count"), "4096");
    EXPECT_EQ(file.at("Root/Pages/Kids/1/Kids/0/Parent").getObjGen(), file.at("Root/Pages/Kids/1").getObjGen());
    // The second group of elements is a NonStruct, which adds no meaning of its own, and 4095 is
    // the index of its last paragraph.
    EXPECT_EQ(file.source("Root/StructTreeRoot/K/1/S") + file.source("Root/StructTreeRoot/K/1/K/4095/S"),
              "/NonStruct/P");
}

TEST(PdfX, KeepsBookmarksWithoutActions) {
    PdfFile file(convert(demandingDocument(), asking(X1a)).pdf);
    // The bookmark is expected to hold its destination directly, with the page object first. The
    // expected page numbers follow the outlines of demandingDocument.
    for (const auto& [way, page] : {std::pair{"First", 0}, {"First/First", 1}, {"Last", 1}}) {
        EXPECT_EQ(follow(follow(file.at("Root/Outlines"), way), "Dest/0").getObjGen(), file.pages()[page].getObjGen())
            << way;
    }
}

TEST(PdfX, MakesUpForJobOptionsThatAreNotMeantForIt) {
    // Compatibility, object compression and the trapping state each contradict PDF/X, yet the
    // checks below are the same as for files made without these options.
    const auto options = jobOptionsFile(
        "< ColorConversionStrategy CMYK CalCMYKProfile (Artifex CMYK SWOP Profile) CompatibilityLevel 1.7 "
        "CompressObjects All PDFXTrapped Unknown >");
    for (const Standard& standard : kStandards) {
        if (!standard.isPdfX()) continue;
        PdfFile file(convert(demandingDocument(), asking(standard.code, options)).pdf);
        expectIdentification(file, standard);
        expectOnlyWhatIsAllowed(file, standard);
        // Another CMYK profile is named here, so the identifier is no longer the one that
        // expectOutputIntent asks for; that function is therefore not called.
        EXPECT_EQ(file.source("Root/OutputIntents/0/OutputConditionIdentifier"), "(Custom)");
    }
}

TEST(Identification, NeedsBothACodeAndTheStandardsFlagButForPdfX) {
    const struct {
        // With the flag alone there is no standard to claim, and A2b without the flag is not
        // claimed either. X3 needs no flag.
        PDFConformance code;
        bool flag, written;
    } kCases[] = {{None, true, false}, {A2b, false, false}, {X3, false, true}};
    for (const auto& [code, flag, written] : kCases) {
        addin::Request request{.standard = code};
        request.adjust = [flag](addin::Records& records) { records.options.standardsMode = flag; };
        PdfFile file(convert({.calls = {pageSaying(u"one")}}, request).pdf);
        EXPECT_EQ(file.at("Root/OutputIntents").isArray(), written);
        // The two properties are joined, so a claim under either family counts as written.
        EXPECT_EQ(xmpProperty(file, "pdfaid:part") + xmpProperty(file, "pdfxid:GTS_PDFXVersion") != "", written);
    }
}

}  // namespace
}  // namespace vorn::test
