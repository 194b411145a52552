/*
 * Creates texts and text lists through factory tables, and reads them through the methods of the
 * objects themselves. The four text factories share one helper that picks the version of the
 * interface, while the lists have a single version. Getters wrap what the library returns in a
 * handle or copy it into a value. Rendering a text to an image goes through a list, so CQWText
 * relies on CQWTextList for it.
 */
#include "clients/font/text.h"

namespace vorn {
namespace {

// The slots are passed as pointers to members because the two tables are unrelated types to this
// template, and which one applies is known only at run time. The newer call has the same arguments
// as the older, with three more words before the result place.
template <class OlderSlot, class NewerSlot, class... Arguments>
VUSKContainer newText(OlderSlot olderSlot, NewerSlot newerSlot, const QWInfoRecord& info,
                      const QWInfoRecord& secondInfo, const Arguments&... arguments) {
    const auto* older = GetQWNewTextProcs();
    // The first table is needed even when the second is loaded; without it no text is made.
    if (!older) return nullptr;
    if (const auto* newer = GetQWNewTextV2Procs()) {
        return resultOf(newer->*newerSlot, arguments..., info.first, info.second, info.third, secondInfo.first,
                        secondInfo.second, secondInfo.third, kOut);
    }
    // Here `secondInfo` goes unused, and the caller is not told.
    return resultOf(older->*olderSlot, arguments..., info.first, info.second, info.third, kOut);
}

}  // namespace

CQWFontDict CQWText::GetFont() const { return CQWFontDict(resultOf(vtab().GetFont, *this, kOut)); }

QWMatrix CQWText::GetCharMatrix() const { return resultOf(vtab().GetCharMatrix, *this, kOut); }

CVUSKSharedBuffer CQWText::GetGlyphs() const {
    // The library has three further outputs. They get separate places to write to, and the values
    // are dropped.
    QWWord unused[3] = {};
    return CVUSKSharedBuffer(resultOf(vtab().GetGlyphs, *this, kOut, &unused[0], &unused[1], &unused[2]));
}

CQWEncoding CQWText::GetEncoding() const { return CQWEncoding(resultOf(vtab().GetEncoding, *this, kOut)); }

// The values are copied out, so the vector stays valid after the text is gone.
std::vector<float> CQWText::GetDesignVector() const {
    float values[kQWMaxDesignValues] = {};
    const std::size_t count = resultOf(vtab().GetDesignVector, *this, values, kOut);
    // The library's count is capped at the size of the array, so the copy cannot read past it. A
    // count of 2 gives the first two values, and 0 gives an empty vector.
    return {values, values + std::min(count, kQWMaxDesignValues)};
}

std::uint32_t CQWText::GetWritingDirection() const { return resultOf(vtab().GetWritingDirection, *this, kOut); }

bool CQWText::HasVertGlyphs() const { return resultOf(vtab().HasVertGlyphs, *this, kOut) != 0; }

CTORLDisplayList CQWText::GetNthType3GlyphDesc(QWWord a1, QWWord a2, QWWord a3, QWWord a4, std::uint32_t& word) const {
    // Cleared before the call so that the caller does not read a value left over from earlier if
    // the library writes nothing.
    word = 0;
    return CTORLDisplayList(resultOf(vtab().GetNthType3GlyphDesc, *this, a1, a2, a3, a4, kOut, &word));
}

CTORLDisplayList CQWText::GetNthType3GlyphDescV2(QWWord a1, QWWord a2, std::uint32_t& word) const {
    word = 0;
    return CTORLDisplayList(resultOf(vtab().GetNthType3GlyphDescV2, *this, a1, a2, kOut, &word));
}

CTORLImage CQWText::GetTextImage(QWWord a1, QWWord a2, QWWord a3, bool& flag) const {
    // Puts this text into a temporary list and asks the list. The list lasts until the end of the
    // statement, by which time the image is already in its own handle.
    return CQWTextList(QWNewTextList::NewTextList(object())).GetTextImage(a1, a2, a3, flag);
}

CTORLImage CQWTextList::GetTextImage(QWWord a1, QWWord a2, QWWord a3, bool& flag) const {
    std::uint32_t answer = 0;
    // This line has to come before `flag` is set, because the call inside it fills `answer`. If
    // nothing is written, the flag is false.
    CTORLImage image(resultOf(vtab().GetTextImage, *this, a1, a2, a3, kOut, &answer));
    flag = answer != 0;
    return image;
}

// Unlike the methods that add to a font set, this one tells the caller how the call went.
bool CQWTextList::AddText(const CQWText& text) const { return call(vtab().AddText, *this, text); }

std::uint64_t CQWTextList::GetNumText() const { return resultOf(vtab().GetNumText, *this, kOut); }

// The index is not tested here; keep it below GetNumText.
CQWText CQWTextList::GetNthText(std::uint64_t index) const {
    return CQWText(resultOf(vtab().GetNthText, *this, index, kOut));
}

// The parameters are in the library's order, except that the two records move to the end of the
// call. designCount is a number of floats and belongs with designVector, which goes on as a bare
// pointer.
VUSKContainer QWNewText::NewText(const CQWFontDict& font, const QWMatrix* matrix, const CVUSKSharedBuffer& glyphs,
                                 const CQWEncoding& encoding, bool vertical, const float* designVector,
                                 std::size_t designCount, std::uint32_t direction, const CVUSKSharedBuffer& unicodeText,
                                 const CVUSKSharedBuffer& unicodeMap, std::uint32_t a11, const QWInfoRecord& info,
                                 const QWInfoRecord& secondInfo) {
    return newText(&_t_QWNewTextInterface::NewText, &_t_QWNewTextInterfaceV2::NewText, info, secondInfo, font, matrix,
                   glyphs, encoding, vertical, designVector, designCount, direction, unicodeText, unicodeMap, a11);
}

// The nine words go on unread and in order. Since they share one type, the compiler cannot tell
// when two are swapped.
VUSKContainer QWNewText::NewCPText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7,
                                   QWWord a8, QWWord a9, const QWInfoRecord& info, const QWInfoRecord& secondInfo) {
    return newText(&_t_QWNewTextInterface::NewCPText, &_t_QWNewTextInterfaceV2::NewCPText, info, secondInfo, a1, a2, a3,
                   a4, a5, a6, a7, a8, a9);
}

