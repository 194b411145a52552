/*
 * Builds the list that drives the binding test: one entry for each interface table type named
 * here, with the number of procs that the table should have. The template listed turns a type and
 * its number into an InterfaceCase, which hides the type behind slots and function pointers, so
 * that tables of quite different shapes fit in one vector. The numbers are written by hand and do
 * not come from the types. That makes them an independent check: the test compares them with the
 * slots found in each table, and a proc added or lost by mistake shows up as a difference.
 */
#include "tests/clients/interface_list.h"

#include "interfaces/hov/dictionary.h"
#include "interfaces/nub/objects.h"
#include "interfaces/qw/base.h"
#include "interfaces/qw/encoding.h"
#include "interfaces/qw/font_dict.h"
#include "interfaces/qw/font_dict_v2.h"
#include "interfaces/qw/font_instance.h"
#include "interfaces/qw/font_set.h"
#include "interfaces/qw/glyph_access.h"
#include "interfaces/qw/postscript.h"
#include "interfaces/qw/text.h"
#include "interfaces/setmoor/setmoor.h"
#include "interfaces/sollux/errors.h"
#include "interfaces/sollux/pdf_port.h"
#include "interfaces/torl/changed_area.h"
#include "interfaces/torl/color_profile.h"
#include "interfaces/torl/color_space.h"
#include "interfaces/torl/compositor.h"
#include "interfaces/torl/data_source.h"
#include "interfaces/torl/device_ports.h"
#include "interfaces/torl/dictionary.h"
#include "interfaces/torl/display_list.h"
#include "interfaces/torl/eps.h"
#include "interfaces/torl/flattening.h"
#include "interfaces/torl/function.h"
#include "interfaces/torl/graphic.h"
#include "interfaces/torl/graphic_iterator.h"
#include "interfaces/torl/halftone.h"
#include "interfaces/torl/image.h"
#include "interfaces/torl/new_graphic.h"
#include "interfaces/torl/opi.h"
#include "interfaces/torl/paint.h"
#include "interfaces/torl/path.h"
#include "interfaces/torl/pictal_port.h"
#include "interfaces/torl/pictal_port_kinds.h"
#include "interfaces/torl/port.h"
#include "interfaces/torl/print.h"
#include "interfaces/torl/ps_resource_info.h"
#include "interfaces/torl/raster_port.h"
#include "interfaces/torl/render_options.h"
#include "interfaces/torl/resource_port.h"
#include "interfaces/torl/shared_bezier_path.h"
#include "interfaces/torl/stroke.h"
#include "interfaces/torl/utilities.h"
#include "interfaces/torl/virtual_image.h"
#include "interfaces/vusk/cache.h"
#include "interfaces/vusk/core.h"
#include "interfaces/vusk/filter.h"
#include "interfaces/vusk/progress.h"
#include "interfaces/vusk/stream.h"
#include "interfaces/wx/manager.h"
#include "interfaces/wx/segment.h"
#include "interfaces/wx/utilities.h"
#include "interfaces/zyn/colour_engine.h"

