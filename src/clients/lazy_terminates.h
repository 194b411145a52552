// Every family that has a lazy-termination object. The objects are inline variables, so a program that includes this
// file once has all of them, whichever families it calls.
#pragma once

#include "binding/data_store.h"
#include "binding/objects/nub_object.h"
#include "binding/stream.h"
#include "clients/font/postscript.h"
#include "clients/font/text.h"
#include "clients/graphics/color_options.h"
#include "clients/graphics/dictionary.h"
#include "clients/graphics/pictal_port.h"
#include "clients/graphics/port.h"
#include "clients/graphics/virtual_image.h"
#include "clients/pdfport/error_clients.h"
#include "clients/pipeline/segment.h"
#include "clients/print/eps.h"
#include "clients/print/ps_resource_info.h"
