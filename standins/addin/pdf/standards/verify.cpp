/*
 * Checks a document against the standard that it claims and stops at the first breach. verifyClaim
 * runs the checks in turn: tags, then the output profile and colours, then each page, and for
 * PDF/A the sizes of strings, arrays and dictionaries. Each check states its rule through a
 * `require` whose text is the reason alone, and verifyClaim puts the name of the standard in front
 * of it. The claim's rules choose the limits, so one function often serves several standards.
 */
#include "standins/addin/pdf/standards/verify.h"

#include <array>

#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/standards/output_intent.h"

namespace addin::pdf {

namespace {

// A profile of major version 4 passes for PDF/A-2 and 3, but is refused for PDF/A-1 and PDF/X,
// where 2 is the highest.
void verifyProfileVersion(const ProfileHeader& header, const Claim& claim) {
    require(header.majorVersion <= (claim.rules == Claim::PdfA2Or3 ? 4 : 2),
            "a colour profile is of a later ICC version than the standard allows");
}

// The header is returned because the output profile's colour space decides which device colours
// verifyColors lets through.
ProfileHeader verifyOutputProfile(const Document& document, const Claim& claim) {
    const Value intent = outputIntentOf(document);
    const Value profile = intent ? intent.get("DestOutputProfile") : Value();
    require(bool(profile), claim.isPdfX()
                               ? "it has no output profile: the job options must convert colours to CMYK"
                               : "it has no output profile: the job options must convert colours to sRGB or CMYK");

    const ProfileHeader header = ProfileHeader::of(profile);
    verifyProfileVersion(header, claim);
    require(header.deviceClass == "prtr" || (header.deviceClass == "mntr" && !claim.isPdfX()),
            claim.isPdfX() ? "the output profile is not that of a printer"
                           : "the output profile is not that of a printer or a monitor");
    require(header.colorSpace == "CMYK" || claim.rules != Claim::PdfX1a, "the output profile is not for CMYK");
    return header;
}

void verifyColors(const Document& document, const Claim& claim) {
    const bool forCmyk = verifyOutputProfile(document, claim).colorSpace == "CMYK";
    for (const ColorSpace* space : document.colorSpaces()) {
        // Device colours get their meaning from the output profile, so with a CMYK profile
        // DeviceRGB is refused, and with another one DeviceCMYK. Other families, such as
        // DeviceGray, pass.
        require(space->family != Name(forCmyk ? "DeviceRGB" : "DeviceCMYK"),
                "it has device colours of another kind than the output profile");
        if (const Value profile = profileOf(*space)) {
            require(claim.rules != Claim::PdfX1a, "it has colours that are tagged with a profile");
            verifyProfileVersion(ProfileHeader::of(profile), claim);
        }
    }
}

void verifyPage(const Page& page, const Claim& claim) {
    // For PDF/A-2 and 3 the size is the one thing to check on a page, with both limits included.
    // The other standards skip it and are held to the rules on transparency and, for PDF/X,
    // annotations.
    if (claim.rules == Claim::PdfA2Or3) {
        const Box box = Box::of(page.box);
        for (const double side : {box.right - box.left, box.top - box.bottom}) {
            require(side >= 3 && side <= 14400, "a page has a side under 3 or over 14,400 points");
        }
        return;
    }
    const Value contents = page.dictionary.get("Contents"), annotations = page.dictionary.get("Annots");
    require(!contents || !contents.stream().usesTransparency,
            "a page has transparency: CheckCompliance in the job options names a standard that keeps it");
    require(!claim.isPdfX() || !annotations || annotations.items().empty(), "a page has links or notes");
}

// Once for each dictionary, array and stream that a saved file would hold, and for each string in them.
template <class Visit>
void forEachObject(Value root, Visit visit) {
    // One list of flags for each of the three kinds from Dictionary on, looked up by the object's
    // index, since objects of different kinds may have the same index.
    std::array<std::vector<bool>, 3> seenByKind;
    std::vector<Value> pending;
    const auto meet = [&](Value value) {
        const Value::Kind kind = value.kind();
        // Strings are visited wherever they are met and are not put on the stack, as they hold
        // nothing further.
        if (kind == Value::Kind::String) return visit(value);
        if (kind < Value::Kind::Dictionary) return;
        std::vector<bool>& seen = seenByKind[static_cast<int>(kind) - static_cast<int>(Value::Kind::Dictionary)];
        // Grows to about twice the need, so that rising indices do not resize it each time: index
        // 10 gives 21 flags.
        if (value.index() >= seen.size()) seen.resize(2 * value.index() + 1);
        if (!seen[value.index()]) pending.push_back(value);
        // Marked when it is met and not when it is visited. Otherwise an object with two
        // references could be on the stack twice. The flags also end the walk where objects refer
        // back to each other, as an element's P and its parent's K do.
        seen[value.index()] = true;
    };
    for (meet(root); !pending.empty();) {
        const Value value = pending.back();
        pending.pop_back();
        visit(value);
        if (value.is(Value::Kind::Array)) {
            for (const Value item : value.items()) meet(item);
        } else {
            for (const Entry& entry : value.dictionary().entries) meet(entry.value);
        }
    }
}

void verifyLimits(const Document& document, const Claim& claim) {
    constexpr std::size_t kLargestPdfA1Dictionary = 4095;
    const bool isPart1 = claim.rules == Claim::PdfA1;
    forEachObject(document.catalog(), [&](Value value) {
        if (value.is(Value::Kind::String)) {
            // A string of size 40,000 passes for PDF/A-1 and is refused for PDF/A-2 and 3.
            require(value.string().size() <= (isPart1 ? 65535u : 32767u),
                    "a note, a link or an alternate text is too long");
        } else if (isPart1) {
            require(value.is(Value::Kind::Array) ? value.items().size() <= kLongestPdfA1Array
                                                 : value.dictionary().entries.size() <= kLargestPdfA1Dictionary,
                    "it has too many tags, links or pictures in one place; PDF/A-2 has no such limit");
        }
    });
}

}  // namespace

void verifyClaim(Document& document, const Claim& claim) {
    try {
        require(!claim.levelA || document.findStructureTree(), "it has no tags");
        verifyColors(document, claim);
        for (int index = 0; index < document.pageCount(); ++index) verifyPage(document.page(index), claim);
        if (!claim.isPdfX()) verifyLimits(document, claim);
    } catch (const Error& breach) {
        // Gives, for example, "the document cannot be PDF/A-2a, as it has no tags". The texts of
        // the checks must therefore read on as a clause after "as".
        throw Error("the document cannot be " + claim.name + ", as " + breach.what());
    }
}

}  // namespace addin::pdf
