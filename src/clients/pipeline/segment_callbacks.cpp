#include "interfaces/wx/callbacks.h"
