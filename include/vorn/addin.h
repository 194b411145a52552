// The add-in's automation objects. Each is an IDispatch that also answers to its own interface id, and is called by
// DISPID.
#pragma once

#include <vorn/automation.h>

#include <cstdint>

// `VornOfficeContext::addin`.
struct IVornAddin {
    static constexpr IID kIid{0x6B1F0C52, 0x8E37, 0x4A0D, {0x9C, 0x41, 0x5D, 0x2E, 0x7A, 0x90, 0x13, 0x01}};

    static constexpr DISPID kGetReviewerSettings = 4;  // Method () -> IVornReviewerSettings.
    static constexpr DISPID kGetStringProvider = 9;    // Method () -> IVornStringProvider.
    static constexpr DISPID kShowMessage = 27;         // Method (I4 window, BSTR text, BSTR caption, I4 flags) -> I4.
};

enum class VornStringId : std::int32_t {
    FontNotEmbeddable = 0x24,
    PdfaViolation = 0x2f,  // Three %s: level A, level B and the standard, as in "PDF/A-2a", "PDF/A-2b" and "PDF/A-2".
    FinishingRefused = 0x255,
    ProgressPages = 929,  // One %d: the page number.
    ProgressPreparing = 930,
    ProgressFinishing = 932,
    MessageCaption = 3100,
    OutlineRootTitle = 32911,
};

struct IVornStringProvider {
    static constexpr IID kIid{0x6B1F0C52, 0x8E37, 0x4A0D, {0x9C, 0x41, 0x5D, 0x2E, 0x7A, 0x90, 0x13, 0x02}};

    static constexpr DISPID kGetString = 1;  // Method (I4 VornStringId) -> BSTR.
};

struct IVornReviewerSettings {
    static constexpr IID kIid{0x6B1F0C52, 0x8E37, 0x4A0D, {0x9C, 0x41, 0x5D, 0x2E, 0x7A, 0x90, 0x13, 0x03}};

    static constexpr DISPID kGetReviewers = 0x5B;  // Method () -> IVornReviewers.
};

// What becomes of each author's comments. All three are properties that take the author as a BSTR.
struct IVornReviewers {
    static constexpr IID kIid{0x6B1F0C52, 0x8E37, 0x4A0D, {0x9C, 0x41, 0x5D, 0x2E, 0x7A, 0x90, 0x13, 0x04}};

    static constexpr DISPID kInclude = 3;     // BOOL
    static constexpr DISPID kColorIndex = 4;  // I4
    static constexpr DISPID kOpen = 5;        // BOOL
};
