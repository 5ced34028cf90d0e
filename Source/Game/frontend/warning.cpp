/*
 * Loads the boot notice's pictures and releases them again through a two-call step. Warning_Init
 * reads one file and builds two lists that share its textures but use different palettes; Warning
 * then counts its calls in D_No[1] and frees the texture set on the closing one.
 */
#include "Source/Game/frontend/warning.h"

#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/resources/sc_sub.h"
#include "UlmSDK/common/plcommon.h"

s32 Next_Demo;
PPG_LIST ppgWarList, ppgAdxList;

namespace {

constexpr u16 kNoticeFile = 12;
constexpr s32 kFirstTexture = 590;
// The four textures and two palettes the set-up takes.
constexpr u32 kTextures = 4;
constexpr u32 kPalettes = 2;

}  // namespace

void Warning_Init() {
    ppgWarList = PPG_LIST{&ppgWarTex, &ppgWarPal};
    // Shares ppgWarTex with the list above, so releasing those textures affects both lists.
    ppgAdxList = PPG_LIST{&ppgWarTex, &ppgAdxPal};
    ppgSetupCurrentDataList(&ppgWarList);

    const auto [adrs, size, key] =
        Load_Picture_File(kNoticeFile, 1, Picture_File_Holds<kTextures, kPalettes>, "警告文のテクスチャが読み込めませんでした。\n",
                          "Warning_Init: the archive holds no boot-notice pictures (file 12)",
                          "Warning_Init: the boot-notice pictures (file 12) are damaged");

    ppgSetupPalChunk(&ppgWarPal, adrs, size, 0, 0);
    ppgSetupPalChunk(&ppgAdxPal, adrs, size, 0, 1);
    ppgSetupTexChunk_1st(&ppgWarTex, adrs, size, kFirstTexture, static_cast<s32>(kTextures), 0, 0);
    // Every texture goes through the second stage before the third stage starts on any of them;
    // the numbers run from 590 to 593.
    for (s32 i = 0; i < static_cast<s32>(kTextures); ++i) ppgSetupTexChunk_2nd(&ppgWarTex, kFirstTexture + i);
    for (s32 i = 0; i < static_cast<s32>(kTextures); ++i) ppgSetupTexChunk_3rd(&ppgWarTex, kFirstTexture + i, 1);

    // Palettes and textures were all read from adrs, so the buffer's key is given back after the
    // last set-up call.
    Push_ramcnt_key(key);
    // The list's release covers the textures and palette 0; palette 1 read
    // the same data.
    ppgSourceDataReleased(&ppgWarList);
    ppgPalSrcDataReleased(&ppgAdxPal);
}

s32 Warning() {
    setTexAdrsMode(0);
    setFilterMode(1);
    Next_Demo = 0;
    // Step 0 only moves on; the closing step releases the pictures unseen.
    if (D_No[1] == 0) {
        D_No[1] = 1;
        return 0;
    }
    // Back to 0, so the next user of D_No[1] starts at its first step.
    D_No[1] = 0;
    TexRelease(kFirstTexture);
    return 1;
}
