/*
 * Checks that a PDF's structure tree, the marked content of its pages and its ParentTree agree,
 * and prints the tree or a page's tags as one short line. Marks parses a page's content into MCIDs
 * and an outline. Checker first walks the tree and notes which element claims each MCID and
 * annotation, then goes through the pages and takes each matched claim out of its map. The walk
 * has to come first, and whatever is left after the last page is reported as unclaimed.
 */
#include "tests/pdf_support/tags.h"

#include <gtest/gtest.h>

#include <map>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <set>
#include <utility>

#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {

namespace {

using Object = QPDFObjectHandle;

// Puts a space before a word except at the start of the line or after a bracket: "P(" and "#" give
// "P(#", and one more "#" gives "P(# #".
void appendWord(std::string& line, const std::string& word) {
    line += (line.empty() || line.back() == '(' ? "" : " ") + word;
}

// The marked content of one page.
class Marks : QPDFObjectHandle::ParserCallbacks {
public:
    // The parser calls back into this object while the constructor runs, so the results are
    // complete once it returns. A tag still open at the end makes the page unbalanced, while a
    // page without content is balanced and has no marks.
    explicit Marks(Object page) {
        if (page.hasKey("/Contents")) page.parsePageContents(this);
        balanced = balanced && fOpen.empty();
    }

    std::vector<int> mcids;
    std::string outline;
    bool balanced = true;
    bool nestsMcids = false;

private:
    struct Open {
        bool hasMcid, hasInner;
    };

    void handleObject(Object object) override {
        // Operands come before their operator, so they are collected until it arrives and cleared
        // after it.
        if (!object.isOperator()) return fOperands.push_back(object);
        const std::string name = object.getOperatorValue();
        // BMC has only a tag, so the first and last operand are the same name and no MCID is
        // found. BDC has its properties last.
        if (name == "BMC" || name == "BDC") begin(fOperands.at(0), follow(fOperands.back(), "MCID"));
        if (name == "EMC") end();
        fOperands.clear();
    }

    void handleEOF() override {}

    void begin(Object tag, Object mcid) {
        // The bracket is opened only when the first inner tag arrives, so a tag with nothing
        // inside gets none. An Artifact around a P with an MCID becomes "Artifact(P#)", and a
        // second inner tag finds hasInner already set.
        if (!fOpen.empty() && !std::exchange(fOpen.back().hasInner, true)) outline += '(';
        appendWord(outline, tag.getName().substr(1) + (mcid.isInteger() ? "#" : ""));
        if (mcid.isInteger()) {
            mcids.push_back(mcid.getIntValueAsInt());
            // Runs before the new mark is pushed, so that it does not count as lying inside
            // itself.
            for (const Open& outer : fOpen) nestsMcids |= outer.hasMcid;
        }
        fOpen.push_back({mcid.isInteger(), false});
    }

    void end() {
        balanced = balanced && !fOpen.empty();
        // A stray EMC makes the page unbalanced but must not pop the empty stack.
        if (fOpen.empty()) return;
        if (fOpen.back().hasInner) outline += ')';
        fOpen.pop_back();
    }

    std::vector<Object> fOperands;
    std::vector<Open> fOpen;
};

bool isMarkedContent(Object kid) { return kid.isInteger() || follow(kid, "MCID").isInteger(); }
bool isObjectReference(Object kid) { return !follow(kid, "Obj").isNull(); }
// Compares object and generation numbers. Direct objects all have 0 for both, so without the
// isIndirect test two unrelated ones would seem the same.
bool isSame(Object a, Object b) { return a.isIndirect() && a.getObjGen() == b.getObjGen(); }

std::string describe(Object element) { return follow(element, "S").unparse() + " " + element.unparse(); }

// Good for one run only, since run() uses up the maps and fElements keeps what was visited.
class Checker {
public:
    explicit Checker(const std::filesystem::path& pdf) : fFile(pdf) {}

    std::vector<std::string> run() {
        Object root = fFile.at("Root/StructTreeRoot");
        if (!root.isDictionary()) return {"there is no structure tree"};
        // The map is a copy, so entries can be taken out without touching the file. The false
        // turns off qpdf's repair of a damaged number tree.
        fParentTree = QPDFNumberTreeObjectHelper(root.getKey("/ParentTree"), fFile.qpdf(), false).getAsMap();

        // Uses its own stack in place of recursion. An element is pushed only the first time it is
        // seen, so the walk ends even where the tree has a cycle.
        for (std::vector<Object> pending{root}; !pending.empty();) {
            const Object element = pending.back();
            pending.pop_back();
            for (const Object& kid : itemsOf(follow(element, "K"))) {
                if (visitKid(element, kid)) pending.push_back(kid);
            }
        }
        for (int index = 0; const Object& page : fFile.pages()) checkPage(page, "page " + std::to_string(++index));

        for (const auto& [mark, owner] : fMarkOwners) report(describe(owner) + " owns an MCID that is on no page");
        for (const auto& [object, owner] : fObjectOwners)
            report(describe(owner) + " refers to no annotation of its page");
        for (const auto& [key, value] : fParentTree) report("nothing has the ParentTree's key " + std::to_string(key));
        return fProblems;
    }

private:
    void report(std::string problem) { fProblems.push_back(std::move(problem)); }

