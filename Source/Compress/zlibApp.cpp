#include "Source/Compress/zlibApp.h"

void* zlibHeapArea;
s32 zlibHeapAreaSize;

void zlib_Initialize(void* tempAdrs, s32 tempSize) {
    zlibHeapArea = tempAdrs;
    zlibHeapAreaSize = tempSize;
}
