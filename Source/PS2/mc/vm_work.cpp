#include "Source/PS2/mc/vm_work.h"

_VM_W vm_w;
