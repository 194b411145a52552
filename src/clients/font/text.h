// Texts, which are runs of glyphs, and lists of them.
#pragma once

#include <vector>

#include "binding/handle.h"
#include "clients/font/encoding.h"
#include "clients/font/font_dict.h"
#include "clients/graphics/display_list.h"
#include "clients/graphics/image.h"
#include "interfaces/qw/text.h"

namespace vorn {

// The two versions of the text factory have separate tables, and both getters are consulted
// whenever a text is made.
VORN_LOADER(LoadQWNewTextProcs, _t_QWNewTextInterface);
VORN_GETTER(GetQWNewTextProcs, _t_QWNewTextInterface);
// The plain loader carries the suffix Into because the binder below has the usual name. A call to
// LoadQWNewTextV2Procs therefore reaches the binder.
VORN_LOADER(LoadQWNewTextV2ProcsInto, _t_QWNewTextInterfaceV2);
VORN_GETTER(GetQWNewTextV2Procs, _t_QWNewTextInterfaceV2);
VORN_BINDER(LoadQWNewTextV2Procs, _t_QWNewTextInterfaceV2);
VORN_LOADER(LoadQWNewTextListProcs, _t_QWNewTextListInterface);
VORN_GETTER(GetQWNewTextListProcs, _t_QWNewTextListInterface);
VORN_LOADER(LoadQWNewTextWithCTMListProcs, _t_QWNewTextWithCTMListInterface);
VORN_GETTER(GetQWNewTextWithCTMListProcs, _t_QWNewTextWithCTMListInterface);

// Texts and lists are called through their own method tables, so these have caches and resolvers.
// The loaders and getters above serve the factories.
VORN_METHOD_CACHE(CQWTextTerminate, _t_QWTextInterface);
VORN_RESOLVER(ResolveQWTextMethods, _t_QWTextInterface);
VORN_METHOD_CACHE(CQWTextListTerminate, _t_QWTextListInterface);
VORN_RESOLVER(ResolveQWTextListMethods, _t_QWTextListInterface);
VORN_METHOD_CACHE(CQWTextWithCTMListTerminate, _t_QWTextWithCTMListInterface);
VORN_RESOLVER(ResolveQWTextWithCTMListMethods, _t_QWTextWithCTMListInterface);

// The three checks test the factory's interface and not that of the object passed in. The
// constructors of CQWText and CQWTextList run their argument through the first two.
inline VUSKContainer CheckQWNewTextProcs(VUSKContainer text) { return ifBound<_t_QWNewTextInterface>(text); }
inline VUSKContainer CheckQWNewTextListProcs(VUSKContainer list) { return ifBound<_t_QWNewTextListInterface>(list); }
inline VUSKContainer CheckQWNewTextWithCTMListProcs(VUSKContainer list) {
    return ifBound<_t_QWNewTextWithCTMListInterface>(list);
}

// One run of glyphs with the font, matrix and encoding that it is shown with. The getters ask the
// library on each call and keep nothing here, so hold on to a result that is needed repeatedly.
class CQWText : public TVUSKContainerBase<_t_QWTextInterface> {
public:
    CQWText() = default;
    // Explicit, so that a bare container does not turn into a text unnoticed. The container first
    // passes the check on the text factory's table.
    explicit CQWText(VUSKContainer text) : TVUSKContainerBase(CheckQWNewTextProcs(text)) {}

    CQWFontDict GetFont() const;
    QWMatrix GetCharMatrix() const;
    // An array of QWGlyphRecord.
    CVUSKSharedBuffer GetGlyphs() const;
    CQWEncoding GetEncoding() const;
    std::vector<float> GetDesignVector() const;
    std::uint32_t GetWritingDirection() const;
    bool HasVertGlyphs() const;

    // `word` is a second output beside the display list. It is set to 0 before the call, so its
    // earlier value does not survive.
    CTORLDisplayList GetNthType3GlyphDesc(QWWord a1, QWWord a2, QWWord a3, QWWord a4, std::uint32_t& word) const;
    CTORLDisplayList GetNthType3GlyphDescV2(QWWord a1, QWWord a2, std::uint32_t& word) const;
    // Creates a list for the single call, so it depends on the list factory too. For several
    // texts, build one CQWTextList and ask that.
    CTORLImage GetTextImage(QWWord a1, QWWord a2, QWWord a3, bool& flag) const;
};

// Collects texts with AddText and gives them back by index. An empty list to fill comes from
// QWNewTextList::NewEmptyTextList; a default-constructed object holds no list at all.
class CQWTextList : public TVUSKContainerBase<_t_QWTextListInterface> {
public:
    CQWTextList() = default;
    explicit CQWTextList(VUSKContainer list) : TVUSKContainerBase(CheckQWNewTextListProcs(list)) {}

    bool AddText(const CQWText& text) const;
    std::uint64_t GetNumText() const;
    CQWText GetNthText(std::uint64_t index) const;
    // `flag` is an output, written on each call from the library's 32-bit answer: 0 is false, and
    // other values are true.
    CTORLImage GetTextImage(QWWord a1, QWWord a2, QWWord a3, bool& flag) const;
};

// The second version of the interface is preferred, but only beside the first. It alone is given `secondInfo`.
struct QWNewText {
    // `vertical` and `direction` are separate arguments and are passed on as given, with no check
    // that they agree.
    static VUSKContainer NewText(const CQWFontDict& font, const QWMatrix* matrix, const CVUSKSharedBuffer& glyphs,
                                 const CQWEncoding& encoding, bool vertical, const float* designVector,
                                 std::size_t designCount, std::uint32_t direction, const CVUSKSharedBuffer& unicodeText,
                                 const CVUSKSharedBuffer& unicodeMap, std::uint32_t a11, const QWInfoRecord& info,
                                 const QWInfoRecord& secondInfo);
    // The factories below take plain words, so handles and pointers lose their types at this
    // boundary and the caller must get the order right.
    static VUSKContainer NewCPText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6, QWWord a7,
                                   QWWord a8, QWWord a9, const QWInfoRecord& info, const QWInfoRecord& secondInfo);
    static VUSKContainer NewFontInstText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5, QWWord a6,
                                         const QWInfoRecord& info, const QWInfoRecord& secondInfo);
    static VUSKContainer NewFontInstCPText(QWWord a1, QWWord a2, QWWord a3, QWWord a4, QWWord a5,
                                           const QWInfoRecord& info, const QWInfoRecord& secondInfo);
};

// Both return a bare container. Wrap it in CQWTextList to use its methods.
struct QWNewTextList {
    static VUSKContainer NewTextList(VUSKContainer text);
    static VUSKContainer NewEmptyTextList();
};

// These lists have an interface of their own, _t_QWTextWithCTMListInterface. Do not wrap one in
// CQWTextList, which calls through _t_QWTextListInterface; the matching check is
// CheckQWNewTextWithCTMListProcs.
struct QWNewTextWithCTMList {
    static VUSKContainer NewTextList(QWWord a1, QWWord a2, std::uint32_t a3);
    static VUSKContainer NewEmptyTextList();
};

}  // namespace vorn