namespace vorn::test {

// When a table gains or loses a member, its number here has to change with it.
// _t_TORLNewPathInterface, for example, is listed with 2, for NewPath and NewTextPath. The test
// visits only what is listed, so a new interface that is left out goes unchecked without any
// failure. Each type also needs its header included above, because listed creates a value of the
// type and reads its slots. A table must have at least one slot, since the first one is used to
// name the case. The vector is built afresh on each call, so callers should keep the result while
// they use its entries.
std::vector<InterfaceCase> allInterfaces() {
    return {
        listed<_t_ConstHOVDictionaryInterface>(3),
        listed<_t_HOVDictionaryInterface>(1),

        listed<_t_NUBObjectInterface>(3),
        listed<_t_NUBObjectStatics>(4),
        listed<_t_NUBNumberInterface>(3),
        listed<_t_NUBStringInterface>(3),
        listed<_t_NUBUnicodeStringInterface>(3),
        listed<_t_NUBBinDataInterface>(5),
        listed<_t_NUBRawPointerInterface>(4),
        listed<_t_NUBArrayInterface>(7),
        listed<_t_NUBDictInterface>(6),
        listed<_t_NUBDictIteratorInterface>(5),

        listed<_t_QWBaseInterface>(2),
        listed<_t_QWGDICacheInterface>(1),
        listed<_t_QWCustomKernInterface>(11),
        listed<_t_QWCMapInterface>(6),
        listed<_t_QWEncodingInterface>(15),
        listed<_t_QWFontDictInterface>(216),
        listed<_t_QWFontDictInterfaceV2>(225),
        listed<_t_QWFontInstanceInterface>(19),
        listed<_t_QWFontInstanceInterfaceV2>(18),
        listed<_t_QWTranslatorInterface>(5),
        listed<_t_QWUniPropertiesInterface>(12),
        listed<_t_QWFontSetInterface>(29),
        listed<_t_QWFamilyInterface>(2),
        listed<_t_QWFamilyListInterface>(5),
        listed<_t_QWGlyphAccessInterface>(8),
        listed<_t_QWFeatureHarvestInterface>(3),
        listed<_t_QWUniSupportInterface>(2),
        listed<_t_QWRasterWarningInterface>(6),
        listed<_t_QWColrTableParserInterface>(8),
        listed<_t_QWNewPSEmitterInterface>(1),
        listed<_t_QWPSEmitterInterface>(8),
        listed<_t_QWPSFontGeneratorInterface>(5),
        listed<_t_TORLPrintDeviceControllerInterface>(21),
        listed<_t_QWNewTextInterface>(4),
        listed<_t_QWNewTextInterfaceV2>(4),
        listed<_t_QWNewTextListInterface>(2),
        listed<_t_QWNewTextWithCTMListInterface>(2),
        listed<_t_QWTextInterface>(28),
        listed<_t_QWTextListInterface>(5),
        listed<_t_QWTextWithCTMListInterface>(3),

        listed<_t_SetmoorInterface>(9),
        listed<_t_SetmoorStatics>(2),

        listed<_t_TORLSolluxErrorStrategistInterface>(9),
        listed<_t_NewTORLSolluxErrorObserverInterface>(1),
        listed<_t_NewTORLSolluxErrorResolverInterface>(1),
        listed<_t_TORLSolluxErrorObserverInterface>(2),
        listed<_t_TORLSolluxErrorResolverInterface>(1),
        listed<_t_TORLSolluxResourcesInterface>(18),
        listed<_t_TORLPDFNewPortInterface>(12),

        listed<_t_TORLNewColorProfileInterface>(8),
        listed<_t_TORLColorProfileInterface>(18),
        listed<_t_TORLNewColorSpaceInterface>(9),
        listed<_t_TORLColorSpaceInterface>(38),
        listed<_t_TORLNewColorSpaceListInterface>(1),
        listed<_t_TORLColorSpaceListInterface>(3),
        listed<_t_TORLNewColorConvertInfoInterface>(1),
        listed<_t_TORLColorConvertInfoInterface>(4),
        listed<_t_TORLNewDictionaryInterface>(1),
        listed<_t_TORLDisplayListInterface>(1),
        listed<_t_TORLDisplayListPortInterface>(6),
        listed<_t_TORLFunctionInterface>(12),
        listed<_t_TORLGraphicBaseInterface>(12),
        listed<_t_TORLGraphicGroupInterface>(37),
        listed<_t_TORLGraphicInterface>(39),
        listed<_t_TORLImageInterface>(29),
        listed<_t_TORLNewImageInterface>(4),
        listed<_t_TORLNewImageListInterface>(1),
        listed<_t_TORLImageListInterface>(3),
        listed<_t_TORLLayerInterface>(4),
        listed<_t_TORLPaintInterface>(29),
        listed<_t_TORLNewPaintInterface>(17),
        listed<_t_TORLNewPaintListInterface>(1),
        listed<_t_TORLPaintListInterface>(3),
        listed<_t_TORLNewPathInterface>(2),
        listed<_t_TORLPathInterface>(17),
        listed<_t_TORLNewDevicePathInterface>(2),
        listed<_t_TORLDevicePathInterface>(7),
        listed<_t_TORLPictalPortInterface>(35),
        listed<_t_TORLPortInterface>(66),
        listed<_t_TORLGStatePortInterface>(22),
        listed<_t_TORLNewGStatePortInterface>(1),
        listed<_t_TORLStripeListInterface>(4),
        listed<_t_TORLStrokeParameterInterface>(7),
        listed<_t_TORLNewChangedAreaInterface>(1),
        listed<_t_TORLChangedAreaInterface>(4),
        listed<_t_TORLNewCompositorInterface>(2),
        listed<_t_TORLCompositorInterface>(21),
        listed<_t_TORLNewDataSourceInterface>(5),
        listed<_t_TORLDataSourceInterface>(7),
        listed<_t_TORLGDIPortInterface>(6),
        listed<_t_TORLTrapRecorderPortInterface>(3),
        listed<_t_TORLMultiPlexPortInterface>(4),
        listed<_t_TORLNewEPSClientInterface>(1),
        listed<_t_TORLEPSContainerInterface>(9),
        listed<_t_TORLFlatSettingsInterface>(17),
        listed<_t_TORLFlatteningPortInterface>(6),
        listed<_t_TORLFlatteningPortManagerInterface>(7),
        listed<_t_TORLNewFunctionInterface>(5),
        listed<_t_TORLNewFunctionListInterface>(1),
        listed<_t_TORLFunctionListInterface>(3),
        listed<_t_TORLGraphicMetadataInterface>(3),
        listed<_t_TORLNewGraphicIteratorInterface>(1),
        listed<_t_TORLGraphicIteratorInterface>(13),
        listed<_t_TORLNewHalftoneInterface>(5),
        listed<_t_TORLHalftoneInterface>(8),
        listed<_t_TORLNewHalftoneListInterface>(1),
        listed<_t_TORLHalftoneListInterface>(4),
        listed<_t_TORLNewGraphicGroupInterface>(3),
        listed<_t_TORLNewGraphicInterface>(5),
        listed<_t_TORLNewOPIInterface>(2),
        listed<_t_TORLOPIInterface>(17),
        listed<_t_TORLNewPictalCapturePortInterface>(1),
        listed<_t_TORLNewPictalRasterPortInterface>(2),
        listed<_t_TORLPictalRasterPortInterface>(2),
        listed<_t_TORLNewPictalToGStatePortInterface>(1),
        listed<_t_TORLPictalToGStatePortInterface>(1),
        listed<_t_TORLNewPictalResourcePortInterface>(1),
        listed<_t_TORLPictalResourcePortInterface>(13),
        listed<_t_TORLNewGStateToPictalPortInterface>(1),
        listed<_t_TORLPrintMarksInterface>(5),
        listed<_t_TORLPrintInfoInterface>(2),
        listed<_t_TORLPrintRecordInterface>(5),
        listed<_t_TORLPrintSessionInterface>(37),
        listed<_t_TORLPrintParamsFactoryInterface>(3),
        listed<_t_TORLPPDFactoryInterface>(2),
        listed<_t_TORLPrintTrapPreviewerInterface>(3),
        listed<_t_TORLNewPrintPSResInfoInterface>(1),
        listed<_t_TORLPrintPSResInfoInterface>(11),
        listed<_t_TORLNewRasterPortInterface>(4),
        listed<_t_TORLRasterPortInterface>(35),
        listed<_t_TORLNewRenderOptionsInterface>(1),
        listed<_t_TORLRenderOptionsInterface>(15),
        listed<_t_TORLNewResourcePortInterface>(1),
        listed<_t_TORLResourcePortInterface>(13),
        listed<_t_TORLSharedBezierPathInterface>(5),
        listed<_t_TORLNewStripeListInterface>(2),
        listed<_t_TORLNewStrokeParameterInterface>(2),
        listed<_t_TORLUtilsInterface>(42),
        listed<_t_TORLNewVirtualImageInterface>(3),
        listed<_t_TORLVirtualImageTileInterface>(4),
        listed<_t_TORLVirtualImageProducerInterface>(4),
        listed<_t_TORLVirtualImageIteratorInterface>(2),

        listed<_t_VUSKCacheInterface>(24),
        listed<_t_VUSKCoreProcs>(5),
        listed<_t_VUSKContainerInterface>(16),
        listed<_t_VUSKErrorInterface>(8),
        listed<_t_VUSKStringInterface>(4),
        listed<_t_VUSKMemoryInterface>(4),
        listed<_t_VUSKSharedBuffInterface>(6),
        listed<_t_VUSKFilterInterface>(17),
        listed<_t_VUSKProgressInterface>(5),
        listed<_t_VUSKStreamFactoryInterface>(6),
        listed<_t_VUSKSimpleStreamInterface>(2),
        listed<_t_VUSKRewindableStreamInterface>(2),
        listed<_t_VUSKPositionableStreamInterface>(4),
        listed<_t_VUSKDataStoreInterface>(1),
        listed<_t_VUSKSizedDataStoreInterface>(1),
        listed<_t_VUSKDataBlockStreamInterface>(2),

        listed<_t_WXLineMgrInterface>(35),
        listed<_t_NewWXLineSegmentInterface>(4),
        listed<_t_WXLineSegmentListInterface>(5),
        listed<_t_WXLineSegmentInterface>(8),
        listed<_t_WXColorConvSegmentInterface>(13),
        listed<_t_WXLineErrorHandlerInterface>(2),
        listed<_t_WXInkMgrUtilsInterface>(7),
        listed<_t_WXLineUtilsInterface>(25),

        listed<_t_ZYNInterface>(168),
    };
}

}  // namespace vorn::test
