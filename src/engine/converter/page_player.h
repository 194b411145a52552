#pragma once

#include <memory>

#include "clients/pipeline/manager.h"
#include "engine/converter/emf_stream.h"
#include "engine/converter/page_geometry.h"
#include "engine/converter/resource_port.h"
#include "engine/port/wrapper_port.h"
#include "structure/tags/marked_content.h"

namespace vorn {

// The libraries' objects for one attempt at one page: the metafile's parser, the port that it plays into, and the
// pipeline in between. Whatever a failed step has made goes with the object.
class PagePlayer final : public ContentCollector {
public:
    PagePlayer(const ResourcePort& resources, EMFStream& stream, const PageGeometry& geometry)
        : fResources(resources), fStream(stream), fGeometry(geometry) {}

    // The three steps, in order. The first needs no page yet, and fails for a metafile that cannot be played.
    bool readStream(bool rasterizeEmbeddedObjects);
    bool connectTo(const host::Content& pageContent, CVornWrapperPort::RecoverRunUnicode recoverRunUnicode);
    KrvResult play();

    host::Content beginNestedContent() override;
    void endNestedContent() override;

private:
    struct ReleaseKrvObject {
        void operator()(IwynUnknown* object) const { object->Release(); }
    };
    template <class Interface = IwynUnknown>
    using KrvObject = std::unique_ptr<Interface, ReleaseKrvObject>;

    void writeParserKeys(bool rasterizeEmbeddedObjects) const;
    bool makeFontAccess();
    bool installPipeline();
    bool makeParser();
    bool setCommonParserParams() const;

    const ResourcePort& fResources;
    EMFStream& fStream;
    PageGeometry fGeometry;
    KrvStreamDescription fDescription{};

    // In the reverse of the order in which they are released.
    CWXLineMgr fPipeline;
    CTORLSolluxPort fContentCollector;
    void* fKrvModuleHolder = nullptr;
    KrvObject<IkrvParser> fParser;
    KrvObject<> fKrvTarget;
    KrvObject<> fKrvPageSetup;
    KrvObject<> fKrvFonts;
    KrvObject<> fKrvFontAccess;
    KrvObject<> fKrvSession;
    KrvObject<IkrvParameters> fParserParams;
};

}  // namespace vorn