    // True for an element whose kids are still to be visited.
    bool visitKid(Object parent, Object kid) {
        // The kid's own page wins over its parent's.
        Object page = follow(kid, "Pg").isNull() ? follow(parent, "Pg") : follow(kid, "Pg");
        if (isMarkedContent(kid)) {
            const int mcid = (kid.isInteger() ? kid : kid.getKey("/MCID")).getIntValueAsInt();
            // An MCID is unique only within its page, so the page is part of the key. emplace
            // keeps the first owner when a second one claims the same mark.
            if (!fMarkOwners.emplace(std::pair(page.getObjGen(), mcid), parent).second) {
                report("MCID " + std::to_string(mcid) + " has a second owner, " + describe(parent));
            }
        } else if (isObjectReference(kid)) {
            if (!fObjectOwners.emplace(std::pair(page.getObjGen(), kid.getKey("/Obj").getObjGen()), parent).second) {
                report("an annotation has a second owner, " + describe(parent));
            }
        } else if (!kid.isIndirect() || !follow(kid, "S").isName()) {
            report(describe(parent) + " has a kid of no known kind");
        } else if (!fElements.insert(kid.getObjGen()).second) {
            report(describe(kid) + " stands in the tree more than once");
        } else {
            if (!isSame(follow(kid, "P"), parent)) report(describe(kid) + " names another parent");
            return true;
        }
        return false;
    }

    // Each of these takes what it finds away, so that what is left in the end is unclaimed.
    template <class Map>
    static Object take(Map& map, const typename Map::key_type& key) {
        // extract finds and removes in one step. An absent key gives null, and so does a key that
        // was taken before.
        const auto node = map.extract(key);
        return node ? node.mapped() : Object::newNull();
    }

    Object takeFromParentTree(Object key) {
        return key.isInteger() ? take(fParentTree, key.getIntValue()) : Object::newNull();
    }

    void checkPage(Object page, const std::string& where) {
        const Marks marks(page);
        if (!marks.balanced) report(where + ": marked content is not balanced");
        if (marks.nestsMcids) report(where + ": one MCID lies inside another");

        // A page's entry in the ParentTree is an array indexed by MCID. Without an entry the list
        // is empty, and each MCID below counts as out of range.
        std::vector<Object> listed = itemsOf(takeFromParentTree(page.getKey("/StructParents")));
        for (const int mcid : marks.mcids) {
            const std::string what = where + ": MCID " + std::to_string(mcid);
            const Object owner = take(fMarkOwners, {page.getObjGen(), mcid});
            const bool inRange = mcid >= 0 && mcid < static_cast<long long>(listed.size());
            // The used slot becomes null, so what is not null after the loop has no content. With
            // [A B] listed and only MCID 0 on the page, B is reported.
            const Object named = inRange ? std::exchange(listed[mcid], Object::newNull()) : Object::newNull();
            if (Object(owner).isNull()) {
                report(what + " has no owner, or is used twice");
            } else if (!isSame(named, owner)) {
                report(what + " has another owner in the ParentTree");
            }
        }
        for (Object unused : listed) {
            if (!unused.isNull())
                report(where + ": the ParentTree gives " + describe(unused) + " an MCID that is not there");
        }

        for (Object annotation : itemsOf(page.getKey("/Annots"))) {
            Object owner = take(fObjectOwners, {page.getObjGen(), annotation.getObjGen()});
            // Taken even when there is no owner, so that run() does not report the same key again.
            // An annotation that is in neither place passes.
            Object named = takeFromParentTree(annotation.getKey("/StructParent"));
            if (owner.isNull()) {
                if (!named.isNull()) report(where + ": an annotation has no owner, but is in the ParentTree");
            } else if (!isSame(named, owner)) {
                report(where + ": an annotation has another owner in the ParentTree");
            }
        }
    }

    PdfFile fFile;
    std::map<long long, Object> fParentTree;
    std::set<QPDFObjGen> fElements;
    // Both by page.
    std::map<std::pair<QPDFObjGen, int>, Object> fMarkOwners;
    std::map<std::pair<QPDFObjGen, QPDFObjGen>, Object> fObjectOwners;
    std::vector<std::string> fProblems;
};

void appendKids(std::string& line, Object element) {
    for (Object kid : itemsOf(follow(element, "K"))) {
        if (isMarkedContent(kid) || isObjectReference(kid)) {
            appendWord(line, isMarkedContent(kid) ? "#" : "@");
            continue;
        }
        appendWord(line, kid.getKey("/S").getName().substr(1));
        if (itemsOf(kid.getKey("/K")).empty()) continue;
        // The bracket is added before the recursion, so that appendWord puts no space after it.
        appendKids(line += '(', kid);
        line += ')';
    }
}

}  // namespace

std::vector<std::string> structureProblems(const std::filesystem::path& pdf) { return Checker(pdf).run(); }

void expectSoundStructure(const std::filesystem::path& pdf) {
    EXPECT_EQ(structureProblems(pdf), std::vector<std::string>()) << pdf;
}

std::string tagTree(const std::filesystem::path& pdf) {
    PdfFile file(pdf);
    std::string line;
    appendKids(line, file.at("Root/StructTreeRoot"));
    return line;
}

std::string markedContent(const std::filesystem::path& pdf, int pageIndex) {
    // The temporary PdfFile lives until the end of this expression, so the page stays valid while
    // Marks parses it. An index past the last page throws.
    return Marks(PdfFile(pdf).pages().at(pageIndex)).outline;
}

}  // namespace vorn::test
