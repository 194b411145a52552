// The interfaces that no conversion reaches. They bind, and every proc answers with an error.
#include "interfaces/torl/changed_area.h"
#include "interfaces/torl/color_profile.h"
#include "interfaces/torl/color_space.h"
#include "interfaces/torl/compositor.h"
#include "interfaces/torl/data_source.h"
#include "interfaces/torl/device_ports.h"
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
#include "standins/suite/vusk/registry.h"

namespace torl {
namespace {

using namespace vorn;
using vusk::offerOnDemand;

// Names each interface by its type alone and fills no table, unlike the string and error
// interfaces, whose procs are set before they are passed to offer(). Nothing here gives a proc a
// body of its own. The calls run in the order of the includes above, one for each header, so an
// interface that is added or taken out is easy to match with the header it came from.
const vusk::OnLoad gOffer([] {
    offerOnDemand<_t_TORLNewChangedAreaInterface, _t_TORLChangedAreaInterface>();
    offerOnDemand<_t_TORLColorProfileInterface>();
    // The template takes one interface or several, from the single one in the call above to the
    // eight for the Pictal ports, so related interfaces can share a call.
    offerOnDemand<_t_TORLNewColorSpaceListInterface, _t_TORLColorSpaceListInterface,
                  _t_TORLNewColorConvertInfoInterface, _t_TORLColorConvertInfoInterface>();
    offerOnDemand<_t_TORLNewCompositorInterface, _t_TORLCompositorInterface>();
    offerOnDemand<_t_TORLNewDataSourceInterface, _t_TORLDataSourceInterface>();
    offerOnDemand<_t_TORLGDIPortInterface, _t_TORLTrapRecorderPortInterface, _t_TORLMultiPlexPortInterface>();
    offerOnDemand<_t_TORLDisplayListInterface, _t_TORLDisplayListPortInterface>();
    offerOnDemand<_t_TORLNewEPSClientInterface>();
    offerOnDemand<_t_TORLFlatSettingsInterface, _t_TORLFlatteningPortInterface,
                  _t_TORLFlatteningPortManagerInterface>();
    offerOnDemand<_t_TORLNewFunctionInterface, _t_TORLFunctionInterface, _t_TORLNewFunctionListInterface,
                  _t_TORLFunctionListInterface>();
    // The New interfaces for graphics and groups are not in this call. They come further down, at
    // the place that new_graphic.h has among the includes.
    offerOnDemand<_t_TORLGraphicBaseInterface, _t_TORLGraphicGroupInterface, _t_TORLGraphicInterface,
                  _t_TORLGraphicMetadataInterface>();
    offerOnDemand<_t_TORLNewGraphicIteratorInterface, _t_TORLGraphicIteratorInterface>();
    offerOnDemand<_t_TORLNewHalftoneInterface, _t_TORLHalftoneInterface, _t_TORLNewHalftoneListInterface,
                  _t_TORLHalftoneListInterface>();
    offerOnDemand<_t_TORLImageInterface, _t_TORLNewImageInterface, _t_TORLNewImageListInterface,
                  _t_TORLImageListInterface, _t_TORLLayerInterface>();
    offerOnDemand<_t_TORLNewGraphicGroupInterface, _t_TORLNewGraphicInterface>();
    offerOnDemand<_t_TORLNewOPIInterface, _t_TORLOPIInterface>();
    offerOnDemand<_t_TORLNewPaintListInterface, _t_TORLPaintListInterface>();
    offerOnDemand<_t_TORLNewPathInterface, _t_TORLPathInterface, _t_TORLNewDevicePathInterface,
                  _t_TORLDevicePathInterface>();
    // The raster, Pictal-to-GState and resource ports have a pair here, the New interface and the
    // port's own. The capture port and the GState-to-Pictal port are listed with the New interface
    // alone.
    offerOnDemand<_t_TORLNewPictalCapturePortInterface, _t_TORLNewPictalRasterPortInterface,
                  _t_TORLPictalRasterPortInterface, _t_TORLNewPictalToGStatePortInterface,
                  _t_TORLPictalToGStatePortInterface, _t_TORLNewPictalResourcePortInterface,
                  _t_TORLPictalResourcePortInterface, _t_TORLNewGStateToPictalPortInterface>();
    offerOnDemand<_t_TORLNewGStatePortInterface>();
    offerOnDemand<_t_TORLPrintMarksInterface, _t_TORLPrintInfoInterface, _t_TORLPrintRecordInterface,
                  _t_TORLPrintSessionInterface, _t_TORLPrintParamsFactoryInterface, _t_TORLPPDFactoryInterface,
                  _t_TORLPrintTrapPreviewerInterface>();
    offerOnDemand<_t_TORLNewPrintPSResInfoInterface>();
    offerOnDemand<_t_TORLNewRasterPortInterface, _t_TORLRasterPortInterface>();
    offerOnDemand<_t_TORLNewRenderOptionsInterface, _t_TORLRenderOptionsInterface>();
    offerOnDemand<_t_TORLNewResourcePortInterface, _t_TORLResourcePortInterface>();
    offerOnDemand<_t_TORLSharedBezierPathInterface>();
    // Two pairs in one call, one for stripe lists and one for stroke parameters, at the place of
    // stroke.h.
    offerOnDemand<_t_TORLNewStripeListInterface, _t_TORLStripeListInterface, _t_TORLNewStrokeParameterInterface,
                  _t_TORLStrokeParameterInterface>();
    offerOnDemand<_t_TORLUtilsInterface>();
    // Stands without a partner, as do the New interfaces of the EPS client, the GState port and
    // the PS resource info.
    offerOnDemand<_t_TORLNewVirtualImageInterface>();
});

}  // namespace
}  // namespace torl