VUSKContainer QWNewText::NewFontInstText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6,
                                         const QWInfoRecord& info, const QWInfoRecord& secondInfo) {
    return newText(&_t_QWNewTextInterface::NewFontInstText, &_t_QWNewTextInterfaceV2::NewFontInstText, info, secondInfo,
                   a1, a2, a3, a4, a5, a6);
}

VUSKContainer QWNewText::NewFontInstCPText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5,
                                           const QWInfoRecord& info, const QWInfoRecord& secondInfo) {
    // One word fewer than NewFontInstText; the two member pointers must name the same slot in both
    // tables, or the arguments would go to the wrong entry.
    return newText(&_t_QWNewTextInterface::NewFontInstCPText, &_t_QWNewTextInterfaceV2::NewFontInstCPText, info,
                   secondInfo, a1, a2, a3, a4, a5);
}

// Takes the bare container, so a caller with a CQWText passes its object().
VUSKContainer QWNewTextList::NewTextList(VUSKContainer text) {
    return resultOf(procs<_t_QWNewTextListInterface>().NewTextList, text, kOut);
}

VUSKContainer QWNewTextList::NewEmptyTextList() {
    return resultOf(procs<_t_QWNewTextListInterface>().NewEmptyTextList, kOut);
}

// Shares its name with the factory above but uses another table and other arguments.
VUSKContainer QWNewTextWithCTMList::NewTextList(QWWord a1, QWWord a2, std::uint32_t a3) {
    return resultOf(procs<_t_QWNewTextWithCTMListInterface>().NewTextList, a1, a2, a3, kOut);
}

VUSKContainer QWNewTextWithCTMList::NewEmptyTextList() {
    return resultOf(procs<_t_QWNewTextWithCTMListInterface>().NewEmptyTextList, kOut);
}

}  // namespace vorn
